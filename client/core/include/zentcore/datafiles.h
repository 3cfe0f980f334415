// The pages of data/ that people read (help pages, page templates) in the
// user's language: a translated copy in data/<language>/ where there is one,
// else the English page in data/.
#pragma once

#include <string>
#include <string_view>

namespace zentcore {

// <appDir>/data/<language>/<name> when that file exists for the language of
// the installed translation (platform::CurrentLanguage(); "de_AT" looks in
// de_AT/, then in de/), else <appDir>/data/<name>. name is relative to data/;
// one that would lead out of it ("../x", "/x") gives an empty path.
std::string DataFile(const std::string& appDir, std::string_view name);

}  // namespace zentcore
