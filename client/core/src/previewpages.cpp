// A preview's page files: taken in as they close, kept near the page shown,
// rendered again when wanted.
#include <zentcore/previewpages.h>

#include "closedfiles.h"

#include <zentcore/render.h>
#include <zentcore/renderthread.h>
#include <zplatform/fd.h>
#include <zplatform/system.h>

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <charconv>

namespace zentcore {

PageRange KeepWindow(int shown, std::uint64_t pageBytes, int pages, std::uint64_t budget) {
    if (pages < 1) return {};
    shown = std::clamp(shown, 1, pages);
    if (pageBytes == 0) return {shown, shown};
    const std::uint64_t fits = budget / pageBytes;
    const int count = int(std::min<std::uint64_t>(std::max<std::uint64_t>(fits, 3), std::uint64_t(pages)));
    const int behind = count >= 3 ? std::max(1, count / 4) : 0;
    PageRange window{shown - behind, shown - behind + count - 1};
    if (window.first < 1) window = {1, count};
    if (window.last > pages) window = {pages - count + 1, pages};
    return window;
}

namespace {

constexpr unsigned kChangedMessage = platform::WM_APP + 1;

// The number a name's text holds, when it is all digits.
std::optional<long> number(std::string_view text) {
    long value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || error != std::errc() || end != text.data() + text.size() || value < 1) return std::nullopt;
    return value;
}

// A page file the processor finished: a BMP as long as its header says (a
// processor ended while writing leaves a shorter one), anything else not
// empty. Its bytes, or nullopt.
std::optional<std::uint64_t> finishedFile(const std::string& path) {
    const platform::UniqueFd fd(::open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC));
    struct stat st {};
    if (!fd.ok() || ::fstat(fd.get(), &st) != 0 || !S_ISREG(st.st_mode) || st.st_size <= 0) return std::nullopt;
    unsigned char head[6];
    if (::pread(fd.get(), head, sizeof head, 0) == ssize_t(sizeof head) && head[0] == 'B' && head[1] == 'M') {
        const std::uint32_t declared = head[2] | head[3] << 8 | head[4] << 16 | std::uint32_t(head[5]) << 24;
        if (declared > std::uint64_t(st.st_size)) return std::nullopt;
    }
    return std::uint64_t(st.st_size);
}

std::string directoryOf(const std::string& prefix) {
    const std::size_t slash = prefix.rfind('/');
    return slash == std::string::npos ? std::string(".") : prefix.substr(0, slash == 0 ? 1 : slash);
}

std::string baseOf(const std::string& prefix) {
    const std::size_t slash = prefix.rfind('/');
    return slash == std::string::npos ? prefix : prefix.substr(slash + 1);
}

}  // namespace

PreviewPages::PreviewPages(std::string prefix, std::string extension, int pages, RangeCommand rangeCommand,
                           std::function<void()> changed, std::uint64_t budget)
    : prefix_(std::move(prefix)),
      extension_(std::move(extension)),
      directory_(directoryOf(prefix_)),
      base_(baseOf(prefix_)),
      pages_(std::clamp(pages, 0, kMaxRenderPages)),
      budget_(budget),
      rangeCommand_(std::move(rangeCommand)),
      changed_(std::move(changed)) {
    handle_ = platform::registerWindow([this](const platform::Message&) {
        changePosted_.store(false);
        if (changed_) changed_();
    });
    watch_ = std::make_unique<detail::ClosedFiles>(directory_, [this](const std::string& name) { closed(name); });
}

PreviewPages::~PreviewPages() {
    platform::unregisterWindow(handle_);
    stopRendering();
    watch_.reset();
    removeAll();
}

std::string PreviewPages::file(int page) const { return PageFile(prefix_, page, extension_); }

std::string PreviewPages::rangePrefix(unsigned generation) const {
    return prefix_ + "r" + std::to_string(generation) + "_";
}

void PreviewPages::notify() {
    if (!changePosted_.exchange(true)) platform::postMessage(handle_, kChangedMessage, 0, 0);
}

// On the watch's thread (or a drain): a file of the directory was closed.
void PreviewPages::closed(const std::string& name) {
    if (name.empty()) {
        std::lock_guard lock(mutex_);
        lookAtDirectoryLocked();
    } else {
        if (name.size() <= base_.size() + extension_.size() || name.compare(0, base_.size(), base_) != 0 ||
            name.compare(name.size() - extension_.size(), extension_.size(), extension_) != 0)
            return;
        const std::string_view middle =
            std::string_view(name).substr(base_.size(), name.size() - base_.size() - extension_.size());
        const std::string path = directory_ + "/" + name;
        const auto bytes = finishedFile(path);
        if (const auto page = number(middle)) {
            if (*page > pages_) return;
            std::lock_guard lock(mutex_);
            if (bytes) takeMainPageLocked(int(*page), *bytes);
            else ::unlink(path.c_str());
        } else if (middle.front() == 'r') {
            // r<generation>_<index>
            const std::size_t underscore = middle.find('_');
            const auto generation = number(middle.substr(1, underscore - 1));
            const auto index = underscore == std::string_view::npos ? std::nullopt : number(middle.substr(underscore + 1));
            if (!generation || !index) return;
            std::lock_guard lock(mutex_);
            if (bytes) takeRangePageLocked(unsigned(*generation), int(*index), *bytes);
            else ::unlink(path.c_str());
        } else {
            return;
        }
    }
    notify();
}

void PreviewPages::takeMainPageLocked(int page, std::uint64_t bytes) {
    // The processor writes its pages in order.
    rendered_ = std::max(rendered_, page);
    newest_ = std::max(newest_, page);
    pageBytes_ = std::max(pageBytes_, bytes);
    if (keptLocked(page)) onDisk_[page] = bytes;
    else ::unlink(file(page).c_str());
    evictLocked();
}

void PreviewPages::takeRangePageLocked(unsigned generation, int index, std::uint64_t bytes) {
    const std::string from = PageFile(rangePrefix(generation), index, extension_);
    const int page = range_.first + index - 1;
    // One that was stopped, or a page outside what was asked: not ours to take.
    if (generation != generation_ || !again_ || !range_.contains(page)) {
        ::unlink(from.c_str());
        return;
    }
    rangeArrived_.insert(index);
    pageBytes_ = std::max(pageBytes_, bytes);
    if (keptLocked(page) && ::rename(from.c_str(), file(page).c_str()) == 0) {
        onDisk_[page] = bytes;
        absent_.erase(page);
    } else {
        ::unlink(from.c_str());
    }
    evictLocked();
}

// Without word of what closed: a page counts as finished once the next one
// has been begun, or its processor has ended.
void PreviewPages::lookAtDirectoryLocked() {
    auto take = [this](const std::string& prefix, int from, bool ended, auto&& taker) {
        for (int k = from;; ++k) {
            const std::string path = PageFile(prefix, k, extension_);
            if (!platform::fileExists(path)) return;
            if (!ended && !platform::fileExists(PageFile(prefix, k + 1, extension_))) return;
            const auto bytes = finishedFile(path);
            if (!bytes) return;
            taker(k, *bytes);
        }
    };
    take(prefix_, rendered_ + 1, !running_, [this](int k, std::uint64_t bytes) {
        if (k <= pages_) takeMainPageLocked(k, bytes);
    });
    if (again_) {
        const int from = rangeArrived_.empty() ? 1 : *rangeArrived_.rbegin() + 1;
        take(rangePrefix(generation_), from, againEnded_, [this](int i, std::uint64_t bytes) {
            if (i <= range_.size()) takeRangePageLocked(generation_, i, bytes);
        });
    }
}

PageRange PreviewPages::windowLocked() const {
    return KeepWindow(shown_, pageBytes_, running_ ? pages_ : std::max(rendered_, 1), budget_);
}

bool PreviewPages::keptLocked(int page) const { return page == newest_ || windowLocked().contains(page); }

void PreviewPages::evictLocked() {
    const PageRange window = windowLocked();
    for (auto it = onDisk_.begin(); it != onDisk_.end();) {
        if (it->first != newest_ && !window.contains(it->first)) {
            ::unlink(file(it->first).c_str());
            it = onDisk_.erase(it);
        } else {
            ++it;
        }
    }
}

PreviewPages::State PreviewPages::stateLocked(int page) const {
    if (page < 1 || page > pages_) return State::Absent;
    if (onDisk_.count(page)) return State::Ready;
    if (again_ && range_.contains(page) && !rangeArrived_.count(page - range_.first + 1)) return State::Rendering;
    if (absent_.count(page)) return State::Absent;
    if (page > rendered_) return running_ ? State::Coming : State::Absent;
    return State::Missing;
}

// The shown page when it is missing; else a missing one within half the
// window's reach ahead, where reading goes: the run of missing pages around
// it. Nothing behind is rendered before it is asked for: a preview left at
// its last page after a cancel starts no processor of its own accord.
void PreviewPages::renderMissingLocked() {
    if (!rangeCommand_) return;
    auto missing = [this](int page) { return stateLocked(page) == State::Missing; };
    if (again_) {
        if (!missing(shown_)) return;   // what runs is for pages near it; let it finish
        stopRenderingLocked();
    }
    const PageRange window = windowLocked();
    int from = 0;
    if (missing(shown_)) from = shown_;
    for (int d = 1; !from && d <= (window.last - shown_) / 2; ++d)
        if (missing(shown_ + d)) from = shown_ + d;
    if (!from) return;
    PageRange range{from, from};
    while (range.first > window.first && missing(range.first - 1)) --range.first;
    while (range.last < window.last && missing(range.last + 1)) ++range.last;
    startRenderingLocked(range);
}

void PreviewPages::startRenderingLocked(PageRange range) {
    const unsigned generation = ++generation_;
    range_ = range;
    rangeArrived_.clear();
    againEnded_ = false;
    ++renderingsStarted_;
    againHandle_ = platform::registerWindow([this, generation](const platform::Message&) { renderingEnded(generation); });
    again_ = std::make_unique<RenderThread>(rangeCommand_(range.first, range.last, rangePrefix(generation)),
                                            againHandle_, platform::WM_APP);
    again_->resume();
}

void PreviewPages::stopRenderingLocked() {
    if (!again_) return;
    platform::unregisterWindow(againHandle_);
    againHandle_ = 0;
    // Whatever it still closes belongs to no rendering.
    ++generation_;
    again_.reset();   // ends the processor and waits for the thread
}

void PreviewPages::renderingEnded(unsigned generation) {
    {
        std::lock_guard lock(mutex_);
        if (generation != generation_ || !again_) return;
        againEnded_ = true;
    }
    watch_->drain();
    {
        std::lock_guard lock(mutex_);
        if (generation != generation_ || !again_) return;
        // What it did not write it could not: asking again would only loop.
        for (int i = 1; i <= range_.size(); ++i)
            if (!rangeArrived_.count(i)) absent_.insert(range_.first + i - 1);
        platform::unregisterWindow(againHandle_);
        againHandle_ = 0;
        again_.reset();
        renderMissingLocked();
    }
    if (changed_) changed_();
}

void PreviewPages::processorEnded() {
    {
        std::lock_guard lock(mutex_);
        running_ = false;
    }
    watch_->drain();
    std::lock_guard lock(mutex_);
    evictLocked();
}

void PreviewPages::stopRendering() {
    std::lock_guard lock(mutex_);
    stopRenderingLocked();
}

PreviewPages::State PreviewPages::show(int page) {
    std::lock_guard lock(mutex_);
    shown_ = std::clamp(page, 1, std::max(pages_, 1));
    evictLocked();
    renderMissingLocked();
    return stateLocked(page);
}

PreviewPages::State PreviewPages::state(int page) const {
    std::lock_guard lock(mutex_);
    return stateLocked(page);
}

int PreviewPages::rendered() const {
    std::lock_guard lock(mutex_);
    return rendered_;
}

bool PreviewPages::processorRunning() const {
    std::lock_guard lock(mutex_);
    return running_;
}

bool PreviewPages::renderingAgain() const {
    std::lock_guard lock(mutex_);
    return again_ != nullptr;
}

int PreviewPages::renderingsStarted() const {
    std::lock_guard lock(mutex_);
    return renderingsStarted_;
}

int PreviewPages::filesOnDisk() const {
    std::lock_guard lock(mutex_);
    return int(onDisk_.size());
}

std::uint64_t PreviewPages::bytesOnDisk() const {
    std::lock_guard lock(mutex_);
    std::uint64_t sum = 0;
    for (const auto& [page, bytes] : onDisk_) sum += bytes;
    return sum;
}

// Every page the processor may have written, and whatever renderings again
// left: the directory is the process's own, so its names are all there is.
void PreviewPages::removeAll() {
    for (int k = 1; k <= pages_; ++k) ::unlink(file(k).c_str());
    onDisk_.clear();
    const std::string again = base_ + "r";
    if (DIR* dir = ::opendir(directory_.c_str())) {
        while (const dirent* entry = ::readdir(dir)) {
            const std::string_view name(entry->d_name);
            if (name.size() > again.size() + extension_.size() && name.compare(0, again.size(), again) == 0 &&
                name.compare(name.size() - extension_.size(), extension_.size(), extension_) == 0)
                ::unlinkat(::dirfd(dir), entry->d_name, 0);
        }
        ::closedir(dir);
    }
}

}  // namespace zentcore
