// zentctl render FILE.ps --pages N [--color 0|1] --format bmp|png|jpeg
// [--dpi N] --out PREFIX [--dry-run]: the client's preview (bmp) or image
// rendering of a PostScript file, page k written to PREFIX k.ext.
#include "commands.h"
#include "render_run.h"

#include <zcodec/utilities.h>
#include <zentcore/renderthread.h>
#include <zentcore/settings.h>
#include <zplatform/registry.h>
#include <zplatform/system.h>

#include <iostream>

namespace zentctl {

namespace {

// Parses the render command line into a zentcore::RenderRequest and runs the stored processor on
// it. cmdRender collects options and one positional file, then checks the required ones and ties
// the format to the request's use: bmp is Preview and takes no --dpi, while png and jpeg are Image
// with a dpi defaulting to EmailDpi(). BuildRenderCommandLine turns the request into a command
// line. A dry run prints that line and stops; otherwise runRender runs it and gives the number of
// pages found, whose file names are printed. The status is 1 unless every requested page came out.
std::optional<int> wholeNumber(const std::string& option, const std::string& value, int& status) {
    const auto n = encdec::ParseInt(value);
    // The value must equal its trimmed form, so " 3" is refused whatever ParseInt makes of it;
    // "-1" is refused as negative.
    if (!n || encdec::Trim(value) != value || *n < 0) {
        // status carries usageError's result back to the caller, which the empty optional cannot.
        status = usageError(FillArgs(Translate("Zentctl", "'%1' needs a whole number, not '%2'"), {option, value}));
        return std::nullopt;
    }
    return *n;
}

}  // namespace

int cmdRender(const Args& args) {
    zentcore::RenderRequest request;
    std::optional<int> pages, dpi;
    std::string format;
    bool dryRun = false, haveOut = false;
    std::vector<std::string> positional;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        // The only option without a value. It is tested before the "--" check so it does not take
        // the next argument.
        if (a == "--dry-run") {
            dryRun = true;
            continue;
        }
        // Anything not starting with "--" is positional, "-x" included.
        if (a.rfind("--", 0) != 0) {
            positional.push_back(a);
            continue;
        }
        // The next argument is taken as the value whatever it looks like, so "--out --dry-run"
        // makes "--dry-run" the prefix.
        if (i + 1 == args.size())
            return usageError(FillArgs(Translate("Zentctl", "'%1': %2 needs a value"), {"render", a}));
        const std::string& value = args[++i];
        int status = 0;
        if (a == "--pages") {
            if (!(pages = wholeNumber(a, value, status))) return status;
        } else if (a == "--dpi") {
            if (!(dpi = wholeNumber(a, value, status))) return status;
            // Zero passes wholeNumber, so it is refused here.
            if (*dpi == 0) return usageError(Translate("Zentctl", "'--dpi' must be above 0"));
        } else if (a == "--color") {
            if (value != "0" && value != "1")
                return usageError(FillArgs(Translate("Zentctl", "'--color' is 0 or 1, not '%1'"), {value}));
            // Without --color, request.colour keeps its default.
            request.colour = value == "1";
        } else if (a == "--format") {
            // Checked only after the loop; like every option here, a repeated --format means the
            // last one wins.
            format = value;
        } else if (a == "--out") {
            request.pagePrefix = value;
            haveOut = true;
        } else {
            return usageError(FillArgs(Translate("Zentctl", "'%1': unknown option %2"), {"render", a}));
        }
    }
    if (positional.size() != 1) return usageError(Translate("Zentctl", "'render' needs one PostScript file"));
    if (!pages) return usageError(FillArgs(Translate("Zentctl", "'%1' needs --pages N"), {"render"}));
    // haveOut alone would pass "--out ''", so an empty prefix is refused as well.
    if (!haveOut || request.pagePrefix.empty()) return usageError(Translate("Zentctl", "'render' needs --out PREFIX"));
    request.pages = *pages;
    if (format == "bmp") {
        request.use = zentcore::RenderUse::Preview;
        if (dpi)
            return usageError(Translate("Zentctl", "'--dpi' does not apply to bmp: the preview renders at 120 dpi"));
    } else if (format == "png" || format == "jpeg") {
        request.use = zentcore::RenderUse::Image;
        request.format = format == "png" ? zentcore::ImageFormat::Png : zentcore::ImageFormat::Jpeg;
        // For example "--format png" without --dpi renders at EmailDpi().
        request.dpi = dpi ? *dpi : zentcore::EmailDpi();
    } else {
        return usageError(Translate("Zentctl", "'--format' is bmp, png or jpeg"));
    }
    request.input = positional[0];
    // A dry run only prints the command line, so the input file need not exist.
    if (!dryRun && !platform::fileExists(request.input)) {
        printError(FillArgs(Translate("Zentctl", "no file %1"), {request.input}));
        return 1;
    }
    const auto processor = storedProcessor();
    if (!processor) return 1;
    request.processor = *processor;
    // A dry run changes nothing, not even the stored templates.
    const std::string line =
        zentcore::BuildRenderCommandLine(request, !dryRun && platform::hiveWritable(platform::Hive::LocalMachine));
    if (dryRun) {
        std::cout << line << "\n";
        return 0;
    }
    const auto found = runRender(line, request, *pages, zentcore::kPreviewReadyMessage);
    if (!found) return 1;
    // Pages are numbered from 1, so finding 3 lists the files for pages 1 to 3.
    for (int k = 1; k <= *found; ++k)
        std::cout << zentcore::PageFile(request.pagePrefix, k, zentcore::PageExtension(request)) << "\n";
    // A short run still lists what was made, then fails; for example --pages 5 with 3 found gives
    // "3 of 5 pages" and 1.
    if (*found < *pages) {
        printError(FillArgs(Translate("Zentctl", "the processor produced %1 of %n pages", nullptr, *pages),
                            {std::to_string(*found)}));
        return 1;
    }
    return 0;
}

}  // namespace zentctl
