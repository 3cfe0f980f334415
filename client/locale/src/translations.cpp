/*
 * Loads the program's translation and Qt's own, keeping them in two file-scope translators: ours
 * and qts. InstallTranslations first undoes any earlier install, then walks the user's languages
 * in order and installs the first one found. fromOurs serves platform::Translate from ours.
 * RemoveTranslations clears both the platform hooks and the Qt translators.
 */
#include <zlocale/translations.h>

#include <zplatform/translate.h>

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

#include <algorithm>
#include <memory>

namespace zlocale {

namespace {

std::unique_ptr<QTranslator> ours;
std::unique_ptr<QTranslator> qts;

// An empty result, whether from no translator or a missing entry, falls back to the source text.
std::string fromOurs(const char* context, const char* source, const char* disambiguation, int n) {
    const QString text = ours ? ours->translate(context, source, disambiguation, n) : QString();
    return text.isEmpty() ? std::string(source) : text.toStdString();
}

// Matches "en" and names such as "en_GB", but not "eng".
bool english(const std::string& language) { return language == "en" || language.rfind("en_", 0) == 0; }

}  // namespace

std::string InstallTranslations(const std::string& appDir) {
    // Calling it a second time replaces the earlier translators rather than adding to them.
    RemoveTranslations();
    const QString dir = QString::fromStdString(appDir + "/translations");
    // With languages ["fr", "de"] and only a German file present, "fr" is skipped and "de" is
    // loaded. An "en" before "de" stops the search.
    for (const std::string& language : platform::MessageLanguages()) {
        // English asked for before any translation found: the source texts.
        if (english(language)) break;
        auto translator = std::make_unique<QTranslator>();
        if (!translator->load(QString::fromStdString("zentrope_" + language), dir)) continue;
        ours = std::move(translator);
        qts = std::make_unique<QTranslator>();
        if (!qts->load(QString::fromStdString("qtbase_" + language), QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
            qts.reset();
        if (QCoreApplication::instance()) {
            if (qts) QCoreApplication::installTranslator(qts.get());
            // Qt searches the translators installed last first, so ours takes precedence over Qt's
            // for the same text.
            QCoreApplication::installTranslator(ours.get());
        }
        platform::SetTranslator(&fromOurs);
        // The language of the file found ("de" for a "de_AT" desktop, where
        // "de" is what ships); the pages fall back to its base language.
        std::string found = ours->language().toStdString();
        // A language read as "de-AT" is stored as "de_AT".
        std::replace(found.begin(), found.end(), '-', '_');
        platform::SetCurrentLanguage(found.empty() ? language : found);
        return platform::CurrentLanguage();
    }
    return {};
}

void RemoveTranslations() {
    platform::SetTranslator(nullptr);
    platform::SetCurrentLanguage({});
    if (QCoreApplication::instance()) {
        if (ours) QCoreApplication::removeTranslator(ours.get());
        if (qts) QCoreApplication::removeTranslator(qts.get());
    }
    ours.reset();
    qts.reset();
}

}  // namespace zlocale
