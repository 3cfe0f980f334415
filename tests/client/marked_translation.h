// A translation for the tests made by the translation tools from the code
// itself (lupdate as scripts/update-translations.sh runs it), every text
// translated as itself between ‹ and ›, and installed as the programs install
// theirs (zlocale: for tr() and platform::Translate) on a German desktop. A
// text that does not go through the translation, or is looked up under
// another context than the one the tools file it under, shows without the
// marks: no translator's work would reach it.
#pragma once

#include "test_env.h"

#include <QString>

namespace clienttest {

class MarkedTranslation {
public:
    MarkedTranslation();   // made once per test program, installed for each
    ~MarkedTranslation();
    MarkedTranslation(const MarkedTranslation&) = delete;
    MarkedTranslation& operator=(const MarkedTranslation&) = delete;

private:
    testenv::ScopedEnv language_{"LC_ALL", "de_DE.UTF-8"};
    testenv::TempDir dir_;   // the program's directory, as far as translations go
};

// The translation of text.
QString marked(const QString& text);
// Whether text came without the marks, past the translation: a text that
// came through is marked at both ends (one of two translated sentences, or
// with translated parts filled in, too).
bool unmarked(const QString& text);

}  // namespace clienttest
