// The translation files: current with the code, complete, and faithful to
// every argument and keyboard accelerator of their source texts.
#include "test_env.h"
#include "ts_files.h"

#include <QRegularExpression>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
using tsfiles::Message;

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

std::string where(const Message& m) { return (m.context + " / \"" + m.source + "\"").toStdString(); }

TEST(Translations, GermanFrenchAndSpanishAreShipped) {
    std::vector<std::string> names;
    for (const auto& f : tsfiles::shipped()) names.push_back(fs::path(f).filename().string());
    EXPECT_THAT(names, ::testing::IsSupersetOf({"zentrope_de.ts", "zentrope_es.ts", "zentrope_fr.ts"}));
}

// lupdate over the code changes no file: every text of the code is in each
// file, and none that the code no longer has.
TEST(Translations, AreCurrentWithTheCode) {
    testenv::TempDir copies;
    const auto updated = tsfiles::updateCopies(copies.path());
    ASSERT_EQ(updated.exitCode, 0) << updated.err;
    for (const auto& file : tsfiles::shipped()) {
        const std::string copy = copies.file(fs::path(file).filename().string());
        EXPECT_TRUE(testenv::readFile(copy) == testenv::readFile(file))
            << file << " is not current: run scripts/update-translations.sh and translate what it adds";
    }
}

TEST(Translations, AreCompleteAndKeepEveryArgumentAndAccelerator) {
    for (const auto& file : tsfiles::shipped()) {
        SCOPED_TRACE(file);
        const std::vector<Message> messages = tsfiles::read(file);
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
