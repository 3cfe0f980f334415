// The preferences editor's model: the 24 rows it shows, filled from the
// settings record and the machine hive, the Default proposal, the
// administrator login and Save, which writes the record and the hive together.
#pragma once

#include <zentcore/settings.h>

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zentcore {

// Rows are counted from 1, as the editor shows them under its title row.
inline constexpr int kPreferenceRowCount = 24;

enum PreferenceRow : int {
    kRowWorkDir = 1, kRowBaseSaveDir, kRowUserSaveDir, kRowProcessor, kRowViewParam, kRowViewParamBW,
    kRowEmailParam, kRowEmailParamBW, kRowEmailDpi, kRowHtmlDpi, kRowHtmlDisposition, kRowClientDelay,
    kRowExit, kRowEmail, kRowPreview, kRowLater, kRowReceipt, kRowTools, kRowLocalExport, kRowArchive,
    kRowAddrReadOnly, kRowSaveAddr, kRowAddresses, kRowPassword,
};

enum class RowEditing {
    Text,        // free text
    Browse,      // free text, with a browse button
    ReadOnly,    // shown only
    BrowseOnly,  // changed only through its browse button
    Choice,      // picked from a list
    Digits,      // up to four digits
    Password,    // at most 20 characters
};

struct PreferenceRowInfo {
    const char* caption;   // English, marked for the context "Messages": translated where shown
    RowEditing editing;
    const std::vector<std::string>* choices;   // for Choice rows
};

// Caption, editing rule and choice list of a row (1 to 24).
const PreferenceRowInfo& PreferenceRowOf(int row);

// The choice lists, in English and marked for the context "Messages" like the
// captions: translated where shown. The rows below hold a choice in the
// user's language, and a row is read in either language.
const std::vector<std::string>& PreferenceAnswers();        // "Yes", "No"
const std::vector<std::string>& PreferenceResolutions();    // "72 dpi (smallest result)" ... "120 (perfect view)"
const std::vector<std::string>& PreferenceDispositions();   // the three HTML layouts, by HtmlDisposition

class PreferenceRows {
public:
    std::string& operator[](int row) { return values_.at(row); }
    const std::string& operator[](int row) const { return values_.at(row); }

private:
    std::array<std::string, kPreferenceRowCount + 1> values_;   // [0] unused
};

// Fills every row from the record, the menu switches and the machine hive.
// A value missing from the hive leaves its row as it was.
void FillPreferenceRows(const ClientSettings& settings, const MenuSwitches& switches, PreferenceRows& rows);

// The editor's Default button: proposes the defaults of the installation in
// appDir (MachineDefaults: the packaged paths for the package), the
// processor only when its row is empty, and leaves the base save directory,
// the user save directory, the address list and the password.
void ProposeDefaultPreferences(const std::string& appDir, PreferenceRows& rows);

// A row whose text names no value of its setting: what it must be instead.
struct RowProblem {
    int row = 0;
    std::string expected;   // "a number from 0 to 9999"
};
// The first row Save could not store: a directory that is not a full path, a
// delay that is not 0 to 9999, a choice row not holding one of its choices.
std::optional<RowProblem> CheckPreferenceRows(const PreferenceRows& rows);
// What the editor says of it, in the user's language: the row's caption,
// what it must be, what it holds, and that nothing was saved.
std::string RowProblemText(const RowProblem& problem, const PreferenceRows& rows);

// Row 3 as it follows a changed base save directory.
std::string UserSaveDirFor(const std::string& baseSaveDir, const std::string& userName);

enum class LoginResult { Accepted, Refused, NoSettings, ReadFailed };
// The typed password against the stored AdminPass (missing: the empty one).
LoginResult CheckAdministratorLogin(std::string_view typed);

enum class SaveOutcome {
    Saved,
    RowRefused,   // a row failed CheckPreferenceRows: nothing changed, nothing was written
    NotWritten,   // the machine settings could not be written (the record keeps the new values)
};
struct SaveResult {
    SaveOutcome outcome = SaveOutcome::Saved;
    RowProblem problem;   // for RowRefused
};

// Save: when every row can be stored, the record and the switches take the
// rows first, then every machine value is written with its type in one
// rewrite of the settings file and, when that worked, the request-address
// list.
SaveResult SavePreferences(const PreferenceRows& rows, ClientSettings& settings, MenuSwitches& switches);

}  // namespace zentcore
