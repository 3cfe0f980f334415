// Qt's translation sources (.ts) as the tests read, write and make them: the
// shipped files, kept current by the translation tools exactly as
// scripts/update-translations.sh keeps them, and compiled as the build does.
#pragma once

#include "test_env.h"

#include <QString>

#include <string>
#include <vector>

namespace tsfiles {

struct Message {
    QString context;
    QString source;
    QString comment;              // what tells two uses of one English text apart
    QString type;                 // of the translation: "unfinished", "vanished", "obsolete" or empty
    bool numerus = false;
    std::vector<QString> forms;   // the translation, or each plural form
};

// The messages of a translation source in their order. A character XML
// cannot hold (the \r of "\r\n"), which lupdate writes as <byte value="xd"/>,
// is the character again.
std::vector<Message> read(const std::string& path);

// Writes messages as the translation source of language.
void write(const std::string& path, const std::string& language, const std::vector<Message>& messages);

// The shipped sources, translations/zentrope_<language>.ts, sorted.
std::vector<std::string> shipped();

// Copies the shipped sources (all, or those of the languages) into dir and
// brings the copies up to date with the texts of the code: what
// scripts/update-translations.sh --into does.
testenv::ProcessResult updateCopies(const std::string& dir, const std::vector<std::string>& languages = {});

// Compiles a translation source into the file the programs load (lrelease).
testenv::ProcessResult release(const std::string& ts, const std::string& qm);

}  // namespace tsfiles
