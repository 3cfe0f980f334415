// Single per-user switches.
#include <zentcore/settings.h>

#include <zplatform/registry.h>

namespace zentcore {

bool NotificationsEnabled() {
    const auto key = platform::RegKey::openReadOnly(platform::Hive::CurrentUser, kClientKey);
    // Without the client key under the current user, notifications count as on; a missing value
    // does too, and only a stored zero turns them off.
    if (!key) return true;
    const auto value = key->readDword("Notifications");
    return !value || *value != 0;
}

int StoredPreviewZoom() {
    const auto key = platform::RegKey::openReadOnly(platform::Hive::CurrentUser, kClientKey);
    const auto value = key ? key->readDword("PreviewZoom") : std::nullopt;
    // Only 1 to kPreviewZoomModes is taken from the store; a missing, zero or larger value falls
    // back to mode 1.
    return value && *value >= 1 && *value <= std::uint32_t(kPreviewZoomModes) ? int(*value) : 1;
}

bool StorePreviewZoom(int mode) {
    // Out-of-range modes are refused before the key is opened or created, so none is ever written.
    if (mode < 1 || mode > kPreviewZoomModes) return false;
    auto key = platform::RegKey::openOrCreate(platform::Hive::CurrentUser, kClientKey);
    return key && key->writeDword("PreviewZoom", std::uint32_t(mode));
}

}  // namespace zentcore
