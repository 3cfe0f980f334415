// zentctl export-html FILE.ps TARGET.htm --pages N [--color 0|1]
// [--disposition 0|1|2] [--doc NAME]: the wizard's HTML export without a
// window; prints the file the client would open.
#include "commands.h"
#include "render_run.h"

#include <zcodec/utilities.h>
#include <zentcore/htmlexport.h>
#include <zentcore/renderthread.h>
#include <zentcore/settings.h>
#include <zplatform/registry.h>
#include <zplatform/system.h>

#include <algorithm>
#include <filesystem>
#include <iostream>

namespace zentctl {

// Reads options and the two positional arguments in any order, validates them, and renders the
// PostScript pages to PNG with the stored processor. It then writes the HTML export and prints the
// file to open. The result is 0 on success, 1 on a run failure, or the value of usageError.
int cmdExportHtml(const Args& args) {
    bool colour = true;
    std::optional<long> pages, disposition;
    std::optional<std::string> docName;
    std::vector<std::string> positional;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        // Anything not starting with "--" is positional. Every option takes a value, so an option
        // as the last argument is a usage error.
        if (a.rfind("--", 0) != 0) {
            positional.push_back(a);
            continue;
        }
        if (i + 1 == args.size())
            return usageError(FillArgs(Translate("Zentctl", "'%1': %2 needs a value"), {"export-html", a}));
        const std::string& value = args[++i];
        if (a == "--doc") {
            docName = value;
            continue;
        }
        // Numeric values must parse, carry no surrounding whitespace and not be negative. For
        // example, " 3" is rejected because trimming changes it.
        const auto n = encdec::ParseInt(value);
        if (!n || encdec::Trim(value) != value || *n < 0)
            return usageError(FillArgs(Translate("Zentctl", "'%1' needs a whole number, not '%2'"), {a, value}));
        if (a == "--pages") {
            pages = *n;
        } else if (a == "--color") {
            if (*n > 1) return usageError(Translate("Zentctl", "'--color' is 0 or 1"));
            colour = *n == 1;
        } else if (a == "--disposition") {
            if (*n > 2) return usageError(Translate("Zentctl", "'--disposition' is 0, 1 or 2"));
            disposition = *n;
        } else {
            return usageError(FillArgs(Translate("Zentctl", "'%1': unknown option %2"), {"export-html", a}));
        }
    }
    if (positional.size() != 2)
        return usageError(Translate("Zentctl", "'export-html' needs a PostScript file and a target file"));
    // --pages is required. A value of 0 passes here but ends the run after rendering, at the
    // no-images check.
    if (!pages) return usageError(FillArgs(Translate("Zentctl", "'%1' needs --pages N"), {"export-html"}));
    const std::string& input = positional[0];
    const std::string& targetFile = positional[1];
    if (!platform::fileExists(input)) {
        printError(FillArgs(Translate("Zentctl", "no file %1"), {input}));
        return 1;
    }
    // The target is split into a directory and a page prefix. A bare file name gives an empty
    // directory, which is not checked.
    const zentcore::HtmlTarget target = zentcore::SplitHtmlTarget(targetFile);
    if (!target.dir.empty() && !platform::directoryExists(target.dir)) {
        printError(FillArgs(Translate("Zentctl", "no directory %1"), {target.dir}));
        return 1;
    }
    const auto processor = storedProcessor();
    if (!processor) return 1;

    zentcore::RenderRequest request;
    request.processor = *processor;
    request.colour = colour;
    request.use = zentcore::RenderUse::Image;
    request.format = zentcore::ImageFormat::Png;
    request.dpi = zentcore::HtmlDpi();
    request.pagePrefix = target.pagePrefix();
    request.input = input;
    request.pages = int(*pages);
    // The command line depends on whether the LocalMachine hive is writable.
    const std::string line = zentcore::BuildRenderCommandLine(request, platform::hiveWritable(platform::Hive::LocalMachine));
    // An empty result from runRender ends the command with 1. Otherwise the result is the page
    // count compared below.
    const auto found = runRender(line, request, int(*pages), zentcore::kHtmlReadyMessage);
    if (!found) return 1;
    if (*found == 0 || *pages == 0) {
        printError(Translate("Messages", zentcore::kNoImagesToExportMessage));
        return 1;
    }

    // The pages the processor made, never the number the document claims.
    const auto open = zentcore::WriteHtmlExport(
        target, std::min(*found, int(*pages)),
        disposition ? zentcore::HtmlDispositionFromSetting(*disposition) : zentcore::StoredHtmlDisposition(),
        docName ? *docName : std::filesystem::path(input).filename().string());
    // An empty optional means the export failed. An empty string means there is nothing to open,
    // so nothing is printed. For example, with --pages 5 and 3 pages found, 3 pages are written.
    if (!open) return 1;
    if (!open->empty()) std::cout << *open << "\n";
    return 0;
}

}  // namespace zentctl
