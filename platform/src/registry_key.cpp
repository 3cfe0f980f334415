// RegKey: every operation opens the hive file, works and lets go of it.
#include "registry_hive.h"

#include <cerrno>

namespace platform {

namespace {

using namespace detail;

// Every RegKey keeps its path in normalized form; a path that cannot be normalized gives nullopt
// with errno EINVAL, which both open functions pass on unchanged.
std::optional<std::string> keyPath(std::string_view path) {
    auto key = normalizeKeyPath(path);
    if (!key) errno = EINVAL;
    return key;
}

// The value as the hive holds it now; nullopt (errno set) when absent or unreadable.
std::optional<RegValue> currentValue(const RegKey& key, std::string_view name) {
    // Each lookup reloads the hive from disk, so a value written by another process since the key
    // was opened is seen; when loading fails, the errno it left is kept.
    auto loaded = loadHive(key.hive());
    if (!loaded) return std::nullopt;
    const RegValue* v = findValue(loaded->doc, key.path(), name);
    if (!v) {
        errno = ENOENT;
        return std::nullopt;
    }
    return *v;
}

// Keys from openReadOnly are not writable, so every write refuses them with EPERM before the lock
// file is touched.
bool mayWrite(const RegKey& key) {
    if (!key.writable()) errno = EPERM;
    return key.writable();
}

// All values are checked before updateHive is called, so a batch with one unstorable name or text
// is refused with EINVAL and nothing in it is written.
bool allStorable(const std::vector<RegValue>& values) {
    for (const RegValue& v : values)
        if (!storable(v.name) || !storable(v.text)) {
            errno = EINVAL;
            return false;
        }
    return true;
}

bool writeValue(const RegKey& key, RegValue value) {
    if (!mayWrite(key) || !allStorable({value})) return false;
    // updateHive rewrites the file only when this callback returns true, and it still reports
    // success when the callback returns false, so storing a value the callback reports as
    // unchanged returns true without a rewrite.
    return updateHive(key.hive(), [&](HiveDocument& doc) { return setValue(doc, hiveName(key.hive()), key.path(), value); });
}

}  // namespace

std::optional<RegKey> RegKey::openReadOnly(Hive hive, std::string_view path) {
    auto key = keyPath(path);
    if (!key) return std::nullopt;
    auto loaded = loadHive(hive);
    if (!loaded) return std::nullopt;
    // A missing hive file loads with present false instead of failing, so it is checked here and
    // reported as ENOENT, the same as an absent key.
    if (!loaded->present || !keyExists(loaded->doc, *key)) {
        errno = ENOENT;
        return std::nullopt;
    }
    return RegKey(hive, std::move(*key), false);
}

std::optional<RegKey> RegKey::openOrCreate(Hive hive, std::string_view path) {
    auto key = keyPath(path);
    if (!key) return std::nullopt;
    // The key is added under the hive lock, and the hive's directories are created if needed; the
    // returned key is writable even if nothing is ever written through it.
    if (!updateHive(hive, [&](HiveDocument& doc) { return addKey(doc, hiveName(hive), *key); })) return std::nullopt;
    return RegKey(hive, std::move(*key), true);
}

bool RegKey::valueExists(std::string_view name) const { return currentValue(*this, name).has_value(); }

std::string RegKey::readString(std::string_view name) const { return tryReadString(name).value_or(std::string()); }

std::optional<std::string> RegKey::tryReadString(std::string_view name) const {
    auto v = currentValue(*this, name);
    if (!v) return std::nullopt;
    // A dword read as a string comes back in decimal: a stored 0x1f reads as "31".
    return v->type == RegValue::Type::String ? v->text : std::to_string(v->dword);
}

std::optional<std::uint32_t> RegKey::readDword(std::string_view name) const {
    auto v = currentValue(*this, name);
    if (!v) return std::nullopt;
    // Only a dword value converts; a string value gives EINVAL, which tells it apart from the
    // ENOENT of an absent value.
    if (v->type != RegValue::Type::Dword) {
        errno = EINVAL;
        return std::nullopt;
    }
    return v->dword;
}

std::vector<std::string> RegKey::valueNames() const {
    std::vector<std::string> names;
    // An unreadable hive yields an empty list, the same as a key with no values.
    if (auto loaded = loadHive(hive_))
        for (const RegValue* v : keyValues(loaded->doc, path_)) names.push_back(v->name);
    return names;
}

std::vector<std::string> RegKey::valueLines() const {
    std::vector<std::string> lines;
    if (auto loaded = loadHive(hive_))
        for (const RegValue* v : keyValues(loaded->doc, path_)) lines.push_back(formatValueLine(*v));
    return lines;
}

bool RegKey::writeString(std::string_view name, std::string_view value) {
    return writeValue(*this, {std::string(name), RegValue::Type::String, std::string(value), 0});
}

bool RegKey::writeDword(std::string_view name, std::uint32_t value) {
    return writeValue(*this, {std::string(name), RegValue::Type::Dword, {}, value});
}

bool RegKey::writeValues(const std::vector<RegValue>& values) {
    if (!mayWrite(*this) || !allStorable(values)) return false;
    return updateHive(hive_, [&](HiveDocument& doc) {
        bool changed = false;
        // The call comes before the "|| changed", so every value is set; with "changed ||
        // setValue(...)", values after the first change would be skipped.
        for (const RegValue& v : values) changed = setValue(doc, hiveName(hive_), path_, v) || changed;
        return changed;
    });
}

std::optional<std::vector<std::string>> RegKey::addMissingValues(const std::vector<RegValue>& values) {
    if (!mayWrite(*this) || !allStorable(values)) return std::nullopt;
    std::vector<std::string> added;
    const bool ok = updateHive(hive_, [&](HiveDocument& doc) {
        for (const RegValue& v : values)
            if (!findValue(doc, path_, v.name) && setValue(doc, hiveName(hive_), path_, v)) added.push_back(v.name);
        return !added.empty();
    });
    if (!ok) return std::nullopt;
    return added;
}

bool RegKey::deleteValue(std::string_view name) {
    if (!mayWrite(*this)) return false;
    size_t removed = 0;
    // The callback records how many values were removed, so a missing name gives false with ENOENT
    // even though updateHive itself succeeded without a rewrite.
    bool ok = updateHive(hive_, [&](HiveDocument& doc) { return (removed = removeValue(doc, path_, name)) > 0; });
    if (ok && removed == 0) errno = ENOENT;
    return ok && removed > 0;
}

bool RegKey::deleteAllValues() {
    if (!mayWrite(*this)) return false;
    // A key that already has no values returns true, because updateHive succeeds when the callback
    // reports no change.
    return updateHive(hive_, [&](HiveDocument& doc) { return removeAllValues(doc, path_) > 0; });
}

}  // namespace platform
