// The texts windows show of their own, each with the control that shows it,
// for tests that look at them all (are they in the user's language?).
#pragma once

#include <QString>

#include <cstddef>
#include <functional>
#include <set>
#include <string>
#include <utility>
#include <vector>

class QTableWidget;
class QWidget;

namespace clienttest {

class ShownTexts {
public:
    // The caption and what every control of the window shows: labels,
    // buttons, group titles, tabs, column captions, the choices of pick
    // lists, read-only fields, placeholders, status bar messages, menus and
    // their items, and every hint. A menu belongs to the window it opens
    // from; a dialog the window owns is a window of its own. The controls
    // named in data show data (a server's names, an address), not words of
    // the program.
    void addWindow(const QWidget& window, const std::set<QString>& data = {});
    // The cells of a list's rows.
    void addCells(const std::string& where, const QTableWidget& list);
    // One more text; one of fewer than two letters is a symbol ("?", "i",
    // "...") and left out.
    void add(const std::string& where, const QString& text);

    // Each text for which wrong holds, as "where: text".
    std::vector<std::string> those(const std::function<bool(const QString&)>& wrong) const;
    std::size_t size() const { return texts_.size(); }

private:
    std::vector<std::pair<std::string, QString>> texts_;
};

}  // namespace clienttest
