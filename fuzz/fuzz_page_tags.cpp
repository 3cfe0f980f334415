// A page template of any bytes gives the same page whole or fed in pieces;
// every tag handed over runs from "<#" to ">", and with every tag kept the
// page is the template. The same bytes as a document's or printer's name are
// escaped in the page, and the printer's link in the list picks that name.
#include "fuzz_support.h"

#include <orlo/urltext.h>
#include <zentcore/htmlpage.h>

using zentcore::PageTag;

namespace {

bool escaped(const std::string& html) { return html.find_first_of("<>\"'") == std::string::npos; }

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view input = fuzz::text(data, size);
    const std::string name(input);
    zentcore::TQueuedJob job;
    job.DocName = name;
    job.Pages = 3;
    encdec::TPrinterData printer;
    printer.PrinterName = name;
    const std::vector<zentcore::PrinterListEntry> list{{name, printer}};
    const zentcore::HtmlPageData page{"/opt/zentrope/data", &job, &printer, &list, false};

    const std::string whole = zentcore::ProduceHtmlPage(input, page);
    zentcore::PageProducer producer([&page](const PageTag& tag) -> std::optional<std::string> {
        fuzz::require(tag.Source.starts_with("<#") && tag.Source.ends_with(">") &&
                      tag.Source.size() <= zentcore::PageProducer::MaxTagLength);
        return zentcore::HtmlPageTag(tag, page);
    });
    std::string cut;
    for (const std::string_view piece : fuzz::pieces(input)) producer.Feed(piece, cut);
    producer.Finish(cut);
    fuzz::require(cut == whole);
    fuzz::require(zentcore::PageProducer::Content(input, [](const PageTag&) { return std::nullopt; }) == input);

    fuzz::require(escaped(zentcore::ProduceHtmlPage("<#docinfo DocName>", page)));
    fuzz::require(escaped(zentcore::ProduceHtmlPage("<#prinfo PrinterName>", page)));
    const std::string links = zentcore::ProduceHtmlPage("<#prlist prlist>", page);
    const std::size_t href = links.find("href=\"") + 6;
    const std::string target = links.substr(href, links.find('"', href) - href);
    const auto picked = zentcore::InterceptPageLink("file:///opt/zentrope/data/" + target);
    fuzz::require(picked.Action == zentcore::PageLinkAction::PickPrinter && picked.PickedPrinter == name);
    return 0;
}
