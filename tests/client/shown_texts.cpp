/*
 * Collects every text a window shows as its own, each tagged with a label such as "Window.control
 * hint", so tests can list those a predicate rejects. addWindow keeps only the widgets and actions
 * whose home window is the given window, with menus counted toward the window they open from. It
 * reads the text each kind of control shows, and it also gathers the actions of menus. Every text
 * goes through add, which drops those with fewer than two letters. Texts pile up in one vector in
 * the order added, across calls, and those filters them with the caller's predicate.
 */
#include "shown_texts.h"

#include <QAbstractButton>
#include <QAction>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QStatusBar>
#include <QTabWidget>
#include <QTableWidget>

#include <algorithm>
#include <set>

namespace clienttest {

namespace {

// The window an object shows in: a menu is a window of its own (a popup),
// and belongs to the window it opens from.
const QWidget* homeWindow(const QObject* object) {
    while (object && !object->isWidgetType()) object = object->parent();
    // The first loop stops only at null or at a widget, so the cast only ever sees a widget or
    // null.
    const QWidget* widget = static_cast<const QWidget*>(object);
    // Climbs out of popups: while the top-level is a QMenu with a parent widget, it moves to that
    // parent, so a submenu still reaches the main window; a menu with no parent stays its own
    // window.
    while (widget && qobject_cast<const QMenu*>(widget->window()) && widget->window()->parentWidget())
        widget = widget->window()->parentWidget();
    // Null input, or an object with no widget above it, gives null, which never equals the window
    // addWindow compares against.
    return widget ? widget->window() : nullptr;
}

std::string nameOf(const QObject& object) {
    // Falls back to the class name, so an unnamed label is tagged "QLabel", and unnamed controls
    // of one class share a tag.
    return object.objectName().isEmpty() ? object.metaObject()->className() : object.objectName().toStdString();
}

}  // namespace

void ShownTexts::add(const std::string& where, const QString& text) {
    // Letters are counted anywhere in the text: "OK" is kept with 2, while "?" and "1:" are
    // dropped; empty captions and hints have 0 and are never stored.
    if (std::count_if(text.begin(), text.end(), [](QChar c) { return c.isLetter(); }) < 2) return;
    texts_.push_back({where, text});
}

void ShownTexts::addCells(const std::string& where, const QTableWidget& list) {
    // The label numbers rows from 1 and names no column, so all cells of a row share it; null
    // items are skipped.
    for (int row = 0; row < list.rowCount(); ++row)
        for (int column = 0; column < list.columnCount(); ++column)
            if (const QTableWidgetItem* cell = list.item(row, column))
                add(where + " row " + std::to_string(row + 1), cell->text());
}

void ShownTexts::addWindow(const QWidget& window, const std::set<QString>& data) {
    const std::string name = nameOf(window) + ".";
    add(nameOf(window) + " caption", window.windowTitle());
    std::vector<const QAction*> actions;
    // findChildren searches all descendants, so the home-window test drops actions that show in a
    // dialog the window owns.
    for (const QAction* a : window.findChildren<QAction*>())
        if (homeWindow(a) == &window) actions.push_back(a);

    // The window itself comes first, so its own hint is stored too.
    std::vector<const QWidget*> controls = {&window};
    for (const QWidget* w : window.findChildren<QWidget*>())
        if (homeWindow(w) == &window && !data.count(w->objectName())) controls.push_back(w);
    for (const QWidget* w : controls) {
        const std::string where = name + nameOf(*w);
        add(where + " hint", w->toolTip());
        if (auto* label = qobject_cast<const QLabel*>(w)) add(where, label->text());
        if (auto* button = qobject_cast<const QAbstractButton*>(w)) add(where, button->text());
        if (auto* group = qobject_cast<const QGroupBox*>(w)) add(where, group->title());
        if (auto* box = qobject_cast<const QComboBox*>(w))
            for (int i = 0; i < box->count(); ++i) add(where + " choice", box->itemText(i));
        if (auto* field = qobject_cast<const QLineEdit*>(w)) {
            add(where + " placeholder", field->placeholderText());
            // An editable field holds what the user typed, so only read-only text counts as the
            // program's own.
            if (field->isReadOnly()) add(where, field->text());
        }
        if (auto* tabs = qobject_cast<const QTabWidget*>(w))
            for (int i = 0; i < tabs->count(); ++i) {
                add(where + " tab", tabs->tabText(i));
                add(where + " tab hint", tabs->tabToolTip(i));
            }
        if (auto* list = qobject_cast<const QTableWidget*>(w))
            for (int c = 0; c < list->columnCount(); ++c)
                if (const QTableWidgetItem* header = list->horizontalHeaderItem(c)) add(where + " column", header->text());
        if (auto* bar = qobject_cast<const QStatusBar*>(w)) add(where, bar->currentMessage());
        if (auto* menu = qobject_cast<const QMenu*>(w)) {
            add(where, menu->title());
            // Menu items join the window's actions, and an action reached both ways is stored once
            // through seen.
            for (const QAction* a : menu->actions()) actions.push_back(a);
        }
    }
    std::set<const QAction*> seen;
    for (const QAction* a : actions) {
        if (!seen.insert(a).second) continue;
        const std::string where = name + nameOf(*a);
        add(where, a->text());
        add(where + " hint", a->toolTip());
    }
}

// Keeps the order of addition and gives an empty vector when nothing matches.
std::vector<std::string> ShownTexts::those(const std::function<bool(const QString&)>& wrong) const {
    std::vector<std::string> found;
    for (const auto& [where, text] : texts_)
        if (wrong(text)) found.push_back(where + ": " + text.toStdString());
    return found;
}

}  // namespace clienttest
