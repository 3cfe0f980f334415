#include "background_turns.h"

#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <list>
#include <mutex>
#include <thread>

namespace zentcore::detail {

namespace {

// Nice value of background work (only its thread's; it ends with it).
constexpr int kBackgroundNice = 10;

// A counting gate whose waiters line up first come, first served.
class Gate {
public:
    explicit Gate(int slots) : slots_(slots) {}

    // Waits for a free slot; false (without a slot) once the thread is asked
    // to terminate while it waits.
    bool enter(const platform::Thread& thread) {
        std::unique_lock lock(mutex_);
        Waiter self{&thread, {}};
        const auto me = line_.insert(line_.end(), &self);
        for (;;) {
            if (thread.terminated()) {
                line_.erase(me);
                callNextLocked();
                return false;
            }
            if (active_ < slots_ && line_.front() == &self) {
                line_.pop_front();
                ++active_;
                callNextLocked();   // more slots may be free
                return true;
            }
            // terminate() itself cannot tell us: destroying a waiting thread
            // wakes it at once (wake()); a bare terminate() is noticed at the
            // next look.
            self.call.wait_for(lock, std::chrono::seconds(1));
        }
    }

    void leave() {
        std::lock_guard lock(mutex_);
        --active_;
        callNextLocked();
    }

    // Wakes the thread's waiter, if it waits, so it sees its terminate flag.
    void wake(const platform::Thread& thread) {
        std::lock_guard lock(mutex_);
        for (Waiter* w : line_)
            if (w->thread == &thread) w->call.notify_one();
    }

private:
    struct Waiter {
        const platform::Thread* thread;
        std::condition_variable call;
    };

    void callNextLocked() {
        if (active_ < slots_ && !line_.empty()) line_.front()->call.notify_one();
    }

    const int slots_;
    std::mutex mutex_;
    int active_ = 0;
    std::list<Waiter*> line_;
};

Gate& gate(BackgroundWork kind) {
    static Gate packing(backgroundSlots()), detection(backgroundSlots());
    return kind == BackgroundWork::Packing ? packing : detection;
}

}  // namespace

int backgroundSlots() {
    return std::max(2, int(std::thread::hardware_concurrency()));
}

bool RunInTurn(BackgroundWork kind, const platform::Thread& thread, const std::function<void()>& work) {
    Gate& turns = gate(kind);
    if (!turns.enter(thread)) return false;
    struct Turn {
        Gate& turns;
        ~Turn() { turns.leave(); }
    } turn{turns};
    // Background work: the window and the scan that started it come first.
    ::setpriority(PRIO_PROCESS, ::gettid(), kBackgroundNice);
    work();
    return true;
}

void WakeFromTurn(BackgroundWork kind, const platform::Thread& thread) { gate(kind).wake(thread); }

}  // namespace zentcore::detail
