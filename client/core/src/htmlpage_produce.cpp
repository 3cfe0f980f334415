// Producing a page from its template.
#include <zentcore/htmlpage.h>

#include <zplatform/translate.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace zentcore {

namespace {

// Holds data by reference, so it is used only while ProduceHtmlPage or ProduceHtmlPageFile runs.
// It never returns nullopt: every tag gives some text, an empty one for tags HtmlPageTag does not
// know.
PageTagHandler handlerFor(const HtmlPageData& data) {
    return [&data](const PageTag& tag) -> std::optional<std::string> { return HtmlPageTag(tag, data); };
}

}  // namespace

std::string ProduceHtmlPage(std::string_view templateText, const HtmlPageData& data) {
    return PageProducer::Content(templateText, handlerFor(data));
}

bool ProduceHtmlPageFile(const std::string& path, const HtmlPageData& data, std::string& html, std::string& error) {
    const int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        // The reason is taken from errno before any other call can change it.
        const std::string reason = std::strerror(errno);
        error =
            platform::FillArgs(platform::Translate("HtmlPage", "Cannot open the page template %1: %2"), {path, reason});
        return false;
    }
    struct stat info {};
    // Only a regular file passes; a directory or device opened above is closed and refused.
    if (fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        close(fd);
        error = platform::FillArgs(platform::Translate("HtmlPage", "The page template %1 is not a file."), {path});
        return false;
    }
    PageProducer producer(handlerFor(data));
    std::string out;
    char buffer[16384];
    while (true) {
        const ssize_t n = read(fd, buffer, sizeof buffer);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            const std::string reason = std::strerror(errno);
            error = platform::FillArgs(platform::Translate("HtmlPage", "Cannot read the page template %1: %2"),
                                       {path, reason});
            close(fd);
            return false;
        }
        if (n == 0) break;
        producer.Feed(std::string_view(buffer, static_cast<std::size_t>(n)), out);
    }
    close(fd);
    // Finish follows the last chunk; html is only assigned on success, so on any failure the
    // caller's string stays as it was.
    producer.Finish(out);
    html = std::move(out);
    return true;
}

}  // namespace zentcore
