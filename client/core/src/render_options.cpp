// The processor's option templates: built in, stored, and their placeholders.
#include <zentcore/render.h>

#include <zentcore/settings.h>
#include <zplatform/registry.h>
#include <zplatform/translate.h>

namespace zentcore {

// JPEG gets jpeg or jpeggray; every other format falls to the PNG devices, so a new format would
// render as PNG until it is added here.
std::string_view ImageDevice(ImageFormat format, bool colour) {
    if (format == ImageFormat::Jpeg) return colour ? "jpeg" : "jpeggray";
    return colour ? "png16m" : "pnggray";
}

std::string_view ImageExtension(ImageFormat format) { return format == ImageFormat::Jpeg ? ".jpg" : ".png"; }

// This template is used when no stored one has text. A preview template names its bmp device and a
// 120 resolution outright; other uses keep the %device% and %resolution% placeholders for
// ReplaceRenderPlaceholders to fill. The spaces around each piece keep the options apart whatever
// comes before or after them.
std::string BuiltInOptionTemplate(bool colour, RenderUse use) {
    const bool preview = use == RenderUse::Preview;
    std::string t = "-dNOPAUSE -dBATCH -sDEVICE=";
    t += preview ? (colour ? "bmp16m" : "bmpgray") : "%device%";
    t += " -dDOINTERPOLATE ";
    if (colour) t += " -dCOLORSCREEN ";
    t += preview ? " -r120 " : " -r%resolution% ";
    t += " -dTextAlphaBits=4 -dGraphicsAlphaBits=2 ";
    return t;
}

std::string_view OptionTemplateValueName(bool colour, RenderUse use) {
    if (use == RenderUse::Preview) return colour ? "PSViewParam" : "PSViewParamBW";
    return colour ? "PSEmailParam" : "PSEmailParaBW";
}

// Appends the stored template for this colour and use, with a leading space, or the built-in one
// when the value is missing or empty. Only a value that does not exist at all is written back, and
// only when mayWriteMachine allows it. An existing but empty value is left as it is and keeps
// giving the built-in text.
void AppendOptionTemplate(std::string& commandLine, bool colour, RenderUse use, bool mayWriteMachine) {
    const std::string_view name = OptionTemplateValueName(colour, use);
    bool exists = false;
    std::string text;
    if (const auto key = platform::RegKey::openReadOnly(platform::Hive::LocalMachine, kClientKey)) {
        exists = key->valueExists(name);
        text = key->readString(name);
    }
    if (text.empty()) text = BuiltInOptionTemplate(colour, use);
    commandLine += ' ';
    commandLine += text;
    if (!exists && mayWriteMachine) {
        if (auto key = platform::RegKey::openOrCreate(platform::Hive::LocalMachine, kClientKey))
            key->writeString(name, text);
    }
}

namespace {

// A positive machine dword up to most, or the fallback.
int machineNumber(std::string_view name, int fallback, int most) {
    // A missing, unreadable or out-of-range value gives the fallback. For example, PSTimeLimit
    // stored as 0 or as 90000 (above 24 * 3600) yields kDefaultProcessorSeconds.
    if (const auto key = platform::RegKey::openReadOnly(platform::Hive::LocalMachine, kClientKey))
        if (const auto n = key->readDword(name); n && *n > 0 && *n <= std::uint32_t(most)) return int(*n);
    return fallback;
}

int machineDpi(std::string_view name, int fallback) { return machineNumber(name, fallback, 10000); }

// The search resumes after the inserted text, so a replacement that itself contains the searched
// text is not replaced again.
void replaceAll(std::string& text, std::string_view what, std::string_view with) {
    for (std::size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + with.size()))
        text.replace(at, what.size(), with);
}

}  // namespace

int EmailDpi() { return machineDpi("PSEmailDpi", 120); }
int HtmlDpi() { return machineDpi("PSHtmlDpi", 72); }

ProcessorLimits StoredProcessorLimits() {
    return {machineNumber("PSMemoryLimit", kDefaultProcessorMemoryMiB, 1 << 20),
            machineNumber("PSTimeLimit", kDefaultProcessorSeconds, 24 * 3600)};
}

// Converts MiB to bytes in 64 bits: 512 MiB becomes 536870912 bytes, and the largest allowed
// value, 1 << 20 MiB, does not overflow.
platform::ChildLimits ProcessorLimits::child() const {
    return {std::uint64_t(memoryMiB) << 20, std::uint64_t(seconds), kProcessorFileLimit};
}

std::string ProcessorLimits::outOfMemoryText() const {
    return platform::FillArgs(platform::Translate("Render",
                                                  "The PostScript processor needed more than the %1 MiB of "
                                                  "memory one rendering may use (PSMemoryLimit) and was "
                                                  "stopped: only the pages it finished are there."),
                              {std::to_string(memoryMiB)});
}

std::string ProcessorLimits::outOfTimeText() const {
    return platform::FillArgs(platform::Translate("Render",
                                                  "The PostScript processor worked for more than the %1 "
                                                  "seconds of processor time one rendering may use "
                                                  "(PSTimeLimit) and was stopped: only the pages it finished "
                                                  "are there."),
                              {std::to_string(seconds)});
}

// Each occurrence of both placeholders is filled; a template without them comes back unchanged.
std::string ReplaceRenderPlaceholders(std::string_view options, std::string_view device, int dpi) {
    std::string out(options);
    replaceAll(out, "%device%", device);
    replaceAll(out, "%resolution%", std::to_string(dpi));
    return out;
}

}  // namespace zentcore
