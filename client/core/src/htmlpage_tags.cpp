// The "docinfo", "prinfo" and "prlist" tags of the page templates.
#include <zentcore/htmlpage.h>
#include <zentcore/jobfiles.h>

#include <orlo/urltext.h>
#include <zplatform/translate.h>

#include <charconv>
#include <string_view>

namespace zentcore {

namespace {

using encdec::TPrinterData;

// What a tag gives becomes part of its page, which comes in the user's
// language (a translated copy of the template): its words do too.
std::string yesNo(bool value) {
    // Translated on each call, so the answer follows the language in use at that moment.
    return value ? platform::Translate("PageTags", "Yes") : platform::Translate("PageTags", "No");
}

// Hundredths of a millimetre as millimetres with two decimals, with a point
// whatever the locale.
std::string millimetres(std::int32_t hundredths) {
    // Example: 2100 gives "21.00" and -150 gives "-1.50"; to_chars ignores the locale, and a
    // conversion error gives an empty string.
    char buffer[32];
    const auto [end, error] =
        std::to_chars(buffer, buffer + sizeof buffer, hundredths * 0.01, std::chars_format::fixed, 2);
    return error == std::errc() ? std::string(buffer, end) : std::string();
}

std::string appPath(const HtmlPageData& data) {
    // "/opt/app" gains a slash while "/opt/app/" stays as it is, so the result ends in '/' unless
    // it is empty.
    return data.AppPath.empty() || data.AppPath.back() == '/' ? data.AppPath : data.AppPath + "/";
}

// A parameter and the raw text it stands for.
template <class Source>
struct Field {
    // Matched exactly against a parameter name; value is a plain function pointer, which the
    // captureless lambdas below convert to.
    std::string_view name;
    std::string (*value)(const Source&);
};

// Values are raw text here and lastField escapes them; sizes go through FormatByteSize and paper
// sizes through PaperSizeName.
const Field<TQueuedJob> docInfoFields[] = {
    {"SessionId", [](const TQueuedJob& j) { return std::to_string(j.SessionId); }},
    {"Printer", [](const TQueuedJob& j) { return j.Printer; }},
    {"Server", [](const TQueuedJob& j) { return j.Server; }},
    {"FileName", [](const TQueuedJob& j) { return j.BaseName; }},
    {"DocName", [](const TQueuedJob& j) { return j.DocName; }},
    {"CreDate", [](const TQueuedJob& j) { return j.Submited; }},
    {"UserName", [](const TQueuedJob& j) { return j.UserName; }},
    {"Orientation", [](const TQueuedJob& j) { return j.Orientation; }},
    {"PaperSize", [](const TQueuedJob& j) { return PaperSizeName(j.Papersize); }},
    {"Pages", [](const TQueuedJob& j) { return std::to_string(j.Pages); }},
    {"Copies", [](const TQueuedJob& j) { return std::to_string(j.Copies); }},
    {"MediaType", [](const TQueuedJob& j) { return std::to_string(j.MediaType); }},
    {"szUncompressed", [](const TQueuedJob& j) { return FormatByteSize(j.DataSize); }},
    {"szCompressed", [](const TQueuedJob& j) { return FormatByteSize(j.PackedSize); }},
};

// Yes/No values come in the user's language; AttAddr joins both address lines with a blank, so two
// empty lines give a single blank.
const Field<TPrinterData> printerInfoFields[] = {
    {"Available", [](const TPrinterData& p) { return yesNo(p.Available); }},
    {"PrColor", [](const TPrinterData& p) { return yesNo(p.Color); }},
    {"XRes", [](const TPrinterData& p) { return std::to_string(p.XRes); }},
    {"YRes", [](const TPrinterData& p) { return std::to_string(p.YRes); }},
    {"MaxPages", [](const TPrinterData& p) { return std::to_string(p.MaxPages); }},
    {"PrPage", [](const TPrinterData& p) { return PaperSizeName(p.PrPage); }},
    {"PrinterName", [](const TPrinterData& p) { return p.PrinterName; }},
    {"Comments", [](const TPrinterData& p) { return p.Comments; }},
    {"PrModel", [](const TPrinterData& p) { return p.PrModel; }},
    {"PrLocation", [](const TPrinterData& p) { return p.PrLocation; }},
    {"AttName", [](const TPrinterData& p) { return p.AttName; }},
    {"AttPhone", [](const TPrinterData& p) { return p.AttPhone; }},
    {"AttEmail", [](const TPrinterData& p) { return p.AttEmail; }},
    {"AttAddr", [](const TPrinterData& p) { return p.AttAddr1 + " " + p.AttAddr2; }},
    {"CxMM", [](const TPrinterData& p) { return millimetres(p.Margins.PaperWidth); }},
    {"CyMM", [](const TPrinterData& p) { return millimetres(p.Margins.PaperHeight); }},
    {"MarginLeftMM", [](const TPrinterData& p) { return millimetres(p.Margins.Margin.Left); }},
    {"MarginRightMM", [](const TPrinterData& p) { return millimetres(p.Margins.Margin.Right); }},
    {"MarginTopMM", [](const TPrinterData& p) { return millimetres(p.Margins.Margin.Top); }},
    {"MarginBottomMM", [](const TPrinterData& p) { return millimetres(p.Margins.Margin.Bottom); }},
};

// The escaped value of the last parameter that names AppPath or a field;
// fields give nothing without a source.
template <class Source, std::size_t N>
std::string lastField(const PageTag& tag, const Field<Source> (&fields)[N], const Source* source,
                      const HtmlPageData& data) {
    // Each parameter without a value is looked at in order and a later match overwrites an earlier
    // one: params "Printer DocName" give the document name. Unknown names leave the text alone.
    std::string text;
    for (const PageTagParam& param : tag.Params) {
        if (param.HasValue) continue;
        if (param.Name == "AppPath") {
            text = HtmlEscape(appPath(data));
            continue;
        }
        for (const Field<Source>& field : fields)
            if (param.Name == field.name) text = source ? HtmlEscape(field.value(*source)) : std::string();
    }
    return text;
}

// The printer's name, as a link that picks it unless names are read-only.
std::string printerName(const std::string& name, bool readOnly) {
    // In the link the name is URL-encoded after "#"; in the visible text it is HTML-escaped.
    if (readOnly) return HtmlEscape(name);
    return "<a href=\"pr_sel.cgi#" + orlo::UrlEncode(name) + "\">" + HtmlEscape(name) + "</a>";
}

std::string printerList(const std::vector<PrinterListEntry>& list, bool readOnly) {
    std::string html;
    // Items get no closing tag; an empty list gives an empty string.
    for (const PrinterListEntry& entry : list) html += "<li>" + printerName(entry.Name, readOnly) + "\n";
    return html;
}

std::string printerDetails(const TPrinterData& p) {
    std::string html = "<ul>\n";
    const auto item = [&html](const char* label, const std::string& value) {
        html += "<li>";
        // The labels are only marked for extraction where item is called; the lookup in the user's
        // language happens here.
        html += platform::Translate("PageTags", label);  // ours, as the template
        html += ' ';
        html += HtmlEscape(value);
    };
    item(ZT_TRANSLATE_NOOP("PageTags", "Available:"), yesNo(p.Available));
    item(ZT_TRANSLATE_NOOP("PageTags", "Color:"), yesNo(p.Color));
    item(ZT_TRANSLATE_NOOP("PageTags", "Resolution:"), std::to_string(p.XRes) + "x" + std::to_string(p.YRes));
    item(ZT_TRANSLATE_NOOP("PageTags", "Max. pages:"), std::to_string(p.MaxPages));
    item(ZT_TRANSLATE_NOOP("PageTags", "Paper size:"), PaperSizeName(p.PrPage));
    item(ZT_TRANSLATE_NOOP("PageTags", "Comments:"), p.Comments);
    item(ZT_TRANSLATE_NOOP("PageTags", "Model:"), p.PrModel);
    item(ZT_TRANSLATE_NOOP("PageTags", "Location:"), p.PrLocation);
    item(ZT_TRANSLATE_NOOP("PageTags", "Attendant's name:"), p.AttName);
    item(ZT_TRANSLATE_NOOP("PageTags", "Attendant's phone:"), p.AttPhone);
    item(ZT_TRANSLATE_NOOP("PageTags", "Attendant's email:"), p.AttEmail);
    item(ZT_TRANSLATE_NOOP("PageTags", "Paper dimensions(mm):"),
         millimetres(p.Margins.PaperWidth) + " x " + millimetres(p.Margins.PaperHeight));
    // The margins text starts with a blank of its own, so two blanks follow the label.
    item(ZT_TRANSLATE_NOOP("PageTags", "Margins(mm):"),
         " " + platform::FillArgs(platform::Translate("PageTags", "left=%1 right=%2 top=%3 bottom=%4"),
                                  {millimetres(p.Margins.Margin.Left), millimetres(p.Margins.Margin.Right),
                                   millimetres(p.Margins.Margin.Top), millimetres(p.Margins.Margin.Bottom)}));
    html += "</ul>\n";
    return html;
}

std::string printerDetailsList(const std::vector<PrinterListEntry>& list, bool readOnly) {
    std::string html;
    for (const PrinterListEntry& entry : list) {
        html += "<P><b>" + printerName(entry.Name, readOnly) + "</b>\n";
        // An entry without printer data gets only its bold name.
        if (entry.Data) html += printerDetails(*entry.Data);
    }
    return html;
}

std::string printerListTag(const PageTag& tag, const HtmlPageData& data) {
    std::string text;
    // Same rule as lastField: the last known parameter wins, and a missing list overwrites with an
    // empty string.
    for (const PageTagParam& param : tag.Params) {
        if (param.HasValue) continue;
        if (param.Name == "AppPath")
            text = HtmlEscape(appPath(data));
        else if (param.Name == "prlist")
            text = data.PrinterList ? printerList(*data.PrinterList, data.AddrReadOnly) : std::string();
        else if (param.Name == "prxinfo")
            text = data.PrinterList ? printerDetailsList(*data.PrinterList, data.AddrReadOnly) : std::string();
    }
    return text;
}

}  // namespace

std::string HtmlPageTag(const PageTag& tag, const HtmlPageData& data) {
    // docinfo reads data.Job and prinfo data.Printer, either of which may be null; any other tag
    // name gives an empty string.
    if (tag.Name == "docinfo") return lastField(tag, docInfoFields, data.Job, data);
    if (tag.Name == "prinfo") return lastField(tag, printerInfoFields, data.Printer, data);
    if (tag.Name == "prlist") return printerListTag(tag, data);
    return {};
}

}  // namespace zentcore
