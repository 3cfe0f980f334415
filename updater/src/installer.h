// Puts a complete download in place of its row's local file, through the
// local directory as opened below the root (local_tree.h): at once, by a
// copy renamed over the name, or, where another program holds the file
// locked, at the client's next start. What happens is told to the observer
// and counted in the outcome.
#pragma once

#include "local_tree.h"
#include "temporary_file.h"

#include <zsync/sync.h>

#include <string>

namespace zsync {

// The row's status, kept in the row and shown.
void setRowStatus(SyncObserver& observer, SyncRow& row, std::string status);

class Installer {
public:
    Installer(SyncObserver& observer, SyncOutcome& outcome);
    void install(SyncRow& row, TemporaryFile& temp);

private:
    void copyFailed(const SyncRow& row, int error);
    void schedule(SyncRow& row, TemporaryFile& temp, const LocalDirectory& dir, const std::string& name);

    SyncObserver& observer_;
    SyncOutcome& outcome_;
};

}  // namespace zsync
