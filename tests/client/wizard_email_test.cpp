// The wizard's e-mail page with the real processor and a stand-in
// xdg-email on PATH that records its arguments.
#include "processes.h"
#include "sample_jobs.h"
#include "wizard_env.h"

#include "render/tpreviewavi.h"

#include <zentcore/emailexport.h>
#include <zentcore/render.h>
#include <zplatform/system.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QPushButton>
#include <QTest>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>

namespace {

using clienttest::ClientMachine;
using clienttest::JobDescription;
using clienttest::WizardClient;
using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using ::testing::HasSubstr;
using ::testing::Not;
namespace fs = std::filesystem;

// Big-endian width from a PNG's header.
int pngWidth(const std::string& file) {
    // Reads the whole file. A PNG shorter than 24 bytes has no complete width field, so -1 comes
    // back.
    const std::string png = testenv::readFile(file);
    if (png.size() < 24) return -1;
    int w = 0;
    // Bytes 16 to 19 are the IHDR width, after the 8-byte signature and the chunk's length and
    // type. They are folded most significant first, so bytes 00 00 03 19 give 3*256+25 = 793.
    for (int i = 16; i < 20; ++i) w = w * 256 + static_cast<unsigned char>(png[i]);
    return w;
}
// Byte 25 of a PNG is the IHDR colour type: 2 is truecolour RGB, as png16m writes it. Returns -1
// when the file is too short to hold that byte.
int pngColourType(const std::string& file) {
    const std::string png = testenv::readFile(file);
    return png.size() > 25 ? static_cast<unsigned char>(png[25]) : -1;
}
// Components of a baseline JPEG frame: 1 grey, 3 colour.
int jpegComponents(const std::string& file) {
    const std::string jpg = testenv::readFile(file);
    // Finds the first baseline start-of-frame marker. After it come a two-byte length, one
    // precision byte, then two bytes each of height and width, so the component count sits at the
    // marker plus 9. Returns -1 when the marker or that byte is missing.
    const auto sof = jpg.find("\xFF\xC0");
    return sof == std::string::npos || sof + 9 >= jpg.size() ? -1 : static_cast<unsigned char>(jpg[sof + 9]);
}

// Fixture on a machine of its own: a bin folder that alone makes up PATH, a recording xdg-email in
// it, e-mail enabled, /usr/bin/gs as processor, and one job ztp_1 already passed to the wizard.
class WizardEmail : public ::testing::Test {
protected:
    // color and pages shape the queued job. Subclasses pass (0, 2) for grey pages and (1, 3000)
    // for a render long enough to cancel.
    explicit WizardEmail(int color = 1, int pages = 3) {
        bin = machine.machine.dir().file("bin");
        fs::create_directory(bin);
        // Only the stand-in: the machine's own xdg-email must not answer.
        path.emplace("PATH", bin);
        // Exit 0 by default: the mail program takes the pages unless a test writes another script.
        stubMail(0);
        machine.setMachineDword("Email_En", 1);
        machine.setMachineString("PSProcessor", "/usr/bin/gs");
        machine.writeJob("ztp_1", JobDescription("Q3 report", pages, 1, 9, color), testenv::pagedPostScript(pages));
        client = std::make_unique<WizardClient>(machine);
        // The fallback folder for pages that no mail program takes. A test that clears it reaches
        // the case with nowhere left to save.
        client->services.documents = machine.machine.dir().file("Documents");
        // One queue pass hands ztp_1 to the wizard. job stays null if it did not arrive, which
        // each test asserts first.
        job = client->pass();
    }
    // Writes a shell script that prints each argument with a NUL after it into the record file, so
    // arguments holding spaces or newlines stay whole, then exits with exitCode. The script is
    // made executable so the PATH lookup can run it.
    void stubMail(int exitCode) {
        const std::string stub = bin + "/xdg-email";
        testenv::writeFile(stub, "#!/bin/sh\nfor a in \"$@\"; do printf '%s\\0' \"$a\"; done > \"" + record() +
                                     "\"\nexit " + std::to_string(exitCode) + "\n");
        ::chmod(stub.c_str(), 0755);
    }
    // Rewritten on every run of the script, so its absence means the mail program was never
    // called.
    std::string record() const { return machine.machine.dir().file("mail-args"); }
    // Splits the record at each NUL the script wrote after an argument. With no record yet, the
    // list is empty.
    std::vector<std::string> mailArgs() const {
        std::vector<std::string> args;
        std::string all = platform::fileExists(record()) ? testenv::readFile(record()) : std::string();
        for (std::size_t at = 0; at < all.size();) {
            const auto end = all.find('\0', at);
            args.push_back(all.substr(at, end - at));
            at = end + 1;
        }
        return args;
    }
    // Selects the e-mail tab and the image format (the tests use 0 for PNG and 1 for JPEG),
    // presses GO and waits for rendering to end, so callers can check the outcome at once.
    void go(int format) {
        client->wizard().PageControl1->setCurrentWidget(client->wizard().TabSheetEmail);
        client->wizard().ComboBoxEx1->setCurrentIndex(format);
        client->wizard().BitBtnGoEClick();
        ASSERT_TRUE(clienttest::waitUntil([&] { return !client->wizard().rendering(); }));
    }
    // The temp file the processor writes for page k of ztp_1, for example ztp_1_3.png for k = 3.
    std::string pageFile(int k, const char* ext) const {
        return *zentcore::UserTempDirectory() + "/ztp_1_" + std::to_string(k) + ext;
    }

    ClientMachine machine;
    std::string bin;
    // Optional so that the PATH override can be set up in the constructor body, after bin exists.
    std::optional<testenv::ScopedEnv> path;
    std::unique_ptr<WizardClient> client;
    zentcore::TQueuedJob* job = nullptr;
};

TEST_F(WizardEmail, ColourPngPagesGoToTheMailProgramInPageOrder) {
    ASSERT_NE(job, nullptr);
    // 96 dpi here. Without this setting the pages come out at 120 dpi, as the fallback test
    // checks.
    machine.setMachineDword("PSEmailDpi", 96);
    go(0);
    // Subject and body come first, then one --attach pair per page, in page order.
    std::vector<std::string> expected = {"--subject", "Q3 report", "--body", zentcore::EmailNoteText()};
    for (int k = 1; k <= 3; ++k) {
        expected.push_back("--attach");
        expected.push_back(pageFile(k, ".png"));
    }
    EXPECT_THAT(mailArgs(), ElementsAreArray(expected));
    EXPECT_THAT(zentcore::EmailNoteText(), HasSubstr("\n\n" + std::string(45, '-') +
                                                     "\nAttachment(s) produced by Zentrope Client.\n"));
    EXPECT_EQ(pngColourType(pageFile(1, ".png")), 2) << "png16m";
    const int width = pngWidth(pageFile(3, ".png"));
    // At 96 dpi an A4 page of 8.27 inches is 793 pixels wide and a letter page of 8.5 inches is
    // 816, so either paper default passes.
    EXPECT_TRUE(width == 793 || width == 816) << width << ": A4 or letter at PSEmailDpi";
    EXPECT_TRUE(client->messages().empty());
    // "Continue processing after email" unchecked: the job is done.
    EXPECT_FALSE(client->wizard().isVisible());
    EXPECT_TRUE(client->form().JobQueue.empty());
}

class WizardEmailMono : public WizardEmail {
protected:
    // A grey job of two pages.
    WizardEmailMono() : WizardEmail(0, 2) {}
};

TEST_F(WizardEmailMono, GreyJpegAtTheDefaultResolution) {
    ASSERT_NE(job, nullptr);
    // Continuing after e-mail keeps the job in the wizard.
    client->wizard().CheckBoxPrAfter->setChecked(true);
    go(1);
    const auto args = mailArgs();
    // Four subject and body arguments plus one --attach pair per page give 4 + 2*2 = 8, so the
    // page paths sit at indexes 5 and 7.
    ASSERT_EQ(args.size(), 8u);
    EXPECT_EQ(args[5], pageFile(1, ".jpg"));
    EXPECT_EQ(args[7], pageFile(2, ".jpg"));
    EXPECT_EQ(jpegComponents(pageFile(1, ".jpg")), 1) << "jpeggray";
    EXPECT_TRUE(client->wizard().isVisible()) << "continue: the job stays";
    EXPECT_EQ(client->wizard().currentJob(), job);
}

// Without a mail program that takes the pages, one message says why, where
// they are and how to mail them; it says the folder is open only when the
// desktop said so.
TEST_F(WizardEmail, WhenNoMailProgramTakesThePagesOneMessageSaysWhereTheyAre) {
    ASSERT_NE(job, nullptr);
    // Each case sets the script's exit code (or -1 to remove the script) and what openFolder
    // answers; why is the text the message must begin with.
    const struct {
        const char* what;
        int exitCode;   // -1: no xdg-email at all
        bool desktopOpens;
        const char* why;
    } cases[] = {
        {"xdg-email finds no mail program", 3, true, "xdg-email found no mail program (it returned 3)"},
        {"the folder cannot be opened either", 3, false, "xdg-email found no mail program (it returned 3)"},
        {"the mail program fails", 4, true, "the mail program did not start (xdg-email returned 4)"},
        {"no xdg-email", -1, false, "xdg-email, which hands them to it, could not be started"},
    };
    int round = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        if (c.exitCode < 0)
            fs::remove(bin + "/xdg-email");
        else
            stubMail(c.exitCode);
        // Reset every round, so each round's message and opened folder are checked on their own.
        client->services.foldersOpen = c.desktopOpens;
        client->services.openedFolders.clear();
        client->prompter.calls.clear();
        // Set every round so the job stays and the next round can e-mail it again.
        client->wizard().CheckBoxPrAfter->setChecked(true);
        go(0);
        // Each round saves the pages into a fresh folder. Round 1 gets Q3 report. In round 2 the
        // condition has already raised round to 2 before the suffix is built, so it gets Q3 report
        // 2, and round 3 gets Q3 report 3.
        const std::string folder = machine.machine.dir().file("Documents/Zentrope e-mail/Q3 report") +
                                   (round++ == 0 ? std::string() : " " + std::to_string(round));
        ASSERT_EQ(client->messages().size(), 1u) << "one message, not one per step";
        const std::string message = client->messages()[0];
        EXPECT_EQ(message.rfind("W:No mail program took the pages: " + std::string(c.why) + ".", 0), 0u) << message;
        EXPECT_THAT(message, HasSubstr("\n" + folder + "\n"));
        EXPECT_THAT(message, HasSubstr("attach page1.png to page3.png from that folder yourself."));
        EXPECT_EQ(message.find("The folder is open") != std::string::npos, c.desktopOpens) << message;
        EXPECT_THAT(message, Not(HasSubstr("MAPI")));
        EXPECT_THAT(client->services.openedFolders, ElementsAre(folder));
        for (int k = 1; k <= 3; ++k) {
            const int width = pngWidth(folder + "/page" + std::to_string(k) + ".png");
            // At 120 dpi, A4 at 8.27 inches gives 992 pixels and letter at 8.5 inches gives 1020.
            EXPECT_TRUE(width == 992 || width == 1020) << width << ": 120 dpi without PSEmailDpi";
            // The pages moved out of the temp folder into the saved one.
            EXPECT_FALSE(platform::fileExists(pageFile(k, ".png")));
        }
        EXPECT_EQ(client->wizard().currentJob(), job) << "processing continues";
    }
    // Not continuing: the job goes once its pages went somewhere.
    client->wizard().CheckBoxPrAfter->setChecked(false);
    // The same fallback with continuing turned off finishes the job.
    go(0);
    EXPECT_TRUE(client->form().JobQueue.empty());
}

TEST_F(WizardEmail, APageFolderThatIsTakenGetsTheNextNumber) {
    ASSERT_NE(job, nullptr);
    fs::remove(bin + "/xdg-email");
    // Taking the first name forces the numbered one.
    fs::create_directories(machine.machine.dir().file("Documents/Zentrope e-mail/Q3 report"));
    go(0);
    const std::string folder = machine.machine.dir().file("Documents/Zentrope e-mail/Q3 report 2");
    EXPECT_TRUE(platform::fileExists(folder + "/page3.png"));
    EXPECT_THAT(client->services.openedFolders, ElementsAre(folder));
}

TEST_F(WizardEmail, NoPagesNothingIsMailedAndTheJobStays) {
    ASSERT_NE(job, nullptr);
    // /bin/true exits at once without writing pages, so there is nothing to attach.
    machine.setMachineString("PSProcessor", "/bin/true");
    go(0);
    EXPECT_THAT(client->messages(), ElementsAre("W:" + std::string(zentcore::kNoImagesToMailMessage)));
    EXPECT_FALSE(platform::fileExists(record())) << "the mail program was not called";
    EXPECT_EQ(client->wizard().currentJob(), job);

    // Without a documents folder to fall back to, the job stays too.
    fs::remove(bin + "/xdg-email");
    // Back to a working processor, but with neither xdg-email nor a documents folder to fall back
    // to.
    machine.setMachineString("PSProcessor", "/usr/bin/gs");
    client->services.documents.clear();
    go(0);
    ASSERT_FALSE(client->messages().empty());
    EXPECT_THAT(client->messages().back(), HasSubstr("could not be saved into your documents folder either"));
    EXPECT_EQ(client->messages().back().rfind("W:No mail program took the pages: ", 0), 0u);
    EXPECT_EQ(client->wizard().currentJob(), job);
    // The rendered pages are not left in the temp folder when they could not be saved anywhere.
    EXPECT_FALSE(platform::fileExists(pageFile(1, ".png")));
}

class WizardEmailLong : public WizardEmail {
protected:
    // 3000 pages keep the processor busy long enough to press Escape while it runs.
    WizardEmailLong() : WizardEmail(1, 3000) {}
};

TEST_F(WizardEmailLong, EscapeInTheBusyWindowEndsTheProcessorAtOnceAndNothingIsMailed) {
    ASSERT_NE(job, nullptr);
    zentclient::TPreviewAvi* busy = nullptr;
    // Catches the busy window that the wizard shows without waiting, and shows it, since the
    // scripted services show nothing on their own.
    client->services.onModeless = [&](QDialog& dialog) {
        busy = qobject_cast<zentclient::TPreviewAvi*>(&dialog);
        dialog.show();
    };
    client->wizard().PageControl1->setCurrentWidget(client->wizard().TabSheetEmail);
    client->wizard().BitBtnGoEClick();
    ASSERT_TRUE(client->wizard().rendering());
    ASSERT_NE(busy, nullptr);
    const std::string prefix = *zentcore::UserTempDirectory() + "/ztp_1_";
    // A third page on disk shows the processor is well into the job before it is cancelled.
    ASSERT_TRUE(clienttest::waitUntil([&] { return platform::fileExists(pageFile(3, ".png")); }));
    EXPECT_TRUE(testenv::processorRunsOn(prefix));
    // The wizard waits, disabled: the keyboard is the busy window's.
    EXPECT_FALSE(client->wizard().isEnabled());
    // Escape goes to whatever has focus, so the busy window must be active with Cancel focused
    // first.
    ASSERT_TRUE(clienttest::waitUntil([&] { return QApplication::activeWindow() == busy; }));
    EXPECT_EQ(busy->focusWidget(), busy->ButtonCancel);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    // Two seconds is far too short to render 3000 pages, so the run must have been ended.
    ASSERT_TRUE(clienttest::waitUntil([&] { return !client->wizard().rendering(); }, 2000))
        << "the processor is not left to finish";
    EXPECT_FALSE(testenv::processorRunsOn(prefix));
    EXPECT_FALSE(platform::fileExists(pageFile(1, ".png")));
    EXPECT_FALSE(platform::fileExists(record())) << "nothing was mailed";
    EXPECT_TRUE(client->messages().empty());
    EXPECT_FALSE(busy->isVisible());
    EXPECT_TRUE(client->wizard().isEnabled());
    EXPECT_EQ(client->wizard().currentJob(), job) << "a cancelled e-mail keeps the job";
}

}  // namespace
