// The processor's command line and the page files it writes.
#include <zentcore/render.h>

#include <zentcore/application.h>
#include <zplatform/fd.h>
#include <zplatform/owneddir.h>
#include <zplatform/prompter.h>
#include <zplatform/system.h>

#include <fcntl.h>
#include <sys/stat.h>

#include <cstdio>
#include <memory>
#include <mutex>

namespace zentcore {

std::string_view PageExtension(const RenderRequest& request) {
    return request.use == RenderUse::Preview ? kPreviewExtension : ImageExtension(request.format);
}

namespace {

// The processor reads its output name as a pattern: a literal '%' is "%%".
std::string outputPattern(std::string_view prefix, std::string_view extension) {
    std::string out;
    for (char c : prefix) {
        out += c;
        if (c == '%') out += '%';
    }
    out += "%d";
    out += extension;
    return out;
}

}  // namespace

std::string BuildRenderCommandLine(const RenderRequest& request, bool mayWriteMachine) {
    std::string line = platform::quoteArgument(request.processor);
    // Before the options a template may set: no file access beyond the job
    // and its output, and no page past the job's.
    const int lastPage = request.pages > 0 && request.pages < kMaxRenderPages ? request.pages : kMaxRenderPages;
    line += " -dSAFER -dLastPage=" + std::to_string(lastPage);
    if (request.use == RenderUse::Preview) {
        AppendOptionTemplate(line, request.colour, request.use, mayWriteMachine);
    } else {
        std::string options;
        AppendOptionTemplate(options, request.colour, request.use, mayWriteMachine);
        line += ReplaceRenderPlaceholders(options, ImageDevice(request.format, request.colour), request.dpi);
    }
    line += " -sOutputFile=";
    line += platform::quoteArgument(outputPattern(request.pagePrefix, PageExtension(request)));
    line += ' ';
    line += platform::quoteArgument(request.input);
    return line;
}

std::string PageFile(std::string_view prefix, int page, std::string_view extension) {
    std::string path(prefix);
    path += std::to_string(page);
    path += extension;
    return path;
}

int DeletePageFiles(std::string_view prefix, std::string_view extension) {
    int deleted = 0;
    while (std::remove(PageFile(prefix, deleted + 1, extension).c_str()) == 0) ++deleted;
    return deleted;
}

int PagesReady(std::string_view prefix, std::string_view extension, int pages, bool processorEnded) {
    int found = 0;
    while (found < pages && platform::fileExists(PageFile(prefix, found + 1, extension))) ++found;
    if (!processorEnded && found > 0 && found <= pages) {
        // The last one found is complete only once its successor exists.
        if (!platform::fileExists(PageFile(prefix, found + 1, extension))) --found;
    }
    return found;
}

std::string PagesReadyText(int ready, int pages) {
    return "Page " + std::to_string(ready) + " of " + std::to_string(pages);
}

namespace {

constexpr char kPageDirectoryPrefix[] = "zentrope-pages-";

// The process's page directory, held open: should something remove it (a
// cleaner of old temporary files), whatever appears under its name later
// cannot have its inode, so it is never taken for it.
struct PageDirectory {
    std::mutex mutex;
    std::unique_ptr<platform::OwnedDirectory> owned;
    platform::UniqueFd held;

    bool stillThere() const {
        struct stat byDescriptor {}, byName {};
        return owned && ::fstat(held.get(), &byDescriptor) == 0 && ::lstat(owned->path().c_str(), &byName) == 0 &&
               byDescriptor.st_dev == byName.st_dev && byDescriptor.st_ino == byName.st_ino;
    }
};

}  // namespace

std::optional<std::string> UserTempDirectory() {
    // Destroyed, and so removed, when the process ends normally: pages handed
    // to a mail program stay while the client runs.
    static PageDirectory pages;
    std::lock_guard lock(pages.mutex);
    if (pages.stillThere()) return pages.owned->path();
    // Gone from its name: whatever is there now is not ours to empty.
    if (pages.owned) pages.owned->release();

    const std::string parent = platform::tempDirectory();
    platform::sweepAbandonedDirectories(parent, kPageDirectoryPrefix);
    auto made = std::make_unique<platform::OwnedDirectory>(parent, kPageDirectoryPrefix);
    if (made->path().empty()) return std::nullopt;
    platform::UniqueFd held(::open(made->path().c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
    if (!held.ok()) return std::nullopt;
    pages.owned = std::move(made);
    pages.held = std::move(held);
    return pages.owned->path();
}

std::optional<std::string> PreparePagePrefix(std::string_view baseName) {
    const auto dir = UserTempDirectory();
    if (!dir) {
        platform::prompter().warn(kApplicationTitle, kTempPathFailedMessage);
        return std::nullopt;
    }
    return *dir + "/" + std::string(baseName) + "_";
}

}  // namespace zentcore
