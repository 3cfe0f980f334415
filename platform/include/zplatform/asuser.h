// Work done with one user's rights. A program that runs as root on another
// user's behalf (the print system's backend) must not create or change files
// with root's rights in places that user, or anyone else, can steer: done as
// the user, the kernel itself holds the work to what the user may do.
#pragma once

#include <zplatform/system.h>

#include <functional>

namespace platform {

// Runs work on a thread of its own whose user and group are owner's (no
// supplementary groups), and waits for it; the rest of the process keeps its
// rights. Only root can switch: called by anyone else, work runs on the
// calling thread, unchanged, when owner is the caller, and not at all
// otherwise. False (errno set) when work could not run as owner. work must
// not throw.
bool runAsUser(FileOwner owner, const std::function<void()>& work);

}  // namespace platform
