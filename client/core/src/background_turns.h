// Turns at the machine for a job's background work (packing its data,
// finding whether its pages use colour): a scan that finds hundreds of jobs
// starts their threads at once (each job owns its threads and callers join
// them), but only a few may work at the same time, or they would all crawl
// and starve the rest of the machine. Turns are handed out in order of
// arrival, which is the order the queue sends in; work runs at a background
// priority, which the programs it starts inherit.
//
// Each kind of work has turns of its own: a long detection never keeps a
// job's packing, which its sending waits for, from its turn.
#pragma once

#include <zplatform/thread.h>

#include <functional>

namespace zentcore::detail {

enum class BackgroundWork { Packing, ColourDetection };

// How many of a kind may work at the same time: the number of cores, at
// least 2.
int backgroundSlots();

// Waits for a turn of its kind, then runs work on the calling thread (a
// thread's body) and ends the turn. False, with work not run, when the
// thread was asked to terminate while it waited; a bare terminate() is
// noticed within a second, WakeFromTurn makes it at once.
bool RunInTurn(BackgroundWork kind, const platform::Thread& thread, const std::function<void()>& work);
void WakeFromTurn(BackgroundWork kind, const platform::Thread& thread);

}  // namespace zentcore::detail
