// Opening a file or address with the desktop's own handler. Every window
// that opens documents uses it, so it lives below all of them.
#pragma once

#include <string>

namespace zentclient {

// Starts the handler and returns at once; when it cannot be started or finds
// no program for the file, the user is told with the path.
void OpenWithDesktop(const std::string& pathOrUrl);

inline constexpr int kFolderOpenWaitMs = 3000;

// Asks the desktop to show a folder and waits for its answer, at most
// waitMs: true only when xdg-open reported success. A handler still running
// then is left to run, unreported: the caller says nothing of an open folder.
bool OpenFolderWithDesktop(const std::string& folder, int waitMs = kFolderOpenWaitMs);

}  // namespace zentclient
