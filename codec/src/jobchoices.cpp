/*
 * Turns a job's choices into the text of its note and back; only the colour choice exists, as one
 * line, and parsing ignores every other line.
 */
#include <zcodec/jobchoices.h>

namespace encdec {

namespace {

constexpr std::string_view kColourChosenLine = "ColorChosen=1";

}  // namespace

std::string JobChoicesText(const JobChoices& choices) {
    return choices.colourChosen ? std::string(kColourChosenLine) + "\r\n" : std::string();
}

JobChoices ParseJobChoices(std::string_view text) {
    JobChoices choices;
    // A note above the size limit yields no choices at all rather than a partial read.
    if (text.size() > kMaxJobChoicesBytes) return choices;
    while (!text.empty()) {
        const auto end = text.find('\n');
        std::string_view line = text.substr(0, end);
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        if (line == kColourChosenLine) choices.colourChosen = true;
        if (end == std::string_view::npos) break;
        text.remove_prefix(end + 1);
    }
    return choices;
}

}  // namespace encdec
