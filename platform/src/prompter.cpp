/*
 * Sends warnings, information, errors and yes/no questions to one prompter for the whole process:
 * the one set with setPrompter or by a ScopedPrompter, otherwise a console prompter that writes to
 * stderr. A ScopedPrompter puts its prompter in place for its lifetime and then restores the one
 * before it, so nested scopes must end in reverse order. The scripted prompter records every call
 * and answers questions from its queue.
 */
#include <zplatform/prompter.h>

#include <zplatform/translate.h>

#include <unistd.h>

#include <iostream>
#include <string>

namespace platform {

namespace {

// A function-local static, built on first use.
ConsolePrompter& consolePrompter() {
    static ConsolePrompter console;
    return console;
}

// Null selects the console prompter. The pointer is not owned, so the prompter it names must
// outlive its use.
Prompter* current = nullptr;

// A message on stderr; line is "warning: [%1] %2" or the like, %1 the
// caption and %2 the text.
void print(const std::string& line, std::string_view caption, std::string_view text) {
    std::cerr << FillArgs(line, {caption, text}) << std::endl;
}

}  // namespace

Prompter& prompter() { return current ? *current : consolePrompter(); }

void setPrompter(Prompter* p) { current = p; }

void ConsolePrompter::warn(std::string_view caption, std::string_view text) {
    print(Translate("Prompter", "warning: [%1] %2"), caption, text);
}
void ConsolePrompter::info(std::string_view caption, std::string_view text) {
    print(Translate("Prompter", "info: [%1] %2"), caption, text);
}
void ConsolePrompter::error(std::string_view caption, std::string_view text) {
    print(Translate("Prompter", "error: [%1] %2"), caption, text);
}

bool ConsolePrompter::ask(std::string_view caption, std::string_view text) {
    print(Translate("Prompter", "question: [%1] %2"), caption, text);
    // With no terminal on stdin nobody can answer, so the answer is No instead of reading piped
    // input.
    if (!isatty(STDIN_FILENO)) {
        std::cerr << Translate("Prompter", "(no terminal: answered No)") << std::endl;
        return false;
    }
    // The keys to press stay y and n in every language.
    std::cerr << "[y/N] " << std::flush;
    std::string line;
    std::getline(std::cin, line);
    // Only an answer starting with y or Y is yes. An empty line or end of input gives No.
    return !line.empty() && (line[0] == 'y' || line[0] == 'Y');
}

void ScriptedPrompter::warn(std::string_view caption, std::string_view text) {
    calls.push_back({Kind::Warn, std::string(caption), std::string(text)});
}
void ScriptedPrompter::info(std::string_view caption, std::string_view text) {
    calls.push_back({Kind::Info, std::string(caption), std::string(text)});
}
void ScriptedPrompter::error(std::string_view caption, std::string_view text) {
    calls.push_back({Kind::Error, std::string(caption), std::string(text)});
}
bool ScriptedPrompter::ask(std::string_view caption, std::string_view text) {
    calls.push_back({Kind::Ask, std::string(caption), std::string(text)});
    // With no scripted answers left, every further question is answered No.
    if (answers.empty()) return false;
    bool yes = answers.front();
    answers.pop_front();
    return yes;
}

ScopedPrompter::ScopedPrompter(Prompter& p) : previous_(current) { current = &p; }
ScopedPrompter::~ScopedPrompter() { current = previous_; }

}  // namespace platform
