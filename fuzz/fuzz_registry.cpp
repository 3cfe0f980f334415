// A settings file (REGEDIT4 text) of any bytes parses for either hive, and
// its rewrite parses into the same keys, values and kept lines, with the
// same problems but for a missing first line; rewriting again changes
// nothing. A key path, once normalised, stays as it is.
#include "fuzz_support.h"
#include "registry_document.h"

#include <algorithm>

using namespace platform::detail;

namespace {

bool sameLines(const std::vector<KeyLine>& a, const std::vector<KeyLine>& b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (a[i].value != b[i].value || (!a[i].value && a[i].raw != b[i].raw)) return false;
    return true;
}

bool sameSections(const HiveDocument& a, const HiveDocument& b) {
    if (a.preamble != b.preamble || a.sections.size() != b.sections.size()) return false;
    for (std::size_t i = 0; i < a.sections.size(); ++i) {
        const KeySection &x = a.sections[i], &y = b.sections[i];
        if (x.valid != y.valid || x.header != y.header || x.path != y.path || !sameLines(x.lines, y.lines))
            return false;
    }
    return true;
}

// The problem the rewrite mends: "hive:LINE: missing REGEDIT4 first line: ...".
bool missingFirstLine(std::string_view problem) {
    problem.remove_prefix(std::min(problem.size(), problem.find_first_not_of("0123456789", 5)));
    return problem.starts_with(": missing REGEDIT4 first line: ");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view input = fuzz::text(data, size);
    for (const std::string_view root : {"HKEY_LOCAL_MACHINE", "HKEY_CURRENT_USER"}) {
        const HiveDocument doc = parseHive(input, root, "hive");
        const std::string written = serializeHive(doc);
        const HiveDocument again = parseHive(written, root, "hive");
        fuzz::require(sameSections(doc, again));
        const std::size_t firstLineProblems = !doc.problems.empty() && missingFirstLine(doc.problems.front());
        fuzz::require(again.problems.size() == doc.problems.size() - firstLineProblems);
        fuzz::require(serializeHive(again) == written);
    }
    if (const auto path = normalizeKeyPath(input)) fuzz::require(normalizeKeyPath(*path) == *path);
    return 0;
}
