// The preview window with the real processor: pages, borders, zoom modes,
// Close; and the wizard's Pre&view button.
#include "preview_env.h"
#include "wizard_env.h"

#include <zentcore/pageborders.h>
#include <zentcore/settings.h>
#include <zplatform/registry.h>
#include <zplatform/system.h>

#include <QCoreApplication>
#include <QLabel>
#include <QStyle>
#include <QRadioButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSpinBox>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace {

using zentclient::TZoomForm;
using ::testing::ElementsAre;

// Preview tests share the fixture's window `zoom`, job, prompter and counters; `dotted` reads the
// rendered page image itself, not the scaled label, so pixel positions follow the page's own size.
class Preview : public clienttest::PreviewTest {
protected:
    // True only for pure black pixels, which is what the border dots are drawn in; the page's own
    // content is assumed not to be black on those lines.
    bool dotted(int x, int y) const { return zoom.page().pixelColor(x, y) == Qt::black; }
};

TEST_F(Preview, ShowsEachPageAndCloseDeletesThem) {
    makeJob(2);
    ASSERT_TRUE(prepare());
    // The count and the selector's range are set by prepare, before the window is shown or any
    // page is rendered.
    EXPECT_EQ(zoom.StaticText1->text(), "1/2");
    EXPECT_EQ(zoom.UpDown1->maximum(), 2);
    ASSERT_TRUE(showAndRender());
    // Exactly one busy window was opened, so one processor run rendered both pages.
    EXPECT_THAT(busyTitles, ElementsAre("Generating preview"));
    EXPECT_TRUE(zoom.isEnabled());
    EXPECT_TRUE(zoom.RadioButton1->isChecked());
    ASSERT_FALSE(zoom.page().isNull());
    // The first radio button is 1:1, so the label is the page image's exact size.
    EXPECT_EQ(zoom.Image1->size(), zoom.page().size()) << "1:1";
    EXPECT_TRUE(job.Previewed);
    // Page 1 says "Page 1" near its top; page 2 is another picture.
    const QImage first = zoom.page();
    zoom.UpDown1->setValue(2);
    EXPECT_EQ(zoom.StaticText1->text(), "2/2");
    EXPECT_NE(zoom.page(), first);
    // Turning a page starts the new page at its top.
    EXPECT_EQ(zoom.ScrollBox1->verticalScrollBar()->value(), 0);
    EXPECT_TRUE(prompter.calls.empty());

    // A page 4 beyond the job's 2 that is not there: deleting stops at the gap.
    testenv::writeFile(pageFile(4), "x");
    zoom.close();
    EXPECT_FALSE(zoom.isVisible());
    // Close deletes pages from 1 upward while their files exist.
    EXPECT_FALSE(platform::fileExists(pageFile(1)));
    EXPECT_FALSE(platform::fileExists(pageFile(2)));
    EXPECT_TRUE(platform::fileExists(pageFile(4)));
}

TEST_F(Preview, BordersAtThePrintersMarginsAndNoneWithoutAPrinter) {
    makeJob(2, 0);
    job.PageGeometry.PaperWidth = 21000;
    job.PageGeometry.PaperHeight = 29700;
    // Without margins the borders lie on the page's edges, and the line ends stay in the paper's
    // units (hundredths of a millimetre on this A4).
    const auto b = zentcore::ComputePageBorders(1000, 1414, job.PageGeometry);
    ASSERT_TRUE(b);
    EXPECT_EQ(b->x1, 0);
    EXPECT_EQ(b->x2, 1000);
    EXPECT_EQ(b->y1, 0);
    EXPECT_EQ(b->y2, 1414);
    EXPECT_EQ(b->lineEndX, 21000);
    EXPECT_EQ(b->lineEndY, 29700);
    job.PageGeometry.Margin = {1000, 2000, 500, 1500};   // left, top, right, bottom
    const auto m = zentcore::ComputePageBorders(1000, 1414, job.PageGeometry);
    EXPECT_EQ(m->x1, 47);    // 1000 * 1000 / 21000, truncated
    EXPECT_EQ(m->y1, 95);    // 1414 * 2000 / 29700
    EXPECT_EQ(m->x2, 976);   // 1000 * 20500 / 21000
    EXPECT_EQ(m->y2, 1342);  // 1414 * 28200 / 29700
    // An empty geometry has no paper size, so no borders at all.
    EXPECT_FALSE(zentcore::ComputePageBorders(1000, 1414, encdec::TPageGeometry{}));

    ASSERT_TRUE(prepare());
    ASSERT_TRUE(showAndRender());
    const int W = zoom.page().width(), H = zoom.page().height();
    // Borders recomputed for the rendered size, so the pixel checks below look where the preview
    // drew them.
    const auto drawn = zentcore::ComputePageBorders(W, H, job.PageGeometry);
    // Dotted: along the left border some pixels are black, some are not.
    int black = 0;
    for (int y = 0; y < H; ++y) black += dotted(int(drawn->x1), y);
    // More than a quarter but not every pixel: a dotted line, not a solid one and not missing.
    EXPECT_GT(black, H / 4);
    EXPECT_LT(black, H);
    int across = 0;
    for (int x = 0; x < W; ++x) across += dotted(x, int(drawn->y2));
    EXPECT_GT(across, W / 4) << "the bottom border runs across the page";
    EXPECT_LT(across, W);
    zoom.close();

    job.PageGeometry = {};
    ASSERT_TRUE(prepare());
    ASSERT_TRUE(showAndRender());
    black = 0;
    // The column checked is the previous run's left border, where nothing may be drawn now.
    for (int y = 0; y < zoom.page().height(); ++y) black += dotted(int(drawn->x1), y);
    EXPECT_EQ(black, 0) << "no printer, no borders";
}

TEST_F(Preview, ZoomModesAndWhatAResizeReapplies) {
    makeJob(1);
    ASSERT_TRUE(prepare());
    ASSERT_TRUE(showAndRender());
    const QSize natural = zoom.page().size();
    zoom.RadioButton2->click();
    // Integer halves: an odd width of 1001 gives 500.
    EXPECT_EQ(zoom.Image1->size(), QSize(natural.width() / 2, natural.height() / 2));
    zoom.RadioButton3->click();
    EXPECT_EQ(zoom.Image1->size(), QSize(natural.width() / 4, natural.height() / 4));
    EXPECT_EQ(zoom.RadioButton4->text(), "F/width");
    EXPECT_EQ(zoom.RadioButton4->toolTip(), "Fight in window width");
    EXPECT_EQ(zoom.RadioButton5->toolTip(), "Fit in window height");

    // The scroll area as the fit sees it: its client size, plus a bar that is shown.
    const int bar = zoom.style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, zoom.ScrollBox1);
    // Adds a shown bar back, so the width is the same whether or not the vertical bar is up.
    auto areaWidth = [&] {
        return zoom.ScrollBox1->viewport()->width() + (zoom.ScrollBox1->verticalScrollBar()->isVisible() ? bar : 0);
    };
    auto areaHeight = [&] {
        return zoom.ScrollBox1->viewport()->height() + (zoom.ScrollBox1->horizontalScrollBar()->isVisible() ? bar : 0);
    };
    const double r = double(natural.width()) / natural.height();

    // F/width on a portrait page in a wide, low window: the fitted page is
    // taller than the area, so it gives up the vertical bar's width.
    zoom.resize(700, 400);
    QCoreApplication::processEvents();
    int w = areaWidth();
    // Precondition for the correction: the page fitted to the full width would need a vertical
    // scroll bar.
    ASSERT_GT(int(w / r), areaHeight());
    zoom.RadioButton4->click();
    // With a 17-pixel bar and an area 680 wide, the image is 663 wide and 663 / r high, truncated.
    EXPECT_EQ(zoom.Image1->width(), w - bar);
    EXPECT_EQ(zoom.Image1->height(), int((w - bar) / r));
    QCoreApplication::processEvents();

    // Re-applied when the window grows.
    const int before = zoom.Image1->width();
    zoom.resize(900, 400);
    QCoreApplication::processEvents();
    // The window grew by 200 pixels, so the fitted width must follow by most of that.
    EXPECT_GT(zoom.Image1->width(), before + 100);
    EXPECT_EQ(zoom.Image1->height(), int(zoom.Image1->width() / r));

    // F/height: the area's height and the width from the ratio, no correction.
    const int h = areaHeight();
    zoom.RadioButton5->click();
    // Fitting the height never needs a vertical bar, so the full area height is used.
    EXPECT_EQ(zoom.Image1->height(), h);
    EXPECT_EQ(zoom.Image1->width(), int(h * r));
    QCoreApplication::processEvents();
    const int lower = zoom.Image1->height();
    zoom.resize(900, 700);
    QCoreApplication::processEvents();
    EXPECT_GT(zoom.Image1->height(), lower + 100);

    // 50% is not re-applied: the size stays.
    zoom.RadioButton2->click();
    const QSize half = zoom.Image1->size();
    zoom.resize(600, 400);
    QCoreApplication::processEvents();
    // Only the fit modes react to a resize; a fixed percentage keeps its size.
    EXPECT_EQ(zoom.Image1->size(), half);
}

TEST_F(Preview, NoPagesOrNoProcessorShowsNothing) {
    makeJob(0);
    // Zero pages stops prepare with a message, before the processor is looked up.
    EXPECT_FALSE(prepare());
    ASSERT_EQ(prompter.calls.size(), 1u);
    EXPECT_EQ(prompter.calls[0].text, "No pages to view!");
    EXPECT_EQ(locatorCalls, 0) << "the processor is not even looked for";

    makeJob(2);
    // The processor path points at a file that does not exist in the machine's directory.
    platform::RegKey::openOrCreate(platform::Hive::LocalMachine, zentcore::kClientKey)
        ->writeString("PSProcessor", machine.dir().file("gone"));
    EXPECT_FALSE(prepare());
    EXPECT_EQ(locatorCalls, 1);
    // The lookup failed, so no busy window was opened and nothing was rendered.
    EXPECT_TRUE(busyTitles.empty());
}

// The wizard's button, without a printer chosen: the borders question.
TEST(WizardPreview, WithoutAPrinterAsksWhetherToGoOnWithoutBorders) {
    clienttest::ClientMachine machine;
    machine.setMachineDword("Preview_En", 1);
    machine.setMachineString("PSProcessor", "/usr/bin/gs");
    // The wizard's button can preview only if preview is enabled and a processor is configured,
    // hence the two machine settings.
    machine.writeJob("ztp_1", clienttest::JobDescription("Report", 2, 1), testenv::pagedPostScript(2));
    clienttest::WizardClient client(machine);
    zentcore::TQueuedJob* job = client.pass();
    ASSERT_NE(job, nullptr);
    client.type("");
    job->PageGeometry.PaperWidth = 1;   // cleared by the button

    // The question is asked and declined; the geometry is cleared all the same, and no preview is
    // opened.
    client.wizard().BitBtnPreviewClick();   // No
    EXPECT_THAT(client.messages(), ElementsAre(std::string("Q:") + zentclient::TUserForm::kNoBordersQuestion));
    EXPECT_TRUE(client.services.modalTitles.empty());
    EXPECT_EQ(job->PageGeometry, encdec::TPageGeometry{});

    bool shown = false;
    // Plays the modal preview: waits for rendering to end, records whether a page was drawn, then
    // closes it.
    client.services.onModal = [&](QDialog& dialog) {
        auto& zoom = static_cast<TZoomForm&>(dialog);
        zoom.show();
        EXPECT_TRUE(clienttest::waitUntil([&] { return !zoom.rendering(); }));
        shown = !zoom.page().isNull();
        zoom.close();
        return 0;
    };
    client.prompter.answer(true);
    client.wizard().BitBtnPreviewClick();
    EXPECT_THAT(client.services.modalTitles, ElementsAre("Preview"));
    EXPECT_TRUE(shown);
    EXPECT_TRUE(job->Previewed);
    // Closing the preview deleted its first page file.
    EXPECT_FALSE(platform::fileExists(client.wizard().previewWindow().pagePrefix() + "1.bmp"));
}

}  // namespace
