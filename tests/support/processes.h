// Processes the tests look for among the machine's.
#pragma once

#include <string>

namespace testenv {

// Whether the processor (/usr/bin/gs) runs with `text` in its arguments (a
// page prefix, a document): what a test sees left behind.
bool processorRunsOn(const std::string& text);

}  // namespace testenv
