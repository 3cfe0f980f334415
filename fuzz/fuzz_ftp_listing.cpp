// A remote listing of any bytes, MLSD or LIST, gives the same entries
// whether it arrives whole, in pieces, or line by line through the line
// parser; a stream bounded below the listing's size refuses the piece that
// crosses the bound and everything after it.
#include "fuzz_support.h"
#include "listing.h"

using zsync::ListingStream;
using zsync::RemoteEntry;

namespace {

std::vector<RemoteEntry> lineByLine(ListingStream::LineParser parse, std::string_view text) {
    std::vector<RemoteEntry> entries;
    while (!text.empty()) {
        const std::size_t end = std::min(text.find('\n'), text.size());
        std::string_view line = text.substr(0, end);
        text.remove_prefix(std::min(end + 1, text.size()));
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        if (line.empty()) continue;
        if (auto entry = parse(line)) entries.push_back(std::move(*entry));
    }
    return entries;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view input = fuzz::text(data, size);
    for (const ListingStream::LineParser parse : {&zsync::parseMlsdLine, &zsync::parseUnixListLine}) {
        ListingStream whole(parse, size);
        fuzz::require(whole.feed(input) && !whole.exceeded());
        const auto entries = whole.finish();
        fuzz::require(entries == lineByLine(parse, input));

        ListingStream cut(parse, size);
        for (const std::string_view piece : fuzz::pieces(input)) fuzz::require(cut.feed(piece));
        fuzz::require(cut.finish() == entries);

        const std::uint64_t bound = size / 2;
        ListingStream bounded(parse, bound);
        std::uint64_t fed = 0;
        for (const std::string_view piece : fuzz::pieces(input)) {
            fed += piece.size();
            fuzz::require(bounded.feed(piece) == (fed <= bound) && bounded.exceeded() == (fed > bound));
        }
    }
    (void)zsync::parseFtpTime(input);
    return 0;
}
