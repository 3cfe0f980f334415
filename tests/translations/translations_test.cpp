// The translation files: current with the code, complete, and faithful to
// every argument and keyboard accelerator of their source texts.
#include "test_env.h"

#include <QFile>
#include <QRegularExpression>
#include <QXmlStreamReader>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

struct Message {
    QString context;
    QString source;
    QString type;                 // "unfinished", "vanished", "obsolete" or empty
    bool numerus = false;
    std::vector<QString> forms;   // the translation, or each plural form
};

// The text of a <source>, <translation> or <numerusform>: lupdate writes a
// character XML cannot hold (the \r of "\r\n") as <byte value="xd"/>.
QString elementText(QXmlStreamReader& xml) {
    QString text;
    for (int depth = 1; depth > 0 && !xml.atEnd();) {
        switch (xml.readNext()) {
        case QXmlStreamReader::Characters: text += xml.text(); break;
        case QXmlStreamReader::StartElement:
            ++depth;
            if (xml.name() == QLatin1String("byte"))
                text += QChar(xml.attributes().value("value").mid(1).toUInt(nullptr, 16));
            break;
        case QXmlStreamReader::EndElement: --depth; break;
        default: break;
        }
    }
    return text;
}

std::vector<Message> readTs(const std::string& path) {
    QFile file(QString::fromStdString(path));
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path;
    QXmlStreamReader xml(&file);
    std::vector<Message> messages;
    QString context;
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement) continue;
        if (xml.name() == QLatin1String("name")) {
            context = xml.readElementText();
        } else if (xml.name() == QLatin1String("message")) {
            Message m;
            m.context = context;
            m.numerus = xml.attributes().value("numerus") == QLatin1String("yes");
            messages.push_back(m);
        } else if (xml.name() == QLatin1String("source") && !messages.empty()) {
            messages.back().source = elementText(xml);
        } else if (xml.name() == QLatin1String("translation") && !messages.empty()) {
            messages.back().type = xml.attributes().value("type").toString();
            if (!messages.back().numerus) messages.back().forms.push_back(elementText(xml));
        } else if (xml.name() == QLatin1String("numerusform") && !messages.empty()) {
            messages.back().forms.push_back(elementText(xml));
        }
    }
    EXPECT_FALSE(xml.hasError()) << path << ": " << xml.errorString().toStdString();
    return messages;
}

// The arguments a text takes (%1 .. %9, %n), sorted: a translation may move
// them, not drop or add one.
std::vector<QString> argumentsOf(const QString& text) {
    static const QRegularExpression argument(QStringLiteral("%L?[1-9n]"));
    std::vector<QString> found;
    for (auto it = argument.globalMatch(text); it.hasNext();) found.push_back(it.next().captured());
    std::sort(found.begin(), found.end());
    return found;
}

// A keyboard accelerator: "&" before a letter, not "&&".
bool hasAccelerator(const QString& text) {
    static const QRegularExpression accelerator(QStringLiteral("(^|[^&])&[^&\\s]"));
    return accelerator.match(text).hasMatch();
}

std::vector<std::string> tsFiles() {
    std::vector<std::string> files;
    for (const auto& entry : fs::directory_iterator(std::string(ZENTROPE_SOURCE_DIR) + "/translations"))
        if (entry.path().extension() == ".ts") files.push_back(entry.path().string());
    std::sort(files.begin(), files.end());
    return files;
}

std::string where(const Message& m) { return (m.context + " / \"" + m.source + "\"").toStdString(); }

TEST(Translations, GermanFrenchAndSpanishAreShipped) {
    std::vector<std::string> names;
    for (const auto& f : tsFiles()) names.push_back(fs::path(f).filename().string());
    EXPECT_THAT(names, ::testing::IsSupersetOf({"zentrope_de.ts", "zentrope_es.ts", "zentrope_fr.ts"}));
}

// lupdate over the code changes no file: every text of the code is in each
// file, and none that the code no longer has.
TEST(Translations, AreCurrentWithTheCode) {
    testenv::TempDir copies;
    const auto updated = testenv::run({std::string(ZENTROPE_SOURCE_DIR) + "/scripts/update-translations.sh", "--into",
                                       copies.path()},
                                      {});
    ASSERT_EQ(updated.exitCode, 0) << updated.err;
    for (const auto& file : tsFiles()) {
        const std::string copy = copies.file(fs::path(file).filename().string());
        EXPECT_TRUE(testenv::readFile(copy) == testenv::readFile(file))
            << file << " is not current: run scripts/update-translations.sh and translate what it adds";
    }
}

TEST(Translations, AreCompleteAndKeepEveryArgumentAndAccelerator) {
    for (const auto& file : tsFiles()) {
        SCOPED_TRACE(file);
        const std::vector<Message> messages = readTs(file);
        EXPECT_FALSE(messages.empty());
        for (const Message& m : messages) {
            EXPECT_TRUE(m.type.isEmpty()) << where(m) << " is " << m.type.toStdString();
            ASSERT_FALSE(m.forms.empty()) << where(m);
            for (const QString& form : m.forms) {
                EXPECT_FALSE(form.isEmpty()) << where(m) << " has no translation";
                if (form.isEmpty()) continue;
                EXPECT_EQ(argumentsOf(form), argumentsOf(m.source))
                    << where(m) << " translated as \"" << form.toStdString() << "\"";
                EXPECT_EQ(hasAccelerator(form), hasAccelerator(m.source))
                    << where(m) << " translated as \"" << form.toStdString() << "\": keep the &accelerator";
            }
        }
    }
}

}  // namespace
