/*
 * Decides what happens to a link in the help: web and mail links open outside, a file link is
 * shown only when it lies inside the help directory and ends in .htm or .html in any letter case,
 * and everything else is refused.
 */
#include <zentcore/helplinks.h>

#include <orlo/urltext.h>
#include <zplatform/text.h>

#include <filesystem>

namespace zentcore {

namespace fs = std::filesystem;

HelpLink ClassifyHelpLink(std::string_view url, const std::string& helpDir) {
    for (std::string_view scheme : {"http", "https", "mailto"})
        if (orlo::HasScheme(url, scheme)) return HelpLink::OpenOutside;
    if (!orlo::HasScheme(url, "file")) return HelpLink::Refuse;
    const auto path = orlo::LocalPathOfUrl(url);
    if (!path || path->find('\0') != std::string::npos) return HelpLink::Refuse;

    // Inside the help directory by its words: "..", "." and doubled slashes
    // cannot lead out of it.
    fs::path dir = fs::path(helpDir).lexically_normal();
    // A helpDir with a trailing slash, "/app/help/", keeps an empty last part after normalizing;
    // its parent "/app/help" is what pages are compared against.
    if (!dir.has_filename()) dir = dir.parent_path();
    const fs::path page = fs::path(*path).lexically_normal();
    const fs::path inside = page.lexically_relative(dir);
    if (dir.empty() || inside.empty() || *inside.begin() == ".." || *inside.begin() == ".") return HelpLink::Refuse;
    std::string extension = page.extension().string();
    for (char& c : extension) c = platform::asciiLower(c);
    return extension == ".htm" || extension == ".html" ? HelpLink::Show : HelpLink::Refuse;
}

}  // namespace zentcore
