// The page files of one preview while the processor writes them: which are
// finished, which stay on disk (the page shown and its neighbours, within a
// budget in bytes, whatever the document's length), and rendering again
// pages that went when the user comes back to them.
//
// Pages are taken in as the processor closes their files, on a thread of
// their own, so a page far from the one shown is gone right after it is
// written, however busy the user-interface thread is. The bound on disk at
// any moment, whatever the document's length: the pages of the window around
// the one shown (at most the budget, or three pages when three are larger),
// the newest page the processor finished, and for each of the two processors
// (the document's run, a rendering again) the page it closed a moment ago
// and the one it is writing.
#pragma once

#include <zplatform/messaging.h>

#include <atomic>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <set>
#include <string>

namespace zentcore {

namespace detail {
class ClosedFiles;
}
class RenderThread;

inline constexpr std::uint64_t kPreviewDiskBudget = std::uint64_t(64) << 20;

struct PageRange {
    int first = 1;
    int last = 0;   // empty when below first
    bool contains(int page) const { return page >= first && page <= last; }
    bool empty() const { return last < first; }
    int size() const { return empty() ? 0 : last - first + 1; }
    bool operator==(const PageRange&) const = default;
};

// The pages of 1..pages kept around `shown`: as many as the budget holds at
// pageBytes each (at least the page before and the one after), a quarter of
// them behind and the rest ahead, where reading goes; moved to stay within
// 1..pages. No size known yet (0): the page alone.
PageRange KeepWindow(int shown, std::uint64_t pageBytes, int pages, std::uint64_t budget = kPreviewDiskBudget);

class PreviewPages {
public:
    enum class State {
        Ready,       // its file is there
        Coming,      // the processor has not reached it yet
        Rendering,   // being rendered again
        Missing,     // finished once and gone from disk; show() renders it again
        Absent,      // not in the document, or it could not be rendered
    };
    // The command line that renders pages first..last of the document into
    // prefix + 1 + extension, prefix + 2 + extension, ...
    using RangeCommand = std::function<std::string(int first, int last, const std::string& prefix)>;

    // prefix, extension: the processor writes page k to prefix k extension;
    // pages: the most it writes. changed runs on the user-interface thread
    // (through the window messages) after pages arrived or went, or a
    // rendering again ended. Starts watching the directory: make it before
    // the processor starts.
    PreviewPages(std::string prefix, std::string extension, int pages, RangeCommand rangeCommand,
                 std::function<void()> changed, std::uint64_t budget = kPreviewDiskBudget);
    // Ends a rendering again and removes every page file of the preview:
    // end the document's processor first.
    ~PreviewPages();
    PreviewPages(const PreviewPages&) = delete;
    PreviewPages& operator=(const PreviewPages&) = delete;

    // The document's processor has ended (ran out, was stopped or
    // cancelled): the pages it closed are all it made.
    void processorEnded();
    // Ends a rendering again that runs; the pages there are stay.
    void stopRendering();

    // Makes `page` the one shown: pages far from it go, and one finished
    // before and gone is rendered again, with its missing neighbours. Pages
    // gone close ahead are rendered again before they are asked for.
    State show(int page);
    State state(int page) const;
    std::string file(int page) const;
    int rendered() const;   // pages the document's processor finished
    bool processorRunning() const;
    bool renderingAgain() const;
    // How many renderings again were started, and the page files there are
    // with their bytes (what the bound is about).
    int renderingsStarted() const;
    int filesOnDisk() const;
    std::uint64_t bytesOnDisk() const;

private:
    void closed(const std::string& name);
    void takeMainPageLocked(int page, std::uint64_t bytes);
    void takeRangePageLocked(unsigned generation, int index, std::uint64_t bytes);
    void lookAtDirectoryLocked();
    void evictLocked();
    bool keptLocked(int page) const;
    PageRange windowLocked() const;
    State stateLocked(int page) const;
    void renderMissingLocked();
    void startRenderingLocked(PageRange range);
    void stopRenderingLocked();
    void renderingEnded(unsigned generation);
    void notify();
    std::string rangePrefix(unsigned generation) const;
    void removeAll();

    const std::string prefix_, extension_, directory_, base_;
    const int pages_;
    const std::uint64_t budget_;
    RangeCommand rangeCommand_;
    std::function<void()> changed_;
    platform::WindowHandle handle_ = 0;
    std::atomic<bool> changePosted_{false};

    mutable std::mutex mutex_;
    int shown_ = 1;
    int rendered_ = 0;
    int newest_ = 0;
    bool running_ = true;
    std::uint64_t pageBytes_ = 0;          // the largest page seen
    std::map<int, std::uint64_t> onDisk_;  // page -> bytes
    std::set<int> absent_;
    int renderingsStarted_ = 0;
    // The rendering again: its own prefix per generation, so files of one
    // that was stopped are never taken for another's.
    unsigned generation_ = 0;
    PageRange range_;
    std::set<int> rangeArrived_;   // indexes 1.. of range_
    bool againEnded_ = false;
    platform::WindowHandle againHandle_ = 0;   // its completion; one per generation
    std::unique_ptr<RenderThread> again_;

    std::unique_ptr<detail::ClosedFiles> watch_;   // last: stopped first
};

}  // namespace zentcore
