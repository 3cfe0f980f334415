#include <zentcore/datafiles.h>

#include <zplatform/system.h>
#include <zplatform/translate.h>

#include <filesystem>
#include <vector>

namespace zentcore {

namespace fs = std::filesystem;

namespace {

// A language is a folder name of data/ only when it looks like one: the
// language comes from the environment and must not lead out of data/.
bool languageFolder(const std::string& language) {
    if (language.size() < 2 || language.front() == '_') return false;
    for (const char c : language)
        if (!(c >= 'a' && c <= 'z') && !(c >= 'A' && c <= 'Z') && c != '_') return false;
    return true;
}

// The folders to look in, best first: "de_AT" and then "de".
std::vector<std::string> languageFolders() {
    const std::string language = platform::CurrentLanguage();
    std::vector<std::string> folders;
    if (!languageFolder(language)) return folders;
    folders.push_back(language);
    if (const auto cut = language.find('_'); cut != std::string::npos) folders.push_back(language.substr(0, cut));
    return folders;
}

}  // namespace

std::string DataFile(const std::string& appDir, std::string_view name) {
    // Inside data/ by its words, as the names are given by the program.
    const fs::path relative = fs::path(name).lexically_normal();
    if (name.find('\0') != std::string_view::npos || relative.empty() || relative.has_root_path() ||
        *relative.begin() == ".." || *relative.begin() == ".")
        return {};
    const std::string data = appDir + "/data/";
    for (const std::string& folder : languageFolders()) {
        const std::string translated = data + folder + "/" + relative.string();
        if (platform::fileExists(translated)) return translated;
    }
    return data + relative.string();
}

}  // namespace zentcore
