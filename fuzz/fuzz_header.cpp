// Any bytes decode safely into a header, and what decoding gives encodes and
// decodes to itself; texts set from any bytes stay inside their fields.
#include <zcodec/commheader.h>

#include "fuzz_support.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <string>

using fuzz::require;

using encdec::TCommHeader;

namespace {

// Two headers match only when all nine listed fields are equal.
bool sameFields(const TCommHeader& a, const TCommHeader& b) {
    return a.Enccmp == b.Enccmp && a.Version == b.Version && a.Size == b.Size && a.UncSize == b.UncSize &&
           a.Session == b.Session && a.AckError == b.AckError && a.Time == b.Time && a.Command == b.Command &&
           a.AckErrMsg == b.AckErrMsg;
}

// A text read from a fixed-width field must fit the width, hold no NUL, and end on a byte above a
// blank, so trailing padding must have been trimmed.
bool cleanText(const std::string& text, std::size_t width) {
    return text.size() <= width && text.find('\0') == std::string::npos &&
           (text.empty() || static_cast<unsigned char>(text.back()) > ' ');
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // Inputs longer than 4096 bytes are cut to 4096 before decoding, which also keeps the length
    // within int.
    const TCommHeader received(data, int(std::min<std::size_t>(size, 4096)));
    require(received.Size >= 0);
    require(cleanText(received.Command, 31));
    require(cleanText(received.AckErrMsg, 199));

    // Each decoded field goes back through its setter, so the setters must keep what decoding
    // gave.
    TCommHeader rebuilt;
    rebuilt.SetCommand(received.Command);
    rebuilt.SetSize(received.Size);
    rebuilt.SetUncSize(received.UncSize);
    rebuilt.SetTime(received.Time);
    rebuilt.SetSession(received.Session);
    rebuilt.SetAckError(received.AckError);
    rebuilt.SetEnccmp(received.Enccmp);
    rebuilt.SetVersion(received.Version);
    rebuilt.SetAckErrMsg(received.AckErrMsg);
    require(sameFields(rebuilt, received));
    // Encoding the rebuilt header and decoding its first 256 bytes must give the decoded fields
    // back.
    require(sameFields(TCommHeader(rebuilt.GetData(), 256), received));

    // The input as both texts: bounded, and the numbers between them untouched.
    const std::string text(reinterpret_cast<const char*>(data), size);
    rebuilt.SetCommand(text);
    rebuilt.SetAckErrMsg(text);
    // Zero bytes at offsets 31 and 255 show that neither long text overran its field.
    require(rebuilt.GetData()[31] == 0 && rebuilt.GetData()[255] == 0);
    const TCommHeader again(rebuilt.GetData(), 256);
    require(sameFields(again, rebuilt));
    // Comparing with the first decoding catches a change that both rebuilt and again would share.
    require(again.Size == received.Size && again.Version == received.Version);
    return 0;
}
