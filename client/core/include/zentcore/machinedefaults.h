// The machine settings an installation starts from: what the preferences'
// Default proposes, and what an installation or upgrade gives every setting
// the machine settings file lacks.
#pragma once

#include <zplatform/registry.h>

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zentcore {

// The file an installation ships its defaults in, read-only beside its data:
// <appDir>/data/machine-defaults.reg (the package's
// /usr/share/zentrope/machine-defaults.reg). A build tree has none.
std::string MachineDefaultsFile(const std::string& appDir);

// Every machine-wide setting of the client at its default for the
// installation in appDir, each with its type: the built-in defaults (the
// working directory appDir/PSTemp, the save base appDir/userdata, every
// feature switch on but the read-only address), each replaced by the value
// of the same name and type in MachineDefaultsFile when it holds one.
class MachineDefaults {
public:
    explicit MachineDefaults(const std::string& appDir);

    const std::vector<platform::RegValue>& values() const { return values_; }
    // A string default, or a dword's decimal text; "" for a name without one.
    std::string text(std::string_view name) const;
    // A dword default, or the number a string default holds; 0 otherwise.
    std::uint32_t number(std::string_view name) const;

private:
    const platform::RegValue* find(std::string_view name) const;
    std::vector<platform::RegValue> values_;
};

// Writes every default of the installation in appDir that the machine
// settings lack, leaving what they hold (an administrator's choices) as it
// is; creates the settings file when there is none. The names written, or
// nullopt (errno set) when the settings cannot be written.
std::optional<std::vector<std::string>> AddMissingMachineDefaults(const std::string& appDir);

}  // namespace zentcore
