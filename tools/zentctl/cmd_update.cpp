// zentctl update [--ini FILE]: the synchronisation of Tools → Get Newer
// Version without windows. Messages, and a warning where the password went
// in clear, go to stderr; one line per remote file
// (path, remote time, local time, status) and the summary go to stdout.
#include "commands.h"

#include <zsync/sync.h>
#include <zplatform/system.h>

#include <iostream>

namespace zentctl {

namespace {

class ConsoleObserver : public zsync::SyncObserver {
public:
    void setLabel(const std::string& text) override { label = text; }
    void message(const std::string& text) override { printError(text); }
    void internetError(const std::string& caption, const std::string& text) override {
        std::string oneLine = text;
        if (const auto nl = oneLine.find("\r\n"); nl != std::string::npos) oneLine.replace(nl, 2, ": ");
        printError(caption + ": " + oneLine);
    }
    std::string label;
};

}  // namespace

int cmdUpdate(const Args& args) {
    std::string ini;
    for (size_t i = 0; i < args.size(); ++i) {
        if (args[i] == "--ini" && i + 1 < args.size()) ini = args[++i];
        else return usageError(Translate("Zentctl", "'update' takes only --ini FILE"));
    }
    if (ini.empty()) {
        const std::string exe = platform::executablePath();
        ini = platform::joinPath(exe.substr(0, exe.find_last_of('/')), "ftp.ini");
    }
    ConsoleObserver observer;
    zsync::FtpConfig config;
    if (!zsync::loadForSync(ini, observer, config)) return 1;
    zsync::Synchronizer sync(config, observer);
    const auto outcome = sync.run();
    if (outcome.passwordInClear)
        printError(
            FillArgs(Translate("Zentctl", "warning: %1"), {Translate("Messages", zsync::kClearPasswordWarning)}));
    for (const auto& row : outcome.rows)
        std::cout << row.remotePath << "\t" << zsync::formatFileTime(row.remoteTime) << "\t"
                  << (row.localPath.empty() ? "" : zsync::formatFileTime(row.localTime)) << "\t" << row.status << "\n";
    std::cout << observer.label << "\n";
    if (outcome.connected)
        std::cout << FillArgs(Translate("Zentctl", "%1 of %n files replaced", nullptr, outcome.toBeUpdated),
                              {std::to_string(outcome.replaced)})
                  << "\n";
    return outcome.connected && outcome.failures == 0 ? 0 : 1;
}

}  // namespace zentctl
