// The print system's option text of any bytes, and a printer description
// file of the same bytes, give a layout and defaults whose paper size is the
// default or one the job description has a code for.
#include "fuzz_support.h"
#include "job_options.h"

namespace {

constexpr int kLargestPaperCode = 43;

bool knownPaper(int code) { return code >= 1 && code <= kLargestPaperCode; }

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view input = fuzz::text(data, size);
    // The option text reaches the backend as a C string.
    const std::string options(input.substr(0, input.find('\0')));
    const zentro::PrinterDefaults defaults{0, true};
    const zentro::JobLayout layout = zentro::LayoutOf(options, defaults);
    fuzz::require(layout.paperSize == defaults.paperSize || knownPaper(layout.paperSize));

    if (const auto code = zentro::PaperSizeCode(input)) fuzz::require(knownPaper(*code));

    const zentro::PrinterDefaults read = zentro::ReadPrinterDefaults(fuzz::writeScratchFile("printer.ppd", input));
    fuzz::require(knownPaper(read.paperSize));
    return 0;
}
