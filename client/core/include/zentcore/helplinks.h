// Where a link in the client's help pages leads. The help pages are the
// program's own files and are shown in a window of the client: a link to
// another help page stays there, an address on the web or a mail address
// goes to the desktop's browser or mail program, and anything else (other
// local files, scripts, other schemes) goes nowhere.
#pragma once

#include <string>
#include <string_view>

namespace zentcore {

enum class HelpLink {
    Show,          // a page of the help directory: shown in the help window
    OpenOutside,   // http, https, mailto: handed to the desktop
    Refuse,        // neither
};

// url: a navigation's target as the browser gives it (absolute, escaped);
// helpDir: the directory of the help pages.
HelpLink ClassifyHelpLink(std::string_view url, const std::string& helpDir);

}  // namespace zentcore
