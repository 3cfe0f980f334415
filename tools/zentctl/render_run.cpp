/*
 * Resolves the PostScript processor and runs a render on a RenderThread. runRender registers a
 * window, and the thread reports completion to it with the given message. While waiting, it pumps
 * messages and reports on stderr how many page files are ready. It then counts the page files that
 * actually exist.
 */
#include "render_run.h"

#include "commands.h"

#include <zentcore/renderthread.h>
#include <zentcore/settings.h>
#include <zplatform/messaging.h>
#include <zplatform/system.h>

#include <iostream>
#include <optional>

namespace zentctl {

// ResolveProcessorPath is given a fallback: when it calls it, the fallback prints how to set
// PSProcessor with zentctl reg and yields nullopt.
std::optional<std::string> storedProcessor() {
    return zentcore::ResolveProcessorPath(
        [] {
            printError(FillArgs(Translate("Zentctl",
                                          "no PostScript processor: PSProcessor in HKLM\\%1 names no file "
                                          "(set it with: zentctl reg set HKLM \"%1\" PSProcessor %2)"),
                                {zentcore::kClientKey, zentcore::kProposedProcessor}));
            return std::optional<std::string>();
        },
        false);
}

std::optional<int> runRender(const std::string& commandLine, const zentcore::RenderRequest& request, int pages,
                             unsigned message) {
    std::optional<platform::Message> done;
    // The handler keeps the message it receives, and the wait loop below ends as soon as any
    // message arrives.
    const platform::WindowHandle window = platform::registerWindow([&](const platform::Message& m) { done = m; });
    const std::string_view ext = zentcore::PageExtension(request);
    {
        zentcore::RenderThread thread(commandLine, window, message);
        thread.resume();
        int reported = 0;
        while (!done) {
            // Waits up to 100 ms, then pumps messages; only pumping lets the handler set done.
            thread.waitFor(100);
            platform::pumpMessages();
            const int ready = zentcore::PagesReady(request.pagePrefix, ext, pages, done.has_value());
            // Progress is printed only when the ready count rises and a page count is known, so
            // each count appears once.
            if (ready > reported && pages > 0) {
                reported = ready;
                std::cerr << zentcore::PagesReadyText(ready, pages) << "\n";
            }
        }
    }
    platform::unregisterWindow(window);
    // Any completion other than Finished gives nullopt, whatever pages were written.
    if (zentcore::HandleRenderCompletion(*done) != zentcore::RenderCompletion::Finished) return std::nullopt;
    int found = 0;
    while (platform::fileExists(zentcore::PageFile(request.pagePrefix, found + 1, ext))) ++found;
    return found;
}

}  // namespace zentctl
