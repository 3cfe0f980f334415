/*
 * Keeps a table's column widths in the settings under a value name, read back and written in
 * column order.
 */
#include "shell/columnwidths.h"

#include <zentcore/settings.h>

#include <QTableWidget>

#include <vector>

namespace zentclient {

// Sets each width read, by its index; true only when at least one was read.
bool LoadColumnWidths(QTableWidget& list, std::string_view valueName) {
    const auto widths = zentcore::ReadColumnWidths(valueName, std::size_t(list.columnCount()));
    for (std::size_t i = 0; i < widths.size(); ++i) list.setColumnWidth(int(i), widths[i]);
    return !widths.empty();
}

void SaveColumnWidths(const QTableWidget& list, std::string_view valueName) {
    // Every column's width, in column order, so a later load sets each back on the same column.
    std::vector<int> widths;
    for (int i = 0; i < list.columnCount(); ++i) widths.push_back(list.columnWidth(i));
    zentcore::WriteColumnWidths(valueName, widths);
}

}  // namespace zentclient
