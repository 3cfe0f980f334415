// Rendering PostScript into page images with the external processor: where
// the processor is, the option templates, the command lines and the page
// files they produce.
#pragma once

#include <zplatform/childprocess.h>
#include <zplatform/translate.h>

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace zentcore {

inline constexpr std::string_view kRegistryFailedMessage = ZT_TRANSLATE_NOOP("Messages", "Registry operations failed!");
inline constexpr std::string_view kRegistrySaveFailedMessage =
    ZT_TRANSLATE_NOOP("Messages", "Registry save operations failed!");
inline constexpr std::string_view kAdminToSaveMessage =
    ZT_TRANSLATE_NOOP("Messages", "You must login as Administrator in order to be able to save your answer.");
inline constexpr std::string_view kTempPathFailedMessage = ZT_TRANSLATE_NOOP("Messages", "GetTempPath() failed!");
inline constexpr std::string_view kWaitFailedMessage = ZT_TRANSLATE_NOOP("Messages", "Wait failed!");

// Preview writes BMP at a fixed resolution; images (e-mail, HTML) take a
// device and a resolution through the template's placeholders.
enum class RenderUse { Preview, Image };
enum class ImageFormat { Png, Jpeg };

std::string_view ImageDevice(ImageFormat format, bool colour);   // png16m, pnggray, jpeg, jpeggray
std::string_view ImageExtension(ImageFormat format);             // ".png", ".jpg"
inline constexpr std::string_view kPreviewExtension = ".bmp";

// The built-in option template, blanks exactly as the processor has always
// been given them.
std::string BuiltInOptionTemplate(bool colour, RenderUse use);
// The machine value holding the template: PSViewParam, PSViewParamBW,
// PSEmailParam or PSEmailParaBW.
std::string_view OptionTemplateValueName(bool colour, RenderUse use);
// Appends a blank and the stored template (the built-in one when the value is
// missing or empty). A missing value gets the built-in template stored when
// mayWriteMachine, so an administrator can edit it; write errors are ignored.
void AppendOptionTemplate(std::string& commandLine, bool colour, RenderUse use, bool mayWriteMachine);
// Every "%device%" and "%resolution%" (case-sensitive) replaced.
std::string ReplaceRenderPlaceholders(std::string_view options, std::string_view device, int dpi);

// The machine settings PSEmailDpi (120) and PSHtmlDpi (72): the default
// when the value is missing, not a number, or not a usable resolution.
int EmailDpi();
int HtmlDpi();

struct RenderRequest {
    std::string processor;   // the processor's path, not quoted
    bool colour = true;
    RenderUse use = RenderUse::Preview;
    ImageFormat format = ImageFormat::Png;   // images only
    int dpi = 120;                           // images only
    std::string pagePrefix;                  // page k goes to pagePrefix + k + extension
    std::string input;                       // the PostScript file
    int pages = 0;                           // the job's pages: no page past them is written
    // Only pages firstPage..pages of the document, written as pages 1, 2, ...
    // of pagePrefix (rendering a few pages again); 0 or 1: from the start.
    int firstPage = 0;
    // Preview: device pixels per pixel of the screen it is for; above 1 the
    // template's resolution is multiplied by it, so a page at "1:1" is as
    // large as ever and as sharp as the screen.
    double pixelRatio = 1;
};
// A rendering never writes more pages than this, whatever the job claims.
inline constexpr int kMaxRenderPages = 10000;
// What the processor may use of the machine in one rendering; past these it
// is stopped and the pages it finished are what there is. The machine
// dwords PSMemoryLimit (MiB of address space) and PSTimeLimit (seconds of
// processor time) change the first two.
inline constexpr int kDefaultProcessorMemoryMiB = 1024;
inline constexpr int kDefaultProcessorSeconds = 300;
// Any one page file: an A0 page at the preview's 120 dpi is 64 MiB.
inline constexpr std::uint64_t kProcessorFileLimit = std::uint64_t(128) << 20;
struct ProcessorLimits {
    int memoryMiB = kDefaultProcessorMemoryMiB;
    int seconds = kDefaultProcessorSeconds;
    platform::ChildLimits child() const;
    // What the user is told when the processor was stopped at one.
    std::string outOfMemoryText() const;
    std::string outOfTimeText() const;
};
ProcessorLimits StoredProcessorLimits();
std::string_view PageExtension(const RenderRequest& request);
// The one command line: processor, the safety options (-dSAFER, whatever
// the processor's own default, and -dLastPage with the job's pages, at most
// kMaxRenderPages; -dFirstPage for a range), then the described options, a
// resolution for the pixel ratio, -sOutputFile="prefix%d.ext" and "input".
// Every path is quoted so that splitting gives it back unchanged, and a '%'
// in the prefix is doubled so the processor writes it as it is.
std::string BuildRenderCommandLine(const RenderRequest& request, bool mayWriteMachine);
// " -rN" (or " -rXxY") with the last resolution the options set (the
// processor's 72 when none) multiplied by ratio and rounded; empty when the
// ratio is not above 1. Later options win, so appending it overrides.
std::string ScaledResolutionOption(std::string_view options, double ratio);

// The path of page `page` (from 1).
std::string PageFile(std::string_view prefix, int page, std::string_view extension);
// Deletes the page files 1, 2, ... up to the first that is missing; returns
// how many were deleted.
int DeletePageFiles(std::string_view prefix, std::string_view extension);
// Pages finished so far: the processor opens page k + 1 only after page k is
// complete, so while it runs the last file found is still being written.
int PagesReady(std::string_view prefix, std::string_view extension, int pages, bool processorEnded);
// "Page 3 of 12".
std::string PagesReadyText(int ready, int pages);

// The process's own directory for page images, "zentrope-pages-XXXXXX"
// (mode 0700) in the temporary directory: its name cannot be guessed, so
// nobody can take it beforehand or plant links where the processor writes.
// Made on first use and the same for the rest of the process (made anew
// should something remove it); removed when the process ends normally, and
// those of processes that did not are swept when one is made. nullopt
// (errno set) when it cannot be made.
std::optional<std::string> UserTempDirectory();
// UserTempDirectory() + "/" + baseName + "_"; nullopt after showing
// kTempPathFailedMessage.
std::optional<std::string> PreparePagePrefix(std::string_view baseName);

// Shows the processor locator; the chosen path, or nullopt when closed.
using ProcessorLocator = std::function<std::optional<std::string>()>;
// The PSProcessor path when it names an existing file; otherwise the
// locator's choice, stored as PSProcessor when mayWriteMachine (warnings
// otherwise and on a failed write; the path is used either way). nullopt
// when the action has to stop (after a message where one is due).
std::optional<std::string> ResolveProcessorPath(const ProcessorLocator& locate, bool mayWriteMachine);

// The processor's download page: "GS_download_address" of ztpclient.dat in
// the application directory, or the built-in page when that is empty or the
// file cannot be read.
std::string ProcessorDownloadAddress(const std::string& appDir);
inline constexpr std::string_view kDefaultProcessorDownloadAddress = "https://ghostscript.com/releases/gsdnld.html";
// The processor the locator proposes.
inline constexpr std::string_view kProposedProcessor = "/usr/bin/gs";

}  // namespace zentcore
