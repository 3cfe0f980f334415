// The target device of a preview: the page geometry of the printer a job
// goes (or went) to, for the borders; or why there are none.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include <zcodec/printerdata.h>
#include <zentcore/printeraddress.h>
#include <zplatform/messaging.h>

namespace zentcore {

// Paper size code 0: the document did not say which paper it is for, so no
// printer's borders can be laid over its pages.
inline constexpr std::int32_t kNoPaperSize = 0;

struct TargetDevice {
    std::optional<encdec::TPageGeometry> geometry;
    std::string why;   // without geometry: why not, for the line that says so
};

// Asks the server for the printer's description (ASKPRN); its geometry is the
// target device when the printer prints on the job's paper. Shows nothing:
// the caller tells the user.
TargetDevice FindTargetDevice(const PrinterAddress& address, std::int32_t papersize, platform::WindowHandle owner);

}  // namespace zentcore
