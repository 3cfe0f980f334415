// Which HTML files an export writes, and what each holds.
#include <zentcore/htmlexport.h>

#include <zentcore/application.h>
#include <zentcore/settings.h>
#include <zplatform/prompter.h>
#include <zplatform/registry.h>
#include <zplatform/system.h>
#include <zplatform/translate.h>

namespace zentcore {

// Example: "/out/doc1.html" gives dir "/out/", base "doc", ext "html"; "report" gives dir "", base
// "report", ext "htm". A trailing '1' is dropped so that choosing the first page of a
// page-per-image export gives back its base, as those pages are named base + k.
HtmlTarget SplitHtmlTarget(std::string_view target) {
    HtmlTarget t;
    const auto slash = target.find_last_of('/');
    const std::size_t nameAt = slash == std::string_view::npos ? 0 : slash + 1;
    t.dir = std::string(target.substr(0, nameAt));
    const std::string_view name = target.substr(nameAt);
    const auto dot = name.find_last_of('.');
    t.base = std::string(name.substr(0, dot));
    if (dot != std::string_view::npos) t.ext = std::string(name.substr(dot + 1));
    if (t.ext.empty()) t.ext = "htm";
    if (t.base.size() >= 2 && t.base.back() == '1') t.base.pop_back();
    return t;
}

// Any stored value other than 1 or 2, zero and negatives included, means a page per image.
HtmlDisposition HtmlDispositionFromSetting(long value) {
    if (value == 1) return HtmlDisposition::Frames;
    if (value == 2) return HtmlDisposition::OnePage;
    return HtmlDisposition::PagePerImage;
}

// No key, or no value under it, also falls back to a page per image.
HtmlDisposition StoredHtmlDisposition() {
    if (const auto key = platform::RegKey::openReadOnly(platform::Hive::LocalMachine, kClientKey))
        if (const auto n = key->readDword("HtmlDisposition")) return HtmlDispositionFromSetting(long(*n));
    return HtmlDisposition::PagePerImage;
}

namespace {

constexpr std::string_view kQ = "\"";
constexpr std::string_view kSmallArial = "\"font-family: Arial,Helvetica; font-size: 10pt;\"";

// A file name as a relative reference: anything but letters, digits and
// "-._~" is percent-encoded, so a '#', '?', blank or quote in a name neither
// cuts the link nor the attribute. Plain names stay as they are.
std::string relativeUrl(std::string_view name) {
    // Each byte is encoded on its own, so a two-byte UTF-8 letter becomes two %XX groups; a blank
    // gives "%20" and '#' gives "%23".
    static const char hex[] = "0123456789ABCDEF";
    std::string out;
    for (unsigned char c : name) {
        const bool plain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' ||
                           c == '.' || c == '_' || c == '~';
        if (plain) {
            out += char(c);
        } else {
            out += '%';
            out += hex[c >> 4];
            out += hex[c & 15];
        }
    }
    return out;
}

// The link is relative, so it resolves beside the HTML file that holds it: base "doc" and page 3
// give "doc3.png".
std::string image(const HtmlTarget& t, int k) { return relativeUrl(t.base + std::to_string(k) + ".png"); }

}  // namespace

std::optional<std::string> ProduceHtmlExport(const HtmlTarget& t, int pages, HtmlDisposition disposition,
                                             std::string_view docName, const HtmlFileSink& sink) {
    const std::string mainFile = t.dir + t.base + "." + t.ext;
    switch (disposition) {
    case HtmlDisposition::Frames: {
        // The frameset shows the first image in "imagewin"; the navigation file's links all target
        // that frame, so choosing a page changes only the image.
        HtmlDocument frames(docName, true);
        frames.AddLine("<Frame src=" + std::string(kQ) + image(t, 1) + std::string(kQ) +
                       " name=\"imagewin\"  MARGINWIDTH=0 MARGINHEIGHT=0>");
        frames.AddLine("<Frame src=\"" + relativeUrl(t.base + "_nav.htm") +
                       "\" name=\"navwin\" MARGINWIDTH=10 MARGINHEIGHT=4>");
        HtmlDocument nav(docName, false);
        nav.AddLine("<DIV style=" + std::string(kSmallArial) + ">Page ");
        for (int k = 1; k <= pages; ++k) {
            if (k > 1) nav.AddLine("<b>|</b>");
            nav.AddLine("<b><a href=\"" + image(t, k) + "\" target=\"imagewin\">" + std::to_string(k) + "</a></b>");
        }
        nav.AddLine("</DIV>");
        // The frameset is written first; if it fails the navigation file is not tried, and either
        // failure gives nothing.
        if (!sink({mainFile, frames.Finish()}) || !sink({t.dir + t.base + "_nav.htm", nav.Finish()}))
            return std::nullopt;
        return mainFile;
    }
    case HtmlDisposition::OnePage: {
        HtmlDocument all(docName, false);
        for (int k = 1; k <= pages; ++k) all.AddLine("<img src=\"" + image(t, k) + "\"><P></P>");
        if (!sink({mainFile, all.Finish()})) return std::nullopt;
        return mainFile;
    }
    case HtmlDisposition::PagePerImage:
        // One page at a time: each holds links to all, so the export as a
        // whole grows with the square of the pages, its memory only with them.
        for (int k = 1; k <= pages; ++k) {
            HtmlDocument page(docName, false);
            // Each page file links to the HTML files of the others, base + j + ext, and shows its
            // own number in bold without a link.
            page.AddLine("<img src=\"" + image(t, k) + "\"><P style=" + std::string(kSmallArial) + ">Page ");
            for (int j = 1; j <= pages; ++j) {
                if (j > 1) page.AddLine("<b>|</b>");
                if (j == k)
                    page.AddLine("<b>" + std::to_string(j) + "</b>");
                else
                    page.AddLine("<b><a href=\"" + relativeUrl(t.base + std::to_string(j) + "." + t.ext) + "\">" +
                                 std::to_string(j) + "</a></b>");
            }
            page.AddLine("</P>");
            // A failing sink stops at that page; files already handed on stay.
            if (!sink({t.dir + t.base + std::to_string(k) + "." + t.ext, page.Finish()})) return std::nullopt;
        }
        // With no pages nothing is written and the result is an empty string, not nothing.
        return pages >= 1 ? t.dir + t.base + "1." + t.ext : std::string();
    }
    // Reached only for a disposition outside the three named values.
    return std::string();
}

HtmlExportPlan PlanHtmlExport(const HtmlTarget& t, int pages, HtmlDisposition disposition, std::string_view docName) {
    HtmlExportPlan plan;
    // This sink never fails, so ProduceHtmlExport always returns a value here; plan.files gets the
    // files in the order they would be written.
    plan.open = *ProduceHtmlExport(t, pages, disposition, docName, [&](HtmlExportFile file) {
        plan.files.push_back(std::move(file));
        return true;
    });
    return plan;
}

std::optional<std::string> WriteHtmlExport(const HtmlTarget& t, int pages, HtmlDisposition disposition,
                                           std::string_view docName) {
    const auto open = ProduceHtmlExport(t, pages, disposition, docName, [](const HtmlExportFile& file) {
        return platform::writeFileAtomically(file.path, file.contents);
    });
    // One warning, whichever file failed; the caller gets nothing back.
    if (!open) platform::prompter().warn(kApplicationTitle, platform::Translate("Messages", kHtmlWriteFailedMessage));
    return open;
}

}  // namespace zentcore
