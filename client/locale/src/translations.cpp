#include <zlocale/translations.h>

#include <zplatform/translate.h>

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

#include <memory>

namespace zlocale {

namespace {

std::unique_ptr<QTranslator> ours;
std::unique_ptr<QTranslator> qts;

std::string fromOurs(const char* context, const char* source, const char* disambiguation, int n) {
    QString text = ours ? ours->translate(context, source, disambiguation, n) : QString();
    if (text.isEmpty()) text = QString::fromUtf8(source);
    if (n >= 0) text.replace(QLatin1String("%n"), QString::number(n));
    return text.toStdString();
}

bool english(const std::string& language) { return language == "en" || language.rfind("en_", 0) == 0; }

}  // namespace

std::string InstallTranslations(const std::string& appDir) {
    RemoveTranslations();
    const QString dir = QString::fromStdString(appDir + "/translations");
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
            QCoreApplication::installTranslator(ours.get());
        }
        platform::SetTranslator(&fromOurs);
        // The language of the file found: "de" for a "de_AT" desktop.
        const std::string found = ours->language().toStdString();
        platform::SetCurrentLanguage(found.empty() ? language : found.substr(0, found.find_first_of("_-")));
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
