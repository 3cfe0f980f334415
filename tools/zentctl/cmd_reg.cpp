// zentctl reg: read and change the settings store from the command line.
#include "commands.h"

#include <zplatform/registry.h>
#include <zplatform/system.h>

#include <cerrno>
#include <charconv>
#include <cstdint>
#include <iostream>
#include <optional>
#include <string_view>

namespace zentctl {

namespace {

using platform::Hive;
using platform::RegKey;

// Gives the settings store a get, set, delete and list front end. cmdReg separates options from
// operands, finds the action in the actions table, and checks the operand count against that
// entry. It then fills one RegCommand with hive, key, name and value and calls the entry's run
// function. Each action opens the key itself and routes failures through openFailed, writeFailed
// or valueMissing. The first two read platform::lastError(), so they must run straight after the
// failing call, with no other platform call in between. A store failure returns 1; a malformed
// argument returns usageError's result.
struct RegCommand {
    Hive hive = Hive::LocalMachine;
    std::string key;
    std::string name;
    std::string value;
    bool dword = false;
};

// Decimal or 0x-prefixed hexadecimal, the whole text, within 32 bits.
std::optional<std::uint32_t> parseDword(const std::string& text) {
    // Hex only when something follows the prefix: "0x" alone is parsed as decimal, stops at the
    // 'x', and is refused.
    bool hex = text.size() > 2 && text[0] == '0' && (text[1] == 'x' || text[1] == 'X');
    const char* first = text.data() + (hex ? 2 : 0);
    const char* last = text.data() + text.size();
    std::uint32_t v = 0;
    // from_chars refuses a sign for this unsigned type and reports overflow past 32 bits; for
    // example "0x1F" gives 31, and "4294967296" gives nullopt.
    auto [end, ec] = std::from_chars(first, last, v, hex ? 16 : 10);
    if (ec != std::errc() || end != last || first == last) return std::nullopt;
    return v;
}

// The hive's display name, one backslash, then the key path exactly as given.
std::string keyName(const RegCommand& c) { return std::string(platform::hiveName(c.hive)) + "\\" + c.key; }

int badKeyPath(const RegCommand& c) {
    return usageError(
        FillArgs(Translate("Zentctl", "reg: '%1' is not a key path (names separated by single backslashes)"), {c.key}));
}

// Reports why a read-only open failed: an absent key, or a file we cannot read.
int openFailed(const RegCommand& c) {
    // Read first, before printError or any other call can change it.
    int error = platform::lastError();
    // EINVAL from the open means a malformed key path, reported as a usage error rather than a
    // store failure.
    if (error == EINVAL) return badKeyPath(c);
    if (error == ENOENT)
        printError(FillArgs(Translate("Zentctl", "no key %1"), {keyName(c)}));
    else
        printError(FillArgs(Translate("Zentctl", "cannot read %1: %2"),
                            {platform::hiveFile(c.hive), platform::errorText(error)}));
    return 1;
}

int writeFailed(const RegCommand& c) {
    int error = platform::lastError();
    if (error == EINVAL) return badKeyPath(c);
    printError(FillArgs(Translate("Zentctl", "cannot write %1 in %2: %3"),
                        {keyName(c), platform::hiveFile(c.hive), platform::errorText(error)}));
    return 1;
}

int valueMissing(const RegCommand& c) {
    printError(FillArgs(Translate("Zentctl", "no value \"%1\" in %2"), {c.name, keyName(c)}));
    return 1;
}

int get(const RegCommand& c) {
    auto key = RegKey::openReadOnly(c.hive, c.key);
    if (!key) return openFailed(c);
    auto text = key->tryReadString(c.name);
    if (!text) return valueMissing(c);
    std::cout << *text << "\n";
    return 0;
}

int set(const RegCommand& c) {
    std::optional<std::uint32_t> number;
    // Only a --dword value is parsed, and a bad number is refused before openOrCreate runs, so it
    // never creates the key.
    if (c.dword && !(number = parseDword(c.value)))
        return usageError(
            FillArgs(Translate("Zentctl", "'%1' is not a dword (decimal or 0x hex, at most 0xffffffff)"), {c.value}));
    auto key = RegKey::openOrCreate(c.hive, c.key);
    if (!key) return writeFailed(c);
    // number holds a value only for --dword, which picks the dword write; otherwise the text is
    // written as a string.
    bool ok = number ? key->writeDword(c.name, *number) : key->writeString(c.name, c.value);
    return ok ? 0 : writeFailed(c);
}

int remove(const RegCommand& c) {
    // The read-only open comes first so that deleting from an absent key reports "no key" instead
    // of creating that key through openOrCreate.
    if (!RegKey::openReadOnly(c.hive, c.key)) return openFailed(c);
    auto key = RegKey::openOrCreate(c.hive, c.key);
    if (!key) return writeFailed(c);
    if (key->deleteValue(c.name)) return 0;
    // ENOENT after a failed delete means the value was not there; any other error is a write
    // failure.
    return platform::lastError() == ENOENT ? valueMissing(c) : writeFailed(c);
}

int list(const RegCommand& c) {
    auto key = RegKey::openReadOnly(c.hive, c.key);
    if (!key) return openFailed(c);
    for (const auto& line : key->valueLines()) std::cout << line << "\n";
    return 0;
}

struct Action {
    std::string_view name;
    // Counts the operands after the action word; set needs HIVE KEY NAME VALUE, which is four.
    size_t operands;   // after the action
    std::string_view operandNames;
    int (*run)(const RegCommand&);
};

// Matched exactly against the first operand; "delete" runs remove.
constexpr Action actions[] = {
    {"get", 3, "HIVE KEY NAME", get},
    {"set", 4, "HIVE KEY NAME VALUE [--dword]", set},
    {"delete", 3, "HIVE KEY NAME", remove},
    {"list", 2, "HIVE KEY", list},
};

}  // namespace

int cmdReg(const Args& args) {
    std::vector<std::string> operands;
    bool dword = false;
    bool optionsDone = false;
    for (const auto& a : args) {
        // After "--" every argument is an operand, so a name or value beginning with "--" can
        // still be given; the "--" itself is dropped.
        if (!optionsDone && a == "--") optionsDone = true;
        else if (!optionsDone && a == "--dword") dword = true;
        else if (!optionsDone && a.size() > 1 && a.starts_with("--"))
            return usageError(FillArgs(Translate("Zentctl", "reg: unknown option '%1'"), {a}));
        else operands.push_back(a);
    }
    if (operands.empty()) return usageError(Translate("Zentctl", "reg: no action given (get, set, delete or list)"));

    const Action* action = nullptr;
    for (const auto& a : actions)
        if (a.name == operands[0]) action = &a;
    if (!action)
        return usageError(
            FillArgs(Translate("Zentctl", "reg: unknown action '%1' (get, set, delete or list)"), {operands[0]}));
    // For example "reg get HKLM Some\\Key" has three operands, which is two after the action, not
    // three, so it is refused.
    if (operands.size() - 1 != action->operands)
        return usageError(FillArgs(Translate("Zentctl", "reg %1 takes %2"), {operands[0], action->operandNames}));
    // --dword is collected anywhere before "--" and only then rejected for actions other than set.
    if (dword && action->name != "set") return usageError(Translate("Zentctl", "reg: --dword only applies to set"));
    // Checks only NAME and VALUE, from index 3 on. The explicit length 3 keeps the NUL in the set,
    // because a bare literal would end at it.
    for (size_t i = 3; i < operands.size(); ++i)
        if (operands[i].find_first_of(std::string_view("\r\n\0", 3)) != std::string::npos)
            return usageError(Translate("Zentctl", "reg: names and values must be one line"));

    RegCommand c;
    auto hive = platform::parseHiveName(operands[1]);
    if (!hive)
        return usageError(
            FillArgs(Translate("Zentctl", "reg: unknown hive '%1' (HKLM, HKCU, machine or user)"), {operands[1]}));
    c.hive = *hive;
    c.key = operands[2];
    // list has no NAME, and only set has a VALUE; fields not given stay empty.
    if (operands.size() > 3) c.name = operands[3];
    if (operands.size() > 4) c.value = operands[4];
    c.dword = dword;
    return action->run(c);
}

}  // namespace zentctl
