// The installation's machine defaults: the built-in table, overlaid by the
// file an installation ships.
#include <zentcore/machinedefaults.h>

#include <zentcore/render.h>
#include <zentcore/settings.h>

#include <zcodec/utilities.h>
#include <zplatform/system.h>
#include <zplatform/text.h>

#include <algorithm>

namespace zentcore {

namespace {

using platform::RegValue;

// Builders for the two value types: a string value carries no number and a dword carries no text.
RegValue text(const char* name, std::string value) { return {name, RegValue::Type::String, std::move(value), 0}; }
RegValue dword(const char* name, std::uint32_t value) { return {name, RegValue::Type::Dword, {}, value}; }

// The directories are built under appDir. The %device% and %resolution% placeholders in the email
// parameters stay in the text as written.
std::vector<RegValue> builtIn(const std::string& appDir) {
    return {
        text("FirstTempDir", platform::joinPath(appDir, "PSTemp")),
        text("ClientSaveDir", platform::joinPath(appDir, "userdata")),
        text("PSProcessor", std::string(kProposedProcessor)),
        text("PSViewParam", "-dNOPAUSE -dBATCH -sDEVICE=bmp16m -dDOINTERPOLATE -dCOLORSCREEN -r120 "
                            "-dTextAlphaBits=4 -dGraphicsAlphaBits=2"),
        text("PSViewParamBW",
             "-dNOPAUSE -dBATCH -sDEVICE=bmpgray -dDOINTERPOLATE -r120 -dTextAlphaBits=4 -dGraphicsAlphaBits=2"),
        text("PSEmailParam", "-dNOPAUSE -dBATCH -sDEVICE=%device% -dDOINTERPOLATE -dCOLORSCREEN -r%resolution% "
                             "-dTextAlphaBits=4 -dGraphicsAlphaBits=2"),
        text("PSEmailParaBW", "-dNOPAUSE -dBATCH -sDEVICE=%device% -dDOINTERPOLATE -r%resolution% "
                              "-dTextAlphaBits=4 -dGraphicsAlphaBits=2"),
        text("ClientDelay", "0"),
        dword("PSEmailDpi", 120),
        dword("PSHtmlDpi", 72),
        dword("HtmlDisposition", 0),
        dword("Preview_En", 1),
        dword("Later_En", 1),
        dword("Email_En", 1),
        dword("Exit_En", 1),
        dword("Tools_En", 1),
        dword("WantsReceipt", 1),
        dword("ArchiveDocs", 1),
        dword("LocalExport", 1),
        dword("AddrReadOnly", 0),
        dword("SaveRqAddr", 1),
    };
}

}  // namespace

// The shipped overlay lives under the installation's data directory; both the constructor and
// callers locate it through this function.
std::string MachineDefaultsFile(const std::string& appDir) {
    return platform::joinPath(appDir, "data/machine-defaults.reg");
}

// Each shipped value is matched by name without regard to case. An unknown name is appended, and a
// known one of the same type replaces the built-in value but keeps its name as spelled here. When
// the file cannot be read, the built-in table stands alone.
MachineDefaults::MachineDefaults(const std::string& appDir) : values_(builtIn(appDir)) {
    const auto shipped = platform::readKeyOfFile(MachineDefaultsFile(appDir), platform::Hive::LocalMachine, kClientKey);
    if (!shipped) return;
    for (const RegValue& value : *shipped) {
        auto same = std::find_if(values_.begin(), values_.end(),
                                 [&](const RegValue& v) { return platform::equalsNoCase(v.name, value.name); });
        // A shipped value of another type than the setting's is a slip of
        // the file: the setting keeps its type and built-in default.
        if (same == values_.end()) values_.push_back(value);
        else if (same->type == value.type) *same = {same->name, value.type, value.text, value.dword};
    }
}

// Returns the first value whose name matches regardless of case, or null when none does.
const RegValue* MachineDefaults::find(std::string_view name) const {
    auto found = std::find_if(values_.begin(), values_.end(),
                              [&](const RegValue& v) { return platform::equalsNoCase(v.name, name); });
    return found == values_.end() ? nullptr : &*found;
}

// A missing name gives an empty text, and a dword is rendered in decimal, so PSEmailDpi 120 reads
// as "120".
std::string MachineDefaults::text(std::string_view name) const {
    const RegValue* v = find(name);
    if (!v) return {};
    return v->type == RegValue::Type::String ? v->text : std::to_string(v->dword);
}

// A string value is parsed: "250" gives 250, while unparsable or non-positive text such as "-5"
// gives 0. A missing name also gives 0.
std::uint32_t MachineDefaults::number(std::string_view name) const {
    const RegValue* v = find(name);
    if (!v) return 0;
    if (v->type == RegValue::Type::Dword) return v->dword;
    const auto n = encdec::ParseInt(v->text);
    return n && *n > 0 ? std::uint32_t(*n) : 0;
}

// Returns nullopt when the machine key can neither be opened nor created; otherwise it returns the
// result of adding each default the key lacks.
std::optional<std::vector<std::string>> AddMissingMachineDefaults(const std::string& appDir) {
    auto key = platform::RegKey::openOrCreate(platform::Hive::LocalMachine, kClientKey);
    if (!key) return std::nullopt;
    return key->addMissingValues(MachineDefaults(appDir).values());
}

}  // namespace zentcore
