// The page count of PostScript of any bytes does not depend on how the data
// is cut and is never negative.
#include "dsc_pages.h"
#include "fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view input = fuzz::text(data, size);
    zentro::DscPageCounter whole;
    whole.feed(input);
    fuzz::require(whole.pages() >= 0);

    zentro::DscPageCounter cut;
    for (const std::string_view piece : fuzz::pieces(input)) {
        cut.feed(piece);
        (void)cut.pages();  // asked mid-line too: a partial last line is read then
    }
    fuzz::require(cut.pages() == whole.pages());

    zentro::DscPageCounter byteByByte;
    for (const char c : input) byteByByte.feed(std::string_view(&c, 1));
    fuzz::require(byteByByte.pages() == whole.pages());
    return 0;
}
