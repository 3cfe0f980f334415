// The processor's command line and the page files it writes.
#include <zentcore/render.h>

#include <zentcore/application.h>
#include <zplatform/fd.h>
#include <zplatform/owneddir.h>
#include <zplatform/prompter.h>
#include <zplatform/system.h>
#include <zplatform/translate.h>

#include <fcntl.h>
#include <sys/stat.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <memory>
#include <mutex>
#include <utility>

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

namespace {

// The resolution of one "-r" option: "120", "120x96"; nullopt when the text
// after -r is no number.
std::optional<std::pair<double, double>> parseResolution(std::string_view text) {
    auto number = [&text]() -> std::optional<double> {
        // Not strtod: the desktop's language may write the point as a comma.
        double value = 0;
        const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value,
                                                  std::chars_format::fixed);
        if (error != std::errc() || !(value > 0)) return std::nullopt;
        text.remove_prefix(std::size_t(end - text.data()));
        return value;
    };
    const auto x = number();
    if (!x) return std::nullopt;
    if (text.empty() || text.front() != 'x') return std::pair{*x, *x};
    text.remove_prefix(1);
    const auto y = number();
    return std::pair{*x, y ? *y : *x};
}

}  // namespace

std::string ScaledResolutionOption(std::string_view options, double ratio) {
    if (!(ratio > 1)) return {};
    std::pair<double, double> resolution{72, 72};
    for (std::size_t at = options.find("-r"); at != std::string_view::npos; at = options.find("-r", at + 2)) {
        if (at > 0 && options[at - 1] != ' ' && options[at - 1] != '\t') continue;
        if (const auto r = parseResolution(options.substr(at + 2))) resolution = *r;
    }
    const long x = std::lround(resolution.first * ratio), y = std::lround(resolution.second * ratio);
    return " -r" + std::to_string(x) + (x == y ? std::string() : "x" + std::to_string(y));
}

std::string BuildRenderCommandLine(const RenderRequest& request, bool mayWriteMachine) {
    std::string line = platform::quoteArgument(request.processor);
    // Before the options a template may set: no file access beyond the job
    // and its output, and no page past the job's.
    const int lastPage = request.pages > 0 && request.pages < kMaxRenderPages ? request.pages : kMaxRenderPages;
    line += " -dSAFER";
    if (request.firstPage > 1) line += " -dFirstPage=" + std::to_string(std::min(request.firstPage, lastPage));
    line += " -dLastPage=" + std::to_string(lastPage);
    if (request.use == RenderUse::Preview) {
        std::string options;
        AppendOptionTemplate(options, request.colour, request.use, mayWriteMachine);
        line += options;
        line += ScaledResolutionOption(options, request.pixelRatio);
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
    return platform::FillArgs(platform::Translate("Render", "Page %1 of %2"),
                              {std::to_string(ready), std::to_string(pages)});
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
        platform::prompter().warn(kApplicationTitle, platform::Translate("Messages", kTempPathFailedMessage));
        return std::nullopt;
    }
    return *dir + "/" + std::string(baseName) + "_";
}

}  // namespace zentcore
