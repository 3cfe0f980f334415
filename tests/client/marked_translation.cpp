#include "marked_translation.h"

#include "ts_files.h"

#include <zlocale/translations.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

namespace clienttest {

namespace {

struct Compiled {
    std::string qm;        // the compiled translation
    std::string problem;   // why there is none
};

// Made in a directory of its own: a test's machine may set TMPDIR to one
// that goes with the test.
Compiled compile() {
    const testenv::TempDir dir;
    const auto updated = tsfiles::updateCopies(dir.path(), {"de"});
    if (updated.exitCode != 0) return {"", "lupdate: " + updated.err};
    std::vector<tsfiles::Message> messages = tsfiles::read(dir.file("zentrope_de.ts"));
    for (tsfiles::Message& m : messages) {
        m.type.clear();
        // Each plural form alike; German has two.
        m.forms.assign(m.numerus ? std::max<std::size_t>(m.forms.size(), 2) : 1, marked(m.source));
    }
    tsfiles::write(dir.file("marked.ts"), "de", messages);
    const auto released = tsfiles::release(dir.file("marked.ts"), dir.file("marked.qm"));
    if (released.exitCode != 0) return {"", "lrelease: " + released.err};
    return {testenv::readFile(dir.file("marked.qm")), ""};
}

}  // namespace

MarkedTranslation::MarkedTranslation() {
    static const Compiled compiled = compile();
    if (!compiled.problem.empty()) {
        ADD_FAILURE() << compiled.problem;
        return;
    }
    std::filesystem::create_directories(dir_.file("translations"));
    testenv::writeFile(dir_.file("translations/zentrope_de.qm"), compiled.qm);
    EXPECT_EQ(zlocale::InstallTranslations(dir_.path()), "de");
}

MarkedTranslation::~MarkedTranslation() { zlocale::RemoveTranslations(); }

QString marked(const QString& text) { return QString::fromUtf8("‹") + text + QString::fromUtf8("›"); }

bool unmarked(const QString& text) {
    return !text.startsWith(QString::fromUtf8("‹")) || !text.endsWith(QString::fromUtf8("›"));
}

}  // namespace clienttest
