// Turning the preview's pages as viewers do (page keys, the wheel past a
// page's end), the zoom mode kept for the next preview, and pages for the
// screen's own pixels.
#include "preview_env.h"

#include <zplatform/registry.h>

#include <QApplication>
#include <QLabel>
#include <QRadioButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSpinBox>
#include <QTest>
#include <QWheelEvent>

#include <gtest/gtest.h>

#include <cstdlib>

namespace {

using clienttest::waitUntil;

class PreviewTurning : public clienttest::PreviewTest {
protected:
    void key(QWidget* where, Qt::Key k) { QTest::keyClick(where, k); }
    void key(Qt::Key k) { key(zoom.ScrollBox1, k); }
    // A turn of the wheel over the page, in eighths of a degree (one notch
    // is 120; negative: towards the user, down the page).
    void wheel(int delta) {
        QWidget* viewport = zoom.ScrollBox1->viewport();
        const QPointF at(viewport->width() / 2.0, viewport->height() / 2.0);
        QWheelEvent event(at, viewport->mapToGlobal(at), QPoint(), QPoint(0, delta), Qt::NoButton, Qt::NoModifier,
                          Qt::NoScrollPhase, false);
        QApplication::sendEvent(viewport, &event);
    }
    int page() const { return zoom.UpDown1->value(); }
    QScrollBar* bar() const { return zoom.ScrollBox1->verticalScrollBar(); }
};

TEST_F(PreviewTurning, PageKeysTurnPagesWhereverTheFocusIs) {
    makeJob(3);
    ASSERT_TRUE(prepare());
    ASSERT_TRUE(showAndRender());
    zoom.resize(700, 500);
    zoom.RadioButton5->click();   // a whole page: no scrolling within it
    QApplication::processEvents();

    const struct {
        QWidget* where;
        Qt::Key key;
        int page;
    } steps[] = {
        {zoom.ScrollBox1, Qt::Key_PageDown, 2}, {zoom.ScrollBox1, Qt::Key_End, 3},
        {zoom.ScrollBox1, Qt::Key_PageDown, 3}, {zoom.ScrollBox1, Qt::Key_Home, 1},
        {zoom.ScrollBox1, Qt::Key_PageUp, 1},
        // The spin box would step by ten and the radio buttons ignore them.
        {zoom.UpDown1, Qt::Key_PageDown, 2},    {zoom.UpDown1, Qt::Key_End, 3},
        {zoom.RadioButton5, Qt::Key_PageUp, 2}, {zoom.RadioButton5, Qt::Key_Home, 1},
    };
    for (const auto& s : steps) {
        key(s.where, s.key);
        EXPECT_EQ(page(), s.page) << s.where->objectName().toStdString() << " " << s.key;
        EXPECT_EQ(zoom.pageShown(), s.page);
        EXPECT_EQ(zoom.StaticText1->text(), QString("%1/3").arg(s.page));
    }
}

TEST_F(PreviewTurning, InALongPageTheKeysAndTheWheelScrollFirstAndTurnAtItsEnd) {
    makeJob(3);
    ASSERT_TRUE(prepare());
    ASSERT_TRUE(showAndRender());
    zoom.resize(700, 500);
    QApplication::processEvents();
    ASSERT_TRUE(zoom.RadioButton1->isChecked());
    ASSERT_GT(bar()->maximum(), 0) << "at 1:1 the page is taller than the window";

    // PgDn goes down a screen at a time, then to the top of the next page.
    int presses = 0;
    while (bar()->value() < bar()->maximum() && presses < 20) {
        key(Qt::Key_PageDown);
        ++presses;
        EXPECT_EQ(page(), 1);
    }
    EXPECT_GE(presses, 2);
    key(Qt::Key_PageDown);
    EXPECT_EQ(page(), 2);
    EXPECT_EQ(bar()->value(), 0);
    // PgUp at the top goes back to the bottom of the page before.
    key(Qt::Key_PageUp);
    EXPECT_EQ(page(), 1);
    EXPECT_EQ(bar()->value(), bar()->maximum());

    // The wheel at the bottom: a notch past it turns, half a notch does not.
    wheel(-60);
    EXPECT_EQ(page(), 1);
    wheel(-60);
    EXPECT_EQ(page(), 2);
    EXPECT_EQ(bar()->value(), 0);
    // Within the page it scrolls as ever.
    wheel(-120);
    EXPECT_EQ(page(), 2);
    EXPECT_GT(bar()->value(), 0);
    // Up at the top: the page before, from its bottom.
    bar()->setValue(0);
    wheel(120);
    EXPECT_EQ(page(), 1);
    EXPECT_EQ(bar()->value(), bar()->maximum());
    // Past the last page nothing turns.
    zoom.UpDown1->setValue(3);
    bar()->setValue(bar()->maximum());
    wheel(-240);
    EXPECT_EQ(page(), 3);
}

TEST_F(PreviewTurning, TheZoomModeChosenLastIsKeptForTheNextPreview) {
    makeJob(1);
    ASSERT_TRUE(prepare());
    ASSERT_TRUE(showAndRender());
    EXPECT_TRUE(zoom.RadioButton1->isChecked()) << "1:1 the first time";
    zoom.RadioButton4->click();
    const auto stored = platform::RegKey::openReadOnly(platform::Hive::CurrentUser, zentcore::kClientKey);
    ASSERT_TRUE(stored);
    EXPECT_EQ(stored->readDword("PreviewZoom"), 4u);
    zoom.close();

    zentclient::TZoomForm next(nullptr, testenv::binDir());
    ASSERT_TRUE(prepare(next));
    EXPECT_TRUE(next.RadioButton4->isChecked());
    next.resize(600, 500);
    next.show();
    ASSERT_TRUE(waitUntil([&] { return !next.rendering() && next.pageShown() == 1; }));
    EXPECT_LT(next.Image1->width(), next.page().width()) << "fitted to the window, not at 1:1";
    EXPECT_LE(next.Image1->width(), next.ScrollBox1->viewport()->width() + 1);
    next.close();

    // A value nobody could have chosen is no mode.
    platform::RegKey::openOrCreate(platform::Hive::CurrentUser, zentcore::kClientKey)->writeDword("PreviewZoom", 9);
    EXPECT_EQ(zentcore::StoredPreviewZoom(), 1);
}

// Runs with QT_SCALE_FACTOR=2 (a test of its own in CTest); skipped at 1.
TEST_F(PreviewTurning, OnAScreenOfTwoPixelsPerPixelPagesAreRenderedForTheScreensPixels) {
    if (qApp->devicePixelRatio() <= 1) GTEST_SKIP() << "needs a device pixel ratio above 1 (QT_SCALE_FACTOR=2)";
    makeJob(1);
    ASSERT_TRUE(prepare());
    ASSERT_TRUE(showAndRender());
    ASSERT_FALSE(zoom.page().isNull());
    EXPECT_EQ(zoom.page().devicePixelRatio(), qApp->devicePixelRatio());
    // An A4 or letter page at 240 dpi, not 120 (8.27 or 8.5 inches).
    const int width = zoom.page().width();
    EXPECT_TRUE(std::abs(width - 1984) <= 1 || width == 2040) << width;
    // "1:1" shows it as large as at 120 dpi, with every pixel of the screen.
    const QSize shown = zoom.page().size() / 2;
    EXPECT_EQ(zoom.Image1->size(), shown);
    zoom.RadioButton2->click();
    EXPECT_EQ(zoom.Image1->size(), QSize(shown.width() / 2, shown.height() / 2));
}

}  // namespace
