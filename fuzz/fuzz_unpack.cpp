// Unpacking any bytes with any transport type never crashes, always finishes,
// leaves no temporary file behind, and agrees with the cipher on what a
// block is. The stream forms of the cipher must also give back what they
// were given.
#include <zcodec/cipher.h>
#include <zcodec/pipeline.h>

#include "fuzz_support.h"

#include <cstdint>
#include <string>

using fuzz::require;

namespace {

// Temporary files of the conversions go to the scratch directory, which
// nothing else here writes to, so a leak shows.
bool tempDirEmpty() { return fuzz::entries(fuzz::scratchDir()).empty(); }

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    (void)fuzz::scratchDir();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    for (int type = 0; type <= 5; ++type) {
        encdec::MemoryStream in(std::vector<std::uint8_t>(data, data + size)), out;
        encdec::DecUncmpThread worker(false, encdec::TransportType(type), &in, &out);
        worker.WaitFor();
        require(worker.IsFinished());
        if (worker.IsSuccessful()) {
            require(worker.GetOutputSize() == out.size());
            if (type == 0) require(out.bytes() == in.bytes());
        } else {
            require(!worker.GetErrorText().empty());
        }
        if (type == 1) {
            const bool wellFormed =
                size >= 2 && std::size_t(data[0]) * 256 + data[size - 1] != 0 &&
                size >= std::size_t(data[0]) * 256 + data[size - 1] + 2;
            require(worker.IsSuccessful() == wellFormed);
        }
        require(tempDirEmpty());
    }

    encdec::MemoryStream body(std::vector<std::uint8_t>(data, data + size)), block, back;
    require(encdec::EncCmpThread::EncryptStream(&body, &block));
    require(block.size() == std::int64_t(size) + 258);
    require(encdec::DecUncmpThread::DecryptStream(&block, &back));
    require(back.bytes() == body.bytes());
    return 0;
}
