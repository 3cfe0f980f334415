// Which links of the help pages stay in the help window, which go to the
// desktop, and which go nowhere.
#include <zentcore/helplinks.h>

#include <gtest/gtest.h>

namespace {

using zentcore::ClassifyHelpLink;
using zentcore::HelpLink;

// Only .htm or .html pages under the help directory on the local host stay, whatever the case of
// scheme or extension and with a fragment or query allowed; http, https and mailto open outside,
// and everything else is refused.
TEST(HelpLinks, HelpPagesStayWebAndMailGoOutsideEverythingElseNowhere) {
    const std::string dir = "/usr/share/zentrope";
    const struct {
        const char* url;
        HelpLink expected;
    } cases[] = {
        {"file:///usr/share/zentrope/help.htm", HelpLink::Show},
        {"file:///usr/share/zentrope/more.htm#settings", HelpLink::Show},
        {"file:///usr/share/zentrope/more.HTML?x=1", HelpLink::Show},
        {"file://localhost/usr/share/zentrope/guide/start.htm", HelpLink::Show},
        {"FILE:///usr/share/zentrope/./more.htm", HelpLink::Show},
        {"file:///usr/share/zentrope/more%20info.htm", HelpLink::Show},
        {"https://print.example.org/manual", HelpLink::OpenOutside},
        {"http://print.example.org/", HelpLink::OpenOutside},
        {"mailto:helpdesk@example.org", HelpLink::OpenOutside},
        {"HTTPS://print.example.org/", HelpLink::OpenOutside},
        // Out of the help directory, by any spelling.
        {"file:///usr/share/zentrope/../../../etc/passwd.htm", HelpLink::Refuse},
        {"file:///usr/share/zentrope%2F..%2F..%2Fetc/x.htm", HelpLink::Refuse},
        {"file:///usr/share/zentrope-other/help.htm", HelpLink::Refuse},
        {"file:///usr/share/zentrope", HelpLink::Refuse},
        {"file:///home/anna/notes.htm", HelpLink::Refuse},
        {"file://otherhost/usr/share/zentrope/help.htm", HelpLink::Refuse},
        // The help directory's other files are not pages.
        {"file:///usr/share/zentrope/zentrope.ppd", HelpLink::Refuse},
        {"file:///usr/share/zentrope/demo/zentserver.json", HelpLink::Refuse},
        {"file:///usr/share/zentrope/help.htm%00.png", HelpLink::Refuse},
        // Other schemes.
        {"javascript:alert(1)", HelpLink::Refuse},
        {"data:text/html,<b>x</b>", HelpLink::Refuse},
        {"ftp://print.example.org/help.htm", HelpLink::Refuse},
        {"help.htm", HelpLink::Refuse},
        {"", HelpLink::Refuse},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ClassifyHelpLink(c.url, dir), c.expected) << c.url;
        // Each case runs a second time with the directory's trailing slash, so the result must not
        // depend on it; "zentrope-other" shows that a bare string-prefix match would not be
        // enough.
        EXPECT_EQ(ClassifyHelpLink(c.url, dir + "/"), c.expected) << c.url << " (directory with its slash)";
    }
}

}  // namespace
