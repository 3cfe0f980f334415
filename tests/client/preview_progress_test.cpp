// The preview while the processor runs, with the real processor: pages
// appear as they are finished, Cancel and Escape end the processor and keep
// what was rendered, closing leaves nothing behind, and only the pages near
// the one shown stay on disk.
#include "preview_env.h"
#include "processes.h"

#include "render/tpreviewavi.h"

#include <zentcore/previewpages.h>
#include <zplatform/system.h>

#include <QLabel>
#include <QPushButton>
#include <QRegularExpression>
#include <QSpinBox>
#include <QTest>
#include <QWindow>

#include <gtest/gtest.h>

#include <algorithm>

namespace {

using clienttest::waitUntil;

// Long enough that the processor is still at it when the first pages are
// there, whatever the machine's load.
constexpr int kLongJob = 400;

class PreviewProgress : public clienttest::PreviewTest {
protected:
    void SetUp() override {
        PreviewTest::SetUp();
        makeJob(kLongJob);
        ASSERT_TRUE(prepare());
        // As the wizard and the archive show it: every other window blocked.
        zoom.setWindowModality(Qt::ApplicationModal);
    }
    // Pages the processor finished, as the count says while it runs: "3 / 37…".
    int countedWhileRunning() const {
        static const QRegularExpression count(QString::fromUtf8("^(\\d+) / (\\d+)…$"));
        const auto match = count.match(zoom.StaticText1->text());
        return match.hasMatch() ? match.captured(2).toInt() : -1;
    }
    zentclient::TPreviewAvi& busy() { return zoom.renderer().busyWindow(); }
};

TEST_F(PreviewProgress, PageOneIsDrawnWhileTheProcessorRunsAndTheCountGrows) {
    zoom.show();
    std::size_t mostFiles = 0;
    ASSERT_TRUE(waitUntil([&] {
        mostFiles = std::max(mostFiles, pageFiles().size());
        return zoom.pageShown() == 1;
    }));
    EXPECT_TRUE(zoom.rendering()) << "page 1 came before the last";
    EXPECT_TRUE(testenv::processorRunsOn(zoom.pagePrefix()));
    EXPECT_FALSE(zoom.page().isNull());
    EXPECT_TRUE(job.Previewed);
    EXPECT_TRUE(zoom.isEnabled()) << "the pages can be looked at meanwhile";
    // The busy window is there, in front of the preview and not blocked by it.
    EXPECT_TRUE(busy().isVisible());
    EXPECT_EQ(busy().parentWidget(), &zoom);
    EXPECT_TRUE(busy().ButtonCancel->isEnabled());

    const int first = countedWhileRunning();
    EXPECT_GE(first, 1);
    ASSERT_TRUE(waitUntil([&] {
        mostFiles = std::max(mostFiles, pageFiles().size());
        return countedWhileRunning() >= first + 20;
    }));
    EXPECT_TRUE(zoom.StaticText1->text().startsWith("1 / "));
    EXPECT_EQ(zoom.UpDown1->maximum(), kLongJob) << "any page can be asked for";

    // A page the processor has not reached: said so, then drawn when it comes.
    const int ahead = countedWhileRunning() + 15;
    zoom.UpDown1->setValue(ahead);
    EXPECT_EQ(zoom.Image1->text(), zentclient::TZoomForm::renderingText(ahead));
    EXPECT_TRUE(zoom.page().isNull());
    ASSERT_TRUE(waitUntil([&] {
        mostFiles = std::max(mostFiles, pageFiles().size());
        return zoom.pageShown() == ahead;
    }));
    EXPECT_TRUE(zoom.Image1->text().isEmpty());

    // The disk holds the pages near the one shown (64 MiB: 16 of these
    // 4 MiB pages), the newest and those closed and being written (a few
    // more while a loaded machine keeps the watch waiting), however many
    // the processor has finished.
    const std::uint64_t pageBytes = zoom.pageFiles()->bytesOnDisk() / std::uint64_t(zoom.pageFiles()->filesOnDisk());
    const std::size_t window = std::size_t(zentcore::kPreviewDiskBudget / pageBytes);
    EXPECT_GT(zoom.pageFiles()->rendered(), int(window) + 10);
    EXPECT_LE(mostFiles, window + 6);
    zoom.close();
}

TEST_F(PreviewProgress, EscapeCancelsTheProcessorAndTheRenderedPagesStayViewable) {
    zoom.show();
    ASSERT_TRUE(waitUntil([&] { return zoom.pageShown() == 1 && countedWhileRunning() >= 30; }));
    zoom.UpDown1->setValue(kLongJob);
    EXPECT_EQ(zoom.Image1->text(), zentclient::TZoomForm::renderingText(kLongJob));

    // Escape where the keyboard is, in the preview: the busy window's Cancel.
    QWidget* focus = zoom.focusWidget() ? zoom.focusWidget() : &zoom;
    QTest::keyClick(focus, Qt::Key_Escape);
    ASSERT_TRUE(waitUntil([&] { return !zoom.rendering(); }));
    EXPECT_FALSE(testenv::processorRunsOn(zoom.pagePrefix())) << "ended with what it started";
    EXPECT_TRUE(zoom.isVisible()) << "Escape cancelled; it did not close";
    EXPECT_FALSE(busy().isVisible());

    // The pages finished are the document now; the page asked for was not
    // reached, so the selector moves to the last one there is and shows it.
    const int rendered = zoom.pageFiles()->rendered();
    EXPECT_GE(rendered, 30);
    EXPECT_LT(rendered, kLongJob);
    EXPECT_EQ(zoom.UpDown1->maximum(), rendered);
    EXPECT_EQ(zoom.UpDown1->value(), rendered);
    EXPECT_EQ(zoom.StaticText1->text(), QString("%1/%1").arg(rendered));
    ASSERT_TRUE(waitUntil([&] { return zoom.pageShown() == rendered; }));
    EXPECT_EQ(job.Pages, kLongJob) << "a cancelled run says nothing of the document's length";

    // Pages gone from disk long ago come back when asked.
    zoom.UpDown1->setValue(3);
    ASSERT_TRUE(waitUntil([&] { return zoom.pageShown() == 3; }));
    EXPECT_FALSE(zoom.page().isNull());
    EXPECT_TRUE(prompter.calls.empty());

    // Now Escape closes, and the pages go.
    QTest::keyClick(zoom.focusWidget() ? zoom.focusWidget() : &zoom, Qt::Key_Escape);
    EXPECT_FALSE(zoom.isVisible());
    EXPECT_TRUE(pageFiles().empty());
}

TEST_F(PreviewProgress, TheBusyWindowsCancelAndItsEscapeEndTheProcessorAtOnce) {
    for (const bool byKey : {false, true}) {
        SCOPED_TRACE(byKey ? "Escape in the busy window" : "a click on Cancel");
        ASSERT_TRUE(prepare());
        zoom.show();
        ASSERT_TRUE(waitUntil([&] { return zoom.pageShown() == 1; }));
        // Through the window system, where a modal window blocks the others.
        QWindow* window = busy().windowHandle();
        ASSERT_NE(window, nullptr);
        if (byKey) QTest::keyClick(window, Qt::Key_Escape);
        else
            QTest::mouseClick(window, Qt::LeftButton, {},
                              busy().ButtonCancel->mapTo(&busy(), busy().ButtonCancel->rect().center()));
        EXPECT_FALSE(busy().ButtonCancel->isEnabled()) << "asked once";
        ASSERT_TRUE(waitUntil([&] { return !zoom.rendering(); }, 2000)) << "the processor is not left to finish";
        EXPECT_FALSE(testenv::processorRunsOn(zoom.pagePrefix()));
        EXPECT_LT(zoom.pageFiles()->rendered(), kLongJob);
        EXPECT_EQ(zoom.pageShown(), 1);
        zoom.close();
    }
}

TEST_F(PreviewProgress, ClosingWhileTheProcessorRunsLeavesNoProcessAndNoPageFile) {
    zoom.show();
    ASSERT_TRUE(waitUntil([&] { return zoom.pageShown() == 1 && countedWhileRunning() >= 5; }));
    ASSERT_TRUE(testenv::processorRunsOn(zoom.pagePrefix()));
    ASSERT_FALSE(pageFiles().empty());
    zoom.close();
    // At once: nothing is left to finish later.
    EXPECT_FALSE(testenv::processorRunsOn(zoom.pagePrefix()));
    EXPECT_TRUE(pageFiles().empty());
    EXPECT_FALSE(zoom.isVisible());
    EXPECT_FALSE(busy().isVisible());
    EXPECT_FALSE(zoom.rendering());
}

}  // namespace
