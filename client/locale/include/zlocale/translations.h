// The user's language for a program: its translation and Qt's own.
#pragma once

#include <string>

namespace zlocale {

// Loads the translation of the first of the user's languages
// (platform::MessageLanguages) found in <appDir>/translations, and Qt's own
// for its standard buttons; installs them for platform::Translate, and for
// tr() when an application object exists (it must outlive them: call this
// after creating it). English, or no translation of the languages asked for,
// keeps the source texts. Returns the language chosen, "" for English.
std::string InstallTranslations(const std::string& appDir);

// Removes what InstallTranslations installed.
void RemoveTranslations();

}  // namespace zlocale
