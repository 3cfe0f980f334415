// zentctl: the command line of the print client.
#include "commands.h"

#include <zentcore/settings.h>
#include <zlocale/translations.h>

#include <cstring>
#include <iostream>
#include <string_view>

namespace zentctl {

namespace {

// name must equal the first argument exactly, and run gets only the arguments after it.
struct Command {
    std::string_view name;
    int (*run)(const Args&);
    std::string_view syntax;  // as it is typed, in every language
    const char* explanation;  // what the command is for, or nullptr
};

// One entry per subcommand.
// clang-format off
constexpr Command commands[] = {
    {"reg", cmdReg, "reg get|set|delete|list HIVE KEY [NAME [VALUE]] [--dword]", nullptr},
    {"settings", cmdSettings, "settings [complete|default]",
     ZT_TRANSLATE_NOOP("Zentctl", "(complete: every machine setting missing gets its default; "
                                  "default: the Preferences' Default then Save)")},
    {"pack", cmdPack, "pack --type N IN OUT", ZT_TRANSLATE_NOOP("Zentctl", "(N 0-5: transport type)")},
    {"unpack", cmdUnpack, "unpack --type N IN OUT", ZT_TRANSLATE_NOOP("Zentctl", "(N 0-5: transport type)")},
    {"submit", cmdSubmit,
     "submit FILE [--doc NAME] [--user NAME] [--pages N] [--copies N] [--papersize CODE] [--orientation TEXT] "
     "[--color N] [--color-chosen] [--width N] [--length N] [--quality N] [--scale N] [--media N]",
     nullptr},
    {"print", cmdPrint,
     "print FILE PRINTER@SERVER[:PORT] [--doc NAME] [--pages N] [--copies N] [--papersize CODE] [--color N] "
     "[--auth METHOD] [--yes]",
     nullptr},
    {"printer", cmdPrinter, "printer install|remove|remove-port|status",
     ZT_TRANSLATE_NOOP("Zentctl", "(the virtual printer \"Zentrope\" in CUPS; install and remove need an administrator)")},
    {"status", cmdStatus, "status PRINTER@SERVER[:PORT] JOBID",
     ZT_TRANSLATE_NOOP("Zentctl", "(what has become of a job sent earlier)")},
    {"archive", cmdArchive, "archive list [--sort COLUMN] | resubmit BASE... | delete BASE...",
     ZT_TRANSLATE_NOOP("Zentctl", "(the archive of delivered jobs)")},
    {"render", cmdRender,
     "render FILE.ps --pages N [--color 0|1] --format bmp|png|jpeg [--dpi N] --out PREFIX [--dry-run]",
     ZT_TRANSLATE_NOOP("Zentctl", "(page k goes to PREFIXk.ext)")},
    {"export-html", cmdExportHtml,
     "export-html FILE.ps TARGET.htm --pages N [--color 0|1] [--disposition 0|1|2] [--doc NAME]", nullptr},
    {"spool", cmdSpool, "spool migrate",
     ZT_TRANSLATE_NOOP("Zentctl", "(as root: moves jobs of the earlier shared layout into their users' own directories)")},
    {"queue", cmdQueue, "queue [--dir DIR]",
     ZT_TRANSLATE_NOOP("Zentctl", "(the job list: Send column, ten columns, status)")},
#ifdef ZENTROPE_UPDATER
    {"update", cmdUpdate, "update [--ini FILE]",
     ZT_TRANSLATE_NOOP("Zentctl", "(synchronise the program's files with the FTP server of ftp.ini beside zentctl)")},
#endif
    {"send", cmdSend, "send COMMAND DATA ADDRESS [--transport N] [--session N] [--delay MS] [--answer-file F]",
     ZT_TRANSLATE_NOOP("Zentctl", "(in DATA, \\x04 or the byte 0x04 separates fields)")},
};
// clang-format on

// The syntax, then the explanation in the user's language: from column 26
// where the syntax leaves room, else three blanks after it.
std::string usageLine(const Command& c) {
    // The syntax is printed as it stands; only the explanation is translated.
    std::string line(c.syntax);
    if (!c.explanation) return line;
    constexpr std::size_t kExplanationColumn = 26;
    // E.g. a 20-character syntax gets 6 blanks, so the explanation starts at column 26; from 23
    // characters on it gets 3 blanks, a 23-character syntax still reaching 26.
    line.append(line.size() + 3 < kExplanationColumn ? kExplanationColumn - line.size() : 3, ' ');
    // ZT_TRANSLATE_NOOP only marks the text for translation, so it is looked up here at run time.
    return line + Translate("Zentctl", c.explanation);
}

// Lists every entry in table order; update is listed only when ZENTROPE_UPDATER is defined.
void printUsage(std::ostream& out) {
    out << Translate("Zentctl", "usage:") << "\n";
    for (const auto& c : commands) out << "  zentctl " << usageLine(c) << "\n";
    out << Translate("Zentctl", "HIVE is HKLM (machine) or HKCU (user).") << "\n";
}

}  // namespace

// Each error goes to stderr with the program's prefix, so stdout carries data only.
void printError(const std::string& message) { std::cerr << "zentctl: " << message << "\n"; }

// Prints the full usage to stderr and returns 2, which every command passes on as its exit status.
int usageError(const std::string& message) {
    printError(message);
    printUsage(std::cerr);
    return 2;
}

}  // namespace zentctl

// Translations are installed before anything is printed, so that even the no-command error is in
// the user's language.
int main(int argc, char** argv) {
    using namespace zentctl;
    // Messages in the user's language.
    zlocale::InstallTranslations(zentcore::ApplicationDirectory());
    // With no command the exit status is 2, not the 0 of an explicit help request.
    if (argc < 2) return usageError(Translate("Zentctl", "no command given"));
    std::string_view name = argv[1];
    // Help asked for on its own goes to stdout and succeeds.
    if (name == "--help" || name == "-h" || name == "help") {
        printUsage(std::cout);
        return 0;
    }
    // The command name is left out of its arguments.
    Args args(argv + 2, argv + argc);
    // The table is searched in order and its names are unique, so at most one entry runs.
    for (const auto& c : commands) {
        if (c.name != name) continue;
        // Every command tells its own usage.
        if (args.size() == 1 && (args[0] == "--help" || args[0] == "-h")) {
            // The usage line goes to stdout with status 0, like the top-level help.
            std::cout << FillArgs(Translate("Zentctl", "usage: zentctl %1"), {usageLine(c)}) << "\n";
            return 0;
        }
        return c.run(args);
    }
    // A name that matches no entry is a usage error, so the full usage follows the message.
    return usageError(FillArgs(Translate("Zentctl", "unknown command '%1'"), {name}));
}
