// An ftp.ini of any bytes reads into a configuration whose texts each hold
// one line, whose roots all have both parts, and whose local roots differ
// (ignoring case).
#include "fuzz_support.h"

#include <zplatform/text.h>
#include <zsync/config.h>

namespace {

bool oneLine(const std::string& text) { return text.find('\n') == std::string::npos; }

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string path = fuzz::writeScratchFile("ftp.ini", fuzz::text(data, size));
    const zsync::FtpConfig config = zsync::readFtpConfig(path);
    fuzz::require(oneLine(config.server) && oneLine(config.user) && oneLine(config.password));
    for (std::size_t i = 0; i < config.roots.size(); ++i) {
        const zsync::SyncRoot& root = config.roots[i];
        fuzz::require(!root.local.empty() && !root.remote.empty() && oneLine(root.local) && oneLine(root.remote));
        for (std::size_t j = 0; j < i; ++j) fuzz::require(!platform::equalsNoCase(config.roots[j].local, root.local));
    }
    return 0;
}
