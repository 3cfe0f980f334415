// Display texts of the job list: paper size names and byte counts.
#include <zentcore/jobfiles.h>

#include <zplatform/translate.h>

#include <iterator>

namespace zentcore {

namespace {

// Codes 1 to 41, the platform's paper size constants, by their English
// names, which the page templates show; the lists show them translated.
constexpr const char* kPaperSizeNames[] = {
    ZT_TRANSLATE_NOOP("PaperSize", "Letter, 8 1/2 x 11'"),
    ZT_TRANSLATE_NOOP("PaperSize", "Letter Small, 8 1/2 x11'"),
    ZT_TRANSLATE_NOOP("PaperSize", "Tabloid, 11x17'"),
    ZT_TRANSLATE_NOOP("PaperSize", "Ledger, 17x11'"),
    ZT_TRANSLATE_NOOP("PaperSize", "Legal, 8 1/2 x14'"),
    ZT_TRANSLATE_NOOP("PaperSize", "Statement, 5 1/2 x8 1/2'"),
    ZT_TRANSLATE_NOOP("PaperSize", "Executive, 7 1/4 x10 1/2'"),
    ZT_TRANSLATE_NOOP("PaperSize", "A3, 297x420mm"),
    ZT_TRANSLATE_NOOP("PaperSize", "A4, 210x297mm"),
    ZT_TRANSLATE_NOOP("PaperSize", "A4 small, 210x297mm"),
    ZT_TRANSLATE_NOOP("PaperSize", "A5, 148x210mm"),
    ZT_TRANSLATE_NOOP("PaperSize", "B4, 250x354mm"),
    ZT_TRANSLATE_NOOP("PaperSize", "B5, 182x257mm"),
    ZT_TRANSLATE_NOOP("PaperSize", "Folio, 8 1/2 x13'"),
    ZT_TRANSLATE_NOOP("PaperSize", "Quarto, 215x275mm"),
    ZT_TRANSLATE_NOOP("PaperSize", "10x14'"),
    ZT_TRANSLATE_NOOP("PaperSize", "11x17'"),
    ZT_TRANSLATE_NOOP("PaperSize", "Note, 8 1/2 x11'"),
    ZT_TRANSLATE_NOOP("PaperSize", "#9 Envelope, 3 7/8 x8 7/8'"),
    ZT_TRANSLATE_NOOP("PaperSize", "#10 Envelope, 4 1/8 x9 1/2'"),
    ZT_TRANSLATE_NOOP("PaperSize", "#11 Envelope, 4 1/2 x10 3/8'"),
    ZT_TRANSLATE_NOOP("PaperSize", "#12 Envelope, 4 3/4 x11'"),
    ZT_TRANSLATE_NOOP("PaperSize", "#14 Envelope, 5x11 1/2'"),
    ZT_TRANSLATE_NOOP("PaperSize", "C Sheet, 17x22'"),
    ZT_TRANSLATE_NOOP("PaperSize", "D Sheet, 22x34'"),
    ZT_TRANSLATE_NOOP("PaperSize", "E Sheet, 34x44'"),
    ZT_TRANSLATE_NOOP("PaperSize", "DL Envelope, 110x220mm"),
    ZT_TRANSLATE_NOOP("PaperSize", "C5 Envelope, 162x229mm"),
    ZT_TRANSLATE_NOOP("PaperSize", "C3 Envelope,  324x458mm"),
    ZT_TRANSLATE_NOOP("PaperSize", "C4 Envelope,  229x324mm"),
    ZT_TRANSLATE_NOOP("PaperSize", "C6 Envelope,  114x162-millimeters"),
    ZT_TRANSLATE_NOOP("PaperSize", "C65 Envelope, 114x229mm"),
    ZT_TRANSLATE_NOOP("PaperSize", "B4 Envelope,  250x353mm"),
    ZT_TRANSLATE_NOOP("PaperSize", "B5 Envelope,  176x250mm"),
    ZT_TRANSLATE_NOOP("PaperSize", "B6 Envelope,  176x125mm"),
    ZT_TRANSLATE_NOOP("PaperSize", "Italy Envelope, 110x230mm"),
    ZT_TRANSLATE_NOOP("PaperSize", "Monarch Envelope, 3 7/8 x 7 1/2'"),
    ZT_TRANSLATE_NOOP("PaperSize", "6 3/4 Envelope, 3 5/8 x6 1/2'"),
    ZT_TRANSLATE_NOOP("PaperSize", "US Std Fanfold, 14 7/8 x11'"),
    ZT_TRANSLATE_NOOP("PaperSize", "German Std Fanfold, 8 1/2 x12'"),
    ZT_TRANSLATE_NOOP("PaperSize", "German Legal Fanfold, 8 1/2 x13'"),
};

// n / unit rounded to the nearest whole number, halves up, without overflow.
std::uint64_t roundedUnits(std::uint64_t n, std::uint64_t unit) { return n / unit + (n % unit >= unit / 2 ? 1 : 0); }

}  // namespace

// Codes start at 1, so code 1 reads kPaperSizeNames[0]. Only 1 to 41, the table's size, have
// names.
std::string PaperSizeName(std::int32_t code) {
    // Any other code is shown as "#" and its number, for example 0 gives "#0" and -3 gives "#-3".
    if (code < 1 || code > std::int32_t(std::size(kPaperSizeNames))) return "#" + std::to_string(code);
    // The table holds the untranslated text; it is translated here on each call, in the context
    // "PaperSize".
    return platform::Translate("PaperSize", kPaperSizeNames[code - 1]);
}

// Uses decimal units of 1000, with each step rounded to the nearest unit by roundedUnits.
std::string FormatByteSize(std::uint64_t bytes) {
    // Up to 1000 bytes, the plain number is shown, so 1000 gives "1000".
    if (bytes <= 1000) return std::to_string(bytes);
    // For example, 1001 gives "1 K" and 1500 gives "2 K", since a remainder of 500 rounds up.
    // Values just below the limit can show "1000 K": 999600 does, and so does 1000000 itself.
    if (bytes <= 1000000) return std::to_string(roundedUnits(bytes, 1000)) + " K";
    // Anything above 1000000 is shown in M, so 1000001 gives "1 M".
    return std::to_string(roundedUnits(bytes, 1000000)) + " M";
}

}  // namespace zentcore
