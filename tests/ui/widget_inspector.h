#pragma once

#include <QModelIndex>
#include <QPoint>
#include <QToolButton>

#include "ui/string_grid.h"
#include "ui/up_down.h"

namespace apx::ui {

// What the widget tests look at inside the window's own widgets.
struct WidgetInspector {
    static TextGrid& Grid(StringGrid& view) { return view.grid_; }
    // The current cell in the grid's own coordinates (column, row); (-1, -1) for none.
    static QPoint CurrentCell(const StringGrid& view) {
        const QModelIndex current = view.currentIndex();
        if (!current.isValid()) return {-1, -1};
        return {current.column() + view.grid_.FixedCols(), current.row() + view.grid_.FixedRows()};
    }
    static QToolButton* UpButton(const UpDown& spinner) { return spinner.up_; }
    static QToolButton* DownButton(const UpDown& spinner) { return spinner.down_; }
};

}  // namespace apx::ui

namespace apx::testing {

inline TextGrid& GridOf(ui::StringGrid* view) { return ui::WidgetInspector::Grid(*view); }
inline QPoint CurrentCellOf(const ui::StringGrid* view) { return ui::WidgetInspector::CurrentCell(*view); }
inline QToolButton* UpButtonOf(const ui::UpDown* spinner) { return ui::WidgetInspector::UpButton(*spinner); }
inline QToolButton* DownButtonOf(const ui::UpDown* spinner) { return ui::WidgetInspector::DownButton(*spinner); }

}  // namespace apx::testing
