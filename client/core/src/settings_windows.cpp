// Window placements of the user hive.
#include <zentcore/windowplacement.h>

#include <zentcore/settings.h>
#include <zplatform/registry.h>

#include <charconv>
#include <vector>

namespace zentcore {

namespace {

// The X protocol's coordinates are 16-bit; nothing beyond is a real window.
constexpr int kLimit = 32767;

// Each window's placement is a string value of its own; window "Receipt" is stored under
// "ReceiptPlacement".
std::string valueName(std::string_view window) { return std::string(window) + "Placement"; }

}  // namespace

// Five comma-separated fields in the order x, y, width, height, maximised flag; {10, 20, 800, 600,
// true} gives "10,20,800,600,1", which ParseWindowPlacement reads back.
std::string FormatWindowPlacement(const WindowPlacement& p) {
    return std::to_string(p.x) + "," + std::to_string(p.y) + "," + std::to_string(p.width) + "," +
           std::to_string(p.height) + "," + (p.maximized ? "1" : "0");
}

std::optional<WindowPlacement> ParseWindowPlacement(std::string_view text) {
    std::vector<int> numbers;
    // Splits at each comma; an empty field (as in "1,,2" or a trailing comma), a field that is not
    // a number, or one with characters after its number rejects the whole text.
    while (true) {
        const std::size_t comma = text.find(',');
        const std::string_view field = text.substr(0, comma);
        int value = 0;
        const auto [end, error] = std::from_chars(field.data(), field.data() + field.size(), value);
        if (field.empty() || error != std::errc() || end != field.data() + field.size()) return std::nullopt;
        numbers.push_back(value);
        if (comma == std::string_view::npos) break;
        text.remove_prefix(comma + 1);
    }
    // Exactly five numbers are needed; x and y must lie within plus or minus kLimit, width and
    // height from 1 to kLimit, and the flag must be 0 or 1.
    if (numbers.size() != 5) return std::nullopt;
    WindowPlacement p{numbers[0], numbers[1], numbers[2], numbers[3], numbers[4] != 0};
    const auto within = [](int v, int low) { return v >= low && v <= kLimit; };
    if (!within(p.x, -kLimit) || !within(p.y, -kLimit) || !within(p.width, 1) || !within(p.height, 1) ||
        (numbers[4] != 0 && numbers[4] != 1))
        return std::nullopt;
    return p;
}

std::optional<WindowPlacement> ReadWindowPlacement(std::string_view window) {
    const auto key = platform::RegKey::openReadOnly(platform::Hive::CurrentUser, kClientKey);
    if (!key) return std::nullopt;
    // Whatever text readString returns is parsed, so anything not matching the five-field form
    // also gives nullopt.
    return ParseWindowPlacement(key->readString(valueName(window)));
}

bool WriteWindowPlacement(std::string_view window, const WindowPlacement& placement) {
    auto key = platform::RegKey::openOrCreate(platform::Hive::CurrentUser, kClientKey);
    return key && key->writeString(valueName(window), FormatWindowPlacement(placement));
}

}  // namespace zentcore
