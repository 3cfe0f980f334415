// What the user chose for a job beyond what its description says. The
// description's fields are read by servers as they stand, so a choice is kept
// in a note of its own beside the job (JobFiles::note()), which never leaves
// the machine.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace encdec {

struct JobChoices {
    // The description's Color is the user's own choice of colour or grey, not
    // a default of the print system: it stands as it is, whatever the
    // document's pages hold.
    bool colourChosen = false;
};

// The note's text ("ColorChosen=1" CR LF); empty when there is nothing to
// note, and then no note is written.
std::string JobChoicesText(const JobChoices& choices);
// The choices a note's text records. Anything else in it (other lines,
// other values, a text past kMaxJobChoicesBytes) records nothing.
JobChoices ParseJobChoices(std::string_view text);
inline constexpr std::size_t kMaxJobChoicesBytes = 256;

}  // namespace encdec
