// The preferences editor's rows: what fills them, what Default proposes and
// what Save writes where.
#include <zentcore/preferences.h>

#include <zentcore/htmlexport.h>
#include <zentcore/machinedefaults.h>
#include <zentcore/render.h>

#include <zcodec/utilities.h>
#include <zplatform/registry.h>
#include <zplatform/system.h>
#include <zplatform/translate.h>

#include <algorithm>
#include <optional>
#include <utility>

namespace zentcore {

namespace {

using platform::Hive;
using platform::RegKey;

// The choice lists in English, as the header gives them; the rows hold them
// in the user's language, and a row is read in either.
const std::vector<std::string> kAnswers = {ZT_TRANSLATE_NOOP("Messages", "Yes"), ZT_TRANSLATE_NOOP("Messages", "No")};
// Entries are the English source texts. kResolutionDpis must keep the same order and length, since
// dpiOf and resolutionEntry index both by the same position.
const std::vector<std::string> kResolutions = {
    ZT_TRANSLATE_NOOP("Messages", "72 dpi (smallest result)"), ZT_TRANSLATE_NOOP("Messages", "80 dpi"),
    ZT_TRANSLATE_NOOP("Messages", "90 dpi"), ZT_TRANSLATE_NOOP("Messages", "100 dpi"),
    ZT_TRANSLATE_NOOP("Messages", "120 (perfect view)")};
// The resolution of each entry of kResolutions.
constexpr std::uint32_t kResolutionDpis[] = {72, 80, 90, 100, 120};
// The position of an entry is the HtmlDisposition value stored: 0 for separate files and 2 for one
// file.
const std::vector<std::string> kDispositions = {
    ZT_TRANSLATE_NOOP("Messages", "Document pages in separate HTML files, with navigation"),
    ZT_TRANSLATE_NOOP("Messages", "Document pages inside a frame, with frame navigator"),
    ZT_TRANSLATE_NOOP("Messages", "All document pages into one HTML file")};

// The string settings of rows 4 to 8, in row order.
constexpr const char* kProcessorValues[] = {"PSProcessor", "PSViewParam", "PSViewParamBW", "PSEmailParam",
                                            "PSEmailParaBW"};

// Indexed directly by row number, with entry 0 as an unused placeholder, so the array has
// kPreferenceRowCount + 1 entries. Choice rows point to the list their value must come from, which
// CheckPreferenceRows enforces.
const PreferenceRowInfo kRows[kPreferenceRowCount + 1] = {
    {"", RowEditing::ReadOnly, nullptr},
    {ZT_TRANSLATE_NOOP("Messages", "Temp. working directory"), RowEditing::Browse, nullptr},
    {ZT_TRANSLATE_NOOP("Messages", "Base save directory"), RowEditing::Browse, nullptr},
    {ZT_TRANSLATE_NOOP("Messages", "User save directory"), RowEditing::ReadOnly, nullptr},
    {ZT_TRANSLATE_NOOP("Messages", "Postscript processor"), RowEditing::Browse, nullptr},
    {ZT_TRANSLATE_NOOP("Messages", "P/S processor color params."), RowEditing::Text, nullptr},
    {ZT_TRANSLATE_NOOP("Messages", "P/S processor b/w params."), RowEditing::Text, nullptr},
    {ZT_TRANSLATE_NOOP("Messages", "P/S proc. email color params."), RowEditing::Text, nullptr},
    {ZT_TRANSLATE_NOOP("Messages", "P/S proc. email b/w params."), RowEditing::Text, nullptr},
    {ZT_TRANSLATE_NOOP("Messages", "Email attachments resolution"), RowEditing::Choice, &kResolutions},
    {ZT_TRANSLATE_NOOP("Messages", "Html export resolution"), RowEditing::Choice, &kResolutions},
    {ZT_TRANSLATE_NOOP("Messages", "Html export disposition"), RowEditing::Choice, &kDispositions},
    {ZT_TRANSLATE_NOOP("Messages", "Client delay (milliseconds)"), RowEditing::Digits, nullptr},
    {ZT_TRANSLATE_NOOP("Messages", "[Exit] enabled"), RowEditing::Choice, &kAnswers},
    {ZT_TRANSLATE_NOOP("Messages", "[Email/Html Export] enabled"), RowEditing::Choice, &kAnswers},
    {ZT_TRANSLATE_NOOP("Messages", "[Preview] enabled"), RowEditing::Choice, &kAnswers},
    {ZT_TRANSLATE_NOOP("Messages", "[Later] enabled"), RowEditing::Choice, &kAnswers},
    {ZT_TRANSLATE_NOOP("Messages", "Wants Receipt"), RowEditing::Choice, &kAnswers},
    {ZT_TRANSLATE_NOOP("Messages", "[Tools] enabled"), RowEditing::Choice, &kAnswers},
    {ZT_TRANSLATE_NOOP("Messages", "Allow local export"), RowEditing::Choice, &kAnswers},
    {ZT_TRANSLATE_NOOP("Messages", "Archive Documents"), RowEditing::Choice, &kAnswers},
    {ZT_TRANSLATE_NOOP("Messages", "Read only Printer address"), RowEditing::Choice, &kAnswers},
    {ZT_TRANSLATE_NOOP("Messages", "Save last Request Address"), RowEditing::Choice, &kAnswers},
    {ZT_TRANSLATE_NOOP("Messages", "List of Request Addresses"), RowEditing::BrowseOnly, nullptr},
    {ZT_TRANSLATE_NOOP("Messages", "New Password"), RowEditing::Password, nullptr},
};

// What a row must be, and the whole sentence that says so of a row (%1 its
// caption, %2 what it holds).
struct Expectation {
    // The short phrase kept in a RowProblem; RowProblemText matches it to pick the full sentence.
    const char* expected;
    // English source of the full message, translated only when it is shown.
    const char* sentence;
};
constexpr Expectation kFullPath = {
    "a directory's full path, beginning with /",
    ZT_TRANSLATE_NOOP("Preferences",
                      "\"%1\" must be a directory's full path, beginning with /, not \"%2\". Nothing was saved.")};
constexpr Expectation kDelay = {
    "a number from 0 to 9999",
    ZT_TRANSLATE_NOOP("Preferences", "\"%1\" must be a number from 0 to 9999, not \"%2\". Nothing was saved.")};
constexpr Expectation kListEntry = {
    "one of the entries of its list",
    ZT_TRANSLATE_NOOP("Preferences", "\"%1\" must be one of the entries of its list, not \"%2\". Nothing was saved.")};

// The Yes/No rows and the setting each stands for.
constexpr std::pair<int, const char*> kSwitchRows[] = {
    {kRowExit, "Exit_En"},           {kRowEmail, "Email_En"},          {kRowPreview, "Preview_En"},
    {kRowLater, "Later_En"},         {kRowReceipt, "WantsReceipt"},    {kRowTools, "Tools_En"},
    {kRowLocalExport, "LocalExport"}, {kRowArchive, "ArchiveDocs"},    {kRowAddrReadOnly, "AddrReadOnly"},
    {kRowSaveAddr, "SaveRqAddr"},
};

// A choice as a row shows it.
std::string shown(const std::string& choice) { return platform::Translate("Messages", choice.c_str()); }

// The entry of choices that a row holds, in the user's language or in English.
std::optional<std::size_t> choiceOf(const std::vector<std::string>& choices, const std::string& row) {
    // Checks each entry in order against the English text and then its translation; the first
    // match wins.
    for (std::size_t i = 0; i < choices.size(); ++i)
        if (row == choices[i] || row == shown(choices[i])) return i;
    return std::nullopt;
}

std::string answer(bool on) { return shown(on ? kAnswers[0] : kAnswers[1]); }
// True only for the Yes entry in either language; any other text, including an empty row, reads as
// No.
bool isYes(const std::string& row) { return choiceOf(kAnswers, row) == std::size_t(0); }

// The resolution a row names; 0 when it names none.
std::uint32_t dpiOf(const std::string& row) {
    // For example, "90 dpi" is entry 2 and gives 90, while text not in the list gives 0.
    const auto entry = choiceOf(kResolutions, row);
    return entry ? kResolutionDpis[*entry] : 0;
}

// The reverse of dpiOf, in the user's language; a dpi not in kResolutionDpis, such as 96, gives
// nullopt.
std::optional<std::string> resolutionEntry(std::uint32_t dpi) {
    for (std::size_t i = 0; i < kResolutions.size(); ++i)
        if (kResolutionDpis[i] == dpi) return shown(kResolutions[i]);
    return std::nullopt;
}

// A value never stored shows what the program uses meanwhile; a stored one
// its list entry, and the row stays as it was when the list has none.
void fillResolution(const std::optional<RegKey>& key, const char* name, int inEffect, std::string& row) {
    // With no key or no stored value, the dpi in effect stands in. A stored value that reads as
    // nothing leaves the row unchanged.
    const auto dpi = key && key->valueExists(name) ? key->readDword(name) : std::uint32_t(inEffect);
    if (!dpi) return;
    // A dpi with no list entry, such as 96, also leaves the row unchanged.
    if (auto entry = resolutionEntry(*dpi)) row = *entry;
}

// The delay row as a number: one to four digits, blanks around them aside.
std::optional<std::int32_t> delayOf(const std::string& row) {
    // " 42 " passes as 42, while "10000", "-1" and "4.5" are refused. Allowing at most four digits
    // keeps stoi within range.
    const std::string digits = encdec::Trim(row);
    if (digits.empty() || digits.size() > 4 || !std::all_of(digits.begin(), digits.end(), [](char c) {
            return c >= '0' && c <= '9';
        }))
        return std::nullopt;
    return std::stoi(digits);
}

// {"a", "b"} becomes "a; b", and an empty list gives an empty row.
std::string joined(const std::vector<std::string>& addresses) {
    std::string text;
    for (const std::string& a : addresses) text += (text.empty() ? "" : "; ") + a;
    return text;
}

// Splits on every ';' and trims each piece, so "a; b" gives {"a", "b"}.
std::vector<std::string> splitAddresses(const std::string& row) {
    std::vector<std::string> addresses;
    std::size_t start = 0;
    while (start <= row.size()) {
        const std::size_t end = std::min(row.find(';', start), row.size());
        addresses.push_back(encdec::Trim(row.substr(start, end - start)));
        start = end + 1;
    }
    return addresses;
}

// Local builders for the two value types that Save writes.
platform::RegValue text(const char* name, std::string value) {
    return {name, platform::RegValue::Type::String, std::move(value), 0};
}
platform::RegValue dword(const char* name, std::uint32_t value) {
    return {name, platform::RegValue::Type::Dword, {}, value};
}

// Every machine value Save stores, each with its type, in the order they
// have always been written.
std::vector<platform::RegValue> machineValues(const PreferenceRows& rows, const ClientSettings& s,
                                              const MenuSwitches& switches) {
    // The directory values come from the settings already updated by SavePreferences, not straight
    // from the rows.
    std::vector<platform::RegValue> values = {text("FirstTempDir", s.FirstTempDir),
                                              text("ClientSaveDir", s.ClientSaveDir)};
    // Rows kRowProcessor to kRowProcessor + 4 map one to one onto kProcessorValues.
    for (int i = 0; i < 5; ++i) values.push_back(text(kProcessorValues[i], rows[kRowProcessor + i]));
    values.push_back(text("ClientDelay", std::to_string(s.ClientDelay)));
    values.push_back(dword("PSEmailDpi", dpiOf(rows[kRowEmailDpi])));
    values.push_back(dword("PSHtmlDpi", dpiOf(rows[kRowHtmlDpi])));
    // CheckPreferenceRows has already matched this row on the Save path, so the value_or fallback
    // is not reached there.
    values.push_back(
        dword("HtmlDisposition",
              std::uint32_t(choiceOf(kDispositions, rows[kRowHtmlDisposition]).value_or(kDispositions.size()))));
    const std::pair<const char*, bool> flags[] = {
        {"Preview_En", s.Preview_En},       {"Later_En", s.Later_En},      {"Email_En", s.Email_En},
        {"Exit_En", switches.exitEnabled},  {"Tools_En", switches.toolsEnabled},
        {"ArchiveDocs", s.ArchiveDocs},     {"SaveRqAddr", s.SaveRqAddr},  {"AddrReadOnly", s.AddrReadOnly},
        {"LocalExport", s.LocalExport},     {"WantsReceipt", s.WantsReceipt},
    };
    // Each switch is stored as dword 1 or 0.
    for (const auto& [name, on] : flags) values.push_back(dword(name, on ? 1 : 0));
    // AdminPass is among the written values only when a new password was typed, and it is written
    // in encoded form.
    if (!rows[kRowPassword].empty()) values.push_back(text("AdminPass", EncodeAdminPassword(rows[kRowPassword])));
    return values;
}

}  // namespace

// Out-of-range rows are clamped: a negative row gives the empty placeholder, and one past the end
// gives the last row.
const PreferenceRowInfo& PreferenceRowOf(int row) { return kRows[std::clamp(row, 0, kPreferenceRowCount)]; }
const std::vector<std::string>& PreferenceAnswers() { return kAnswers; }
const std::vector<std::string>& PreferenceResolutions() { return kResolutions; }
const std::vector<std::string>& PreferenceDispositions() { return kDispositions; }

std::string UserSaveDirFor(const std::string& baseSaveDir, const std::string& userName) {
    return platform::joinPath(baseSaveDir, userName);
}

// Fills the rows from the settings and from the machine key, which is opened read-only. Without
// the key, the five processor rows keep what they held. The password row is always emptied, so no
// earlier entry shows.
void FillPreferenceRows(const ClientSettings& s, const MenuSwitches& switches, PreferenceRows& rows) {
    rows[kRowWorkDir] = s.FirstTempDir;
    rows[kRowBaseSaveDir] = s.ClientSaveDir;
    rows[kRowUserSaveDir] = UserSaveDirFor(s.ClientSaveDir, s.UserName);
    const auto key = RegKey::openReadOnly(Hive::LocalMachine, kClientKey);
    if (key)
        for (int i = 0; i < 5; ++i) rows[kRowProcessor + i] = key->readString(kProcessorValues[i]);
    // A machine whose preferences were never saved lacks these: its rows show
    // what the exports use, so Save keeps it.
    fillResolution(key, "PSEmailDpi", EmailDpi(), rows[kRowEmailDpi]);
    fillResolution(key, "PSHtmlDpi", HtmlDpi(), rows[kRowHtmlDpi]);
    // Uses the stored disposition if present, else the one the program uses; an index outside the
    // list leaves the row as it was.
    const auto disposition = key && key->valueExists("HtmlDisposition")
                                 ? key->readDword("HtmlDisposition")
                                 : std::uint32_t(StoredHtmlDisposition());
    if (disposition && *disposition < kDispositions.size())
        rows[kRowHtmlDisposition] = shown(kDispositions[*disposition]);
    rows[kRowExit] = answer(switches.exitEnabled);
    rows[kRowEmail] = answer(s.Email_En);
    rows[kRowPreview] = answer(s.Preview_En);
    rows[kRowLater] = answer(s.Later_En);
    rows[kRowReceipt] = answer(s.WantsReceipt);
    rows[kRowTools] = answer(switches.toolsEnabled);
    rows[kRowLocalExport] = answer(s.LocalExport);
    rows[kRowArchive] = answer(s.ArchiveDocs);
    rows[kRowAddrReadOnly] = answer(s.AddrReadOnly);
    rows[kRowSaveAddr] = answer(s.SaveRqAddr);
    rows[kRowClientDelay] = std::to_string(s.ClientDelay);
    rows[kRowAddresses] = joined(LoadRequestAddresses());
    rows[kRowPassword].clear();
}

// Resets rows from MachineDefaults. The processor path is replaced only when blank, so a chosen
// program survives Default, while its four parameter rows are always overwritten. Rows not touched
// here, such as the save directories, addresses and password, keep their contents.
void ProposeDefaultPreferences(const std::string& appDir, PreferenceRows& rows) {
    const MachineDefaults defaults(appDir);
    rows[kRowWorkDir] = defaults.text("FirstTempDir");
    if (encdec::Trim(rows[kRowProcessor]).empty()) rows[kRowProcessor] = defaults.text("PSProcessor");
    for (int i = 1; i < 5; ++i) rows[kRowProcessor + i] = defaults.text(kProcessorValues[i]);
    // A default dpi with no list entry falls back to the last entry (120) for email and the first
    // (72) for HTML export.
    rows[kRowEmailDpi] = resolutionEntry(defaults.number("PSEmailDpi")).value_or(shown(kResolutions.back()));
    rows[kRowHtmlDpi] = resolutionEntry(defaults.number("PSHtmlDpi")).value_or(shown(kResolutions.front()));
    const std::uint32_t disposition = defaults.number("HtmlDisposition");
    // A disposition outside the list falls back to entry 0.
    rows[kRowHtmlDisposition] = shown(kDispositions[disposition < kDispositions.size() ? disposition : 0]);
    rows[kRowClientDelay] = defaults.text("ClientDelay");
    for (const auto& [row, name] : kSwitchRows) rows[row] = answer(defaults.number(name) != 0);
}

// Checks rows 1 through kPreferenceRowCount in order and reports only the first failing one.
// Directory rows must start with '/', the delay must pass delayOf, and any row with a choice list
// must hold one of its entries in either language.
std::optional<RowProblem> CheckPreferenceRows(const PreferenceRows& rows) {
    for (int row = 1; row <= kPreferenceRowCount; ++row) {
        const std::string& value = rows[row];
        const std::vector<std::string>* choices = kRows[row].choices;
        if ((row == kRowWorkDir || row == kRowBaseSaveDir) && (value.empty() || value.front() != '/'))
            return RowProblem{row, kFullPath.expected};
        if (row == kRowClientDelay && !delayOf(value)) return RowProblem{row, kDelay.expected};
        if (choices && !choiceOf(*choices, value)) return RowProblem{row, kListEntry.expected};
    }
    return std::nullopt;
}

// Looks up the full sentence whose short phrase equals problem.expected; any other phrase goes
// into a generic sentence as given. The row's current text fills the last placeholder.
std::string RowProblemText(const RowProblem& problem, const PreferenceRows& rows) {
    const std::string caption = platform::Translate("Messages", kRows[problem.row].caption);
    for (const Expectation* e : {&kFullPath, &kDelay, &kListEntry})
        if (problem.expected == e->expected)
            return platform::FillArgs(platform::Translate("Preferences", e->sentence), {caption, rows[problem.row]});
    return platform::FillArgs(platform::Translate("Preferences", "\"%1\" must be %2, not \"%3\". Nothing was saved."),
                              {caption, problem.expected, rows[problem.row]});
}

// Returns NoSettings when the key is absent and ReadFailed when a present AdminPass cannot be
// read, so neither counts as a wrong password. Without an AdminPass value, the stored text stays
// empty for the comparison.
LoginResult CheckAdministratorLogin(std::string_view typed) {
    auto key = RegKey::openReadOnly(Hive::LocalMachine, kClientKey);
    if (!key) return LoginResult::NoSettings;
    std::string stored;
    if (key->valueExists("AdminPass")) {
        const auto value = key->tryReadString("AdminPass");
        if (!value) return LoginResult::ReadFailed;
        stored = *value;
    }
    return EncodeAdminPassword(typed) == stored ? LoginResult::Accepted : LoginResult::Refused;
}

// Checks every row before changing anything, so a refused row leaves s, switches and the machine
// key untouched. It then copies the rows into the settings, writes the machine values, and saves
// the request addresses only after that write succeeds.
SaveResult SavePreferences(const PreferenceRows& rows, ClientSettings& s, MenuSwitches& switches) {
    // A row that names no value of its setting stores nothing at all: a
    // delay left empty is no delay of 0, a disposition not in the list none.
    if (auto problem = CheckPreferenceRows(rows)) return {SaveOutcome::RowRefused, *problem};
    s.FirstTempDir = rows[kRowWorkDir];
    s.ClientSaveDir = rows[kRowBaseSaveDir];
    // The user save directory is derived from the base directory and the user name, just as the
    // read-only row shows it.
    s.UserSaveDir = UserSaveDirFor(rows[kRowBaseSaveDir], s.UserName);
    s.Preview_En = isYes(rows[kRowPreview]);
    s.Later_En = isYes(rows[kRowLater]);
    s.Email_En = isYes(rows[kRowEmail]);
    s.WantsReceipt = isYes(rows[kRowReceipt]);
    s.ArchiveDocs = isYes(rows[kRowArchive]);
    s.AddrReadOnly = isYes(rows[kRowAddrReadOnly]);
    s.SaveRqAddr = isYes(rows[kRowSaveAddr]);
    s.LocalExport = isYes(rows[kRowLocalExport]);
    switches.toolsEnabled = isYes(rows[kRowTools]);
    switches.exitEnabled = isYes(rows[kRowExit]);
    // CheckPreferenceRows has already confirmed that the delay parses, so the optional holds a
    // value.
    s.ClientDelay = *delayOf(rows[kRowClientDelay]);
    // All values in one rewrite of the file: the print system's side, which
    // reads it meanwhile, sees the old settings or the new ones.
    auto key = RegKey::openOrCreate(Hive::LocalMachine, kClientKey);
    // Returns NotWritten when the key cannot be opened or written; the request addresses are then
    // not saved either.
    if (!key || !key->writeValues(machineValues(rows, s, switches))) return {SaveOutcome::NotWritten, {}};
    SaveRequestAddresses(splitAddresses(rows[kRowAddresses]));
    return {SaveOutcome::Saved, {}};
}

}  // namespace zentcore
