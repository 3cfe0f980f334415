// Files closed after writing in one directory, told by name as they close:
// on a thread of its own as they come, and on the caller's thread when it
// asks for everything so far (drain).
#pragma once

#include <zplatform/fd.h>
#include <zplatform/thread.h>

#include <functional>
#include <mutex>
#include <string>

namespace zentcore::detail {

class ClosedFiles : public platform::Thread {
public:
    // name: a file of the directory closed after writing. Empty: files may
    // have closed unreported (the kernel's queue overflowed, or there is no
    // watch at all and this is the periodic look): look at the directory.
    // Called with the watch's lock held: it must not call drain().
    using Sink = std::function<void(const std::string& name)>;

    ClosedFiles(const std::string& directory, Sink sink);
    ~ClosedFiles() override;

    // Tells the sink every file closed before this call.
    void drain();

private:
    void execute() override;
    void drainLocked();

    std::mutex mutex_;
    platform::UniqueFd watch_;   // inotify; invalid when none could be made
    platform::UniqueFd wake_;    // eventfd that ends the wait
    Sink sink_;
};

}  // namespace zentcore::detail
