#include "ui/string_grid.h"

#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLineEdit>
#include <QPainter>
#include <QProxyStyle>
#include <QStyledItemDelegate>

#include "ui/text_grid_model.h"

namespace apx::ui {

// The in-place editor of a cell. Every change the user makes is written into
// the cell at once, so a command run mid-edit sees the text being typed; a
// program write to the edited cell shows in the editor; Escape puts back the
// text the cell had when editing began.
class CellEditorDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem&, const QModelIndex& index) const override {
        auto* editor = new QLineEdit(parent);
        editor->setFrame(false);
        connect(editor, &QLineEdit::textEdited, this, [this, editor] {
            emit const_cast<CellEditorDelegate*>(this)->commitData(editor);
        });
        openEditor_ = editor;
        openIndex_ = index;
        originalText_ = index.data(Qt::EditRole).toString();
        return editor;
    }

    void setEditorData(QWidget* editor, const QModelIndex& index) const override {
        auto* edit = static_cast<QLineEdit*>(editor);
        const QString text = index.data(Qt::EditRole).toString();
        // Rewriting an unchanged text would throw the cursor to the end.
        if (edit->text() != text) edit->setText(text);
    }

    void setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const override {
        model->setData(index, static_cast<QLineEdit*>(editor)->text(), Qt::EditRole);
    }

    void RefreshOpenEditor(const QModelIndex& topLeft, const QModelIndex& bottomRight) const {
        if (!openEditor_ || !openIndex_.isValid()) return;
        const int row = openIndex_.row();
        const int col = openIndex_.column();
        if (row >= topLeft.row() && row <= bottomRight.row() && col >= topLeft.column() && col <= bottomRight.column())
            setEditorData(openEditor_, openIndex_);
    }

    void RevertOpenEditor(QAbstractItemModel* model) const {
        if (openIndex_.isValid()) model->setData(openIndex_, originalText_, Qt::EditRole);
    }

private:
    mutable QPointer<QLineEdit> openEditor_;
    mutable QPersistentModelIndex openIndex_;
    mutable QString originalText_;
};

// Beyond the last header cell the grid's own background shows, as it does
// beyond the last data cell, not a header-coloured strip.
class HeaderStyle : public QProxyStyle {
public:
    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget) const override {
        if (element == CE_HeaderEmptyArea)
            painter->fillRect(option->rect, option->palette.base());
        else
            QProxyStyle::drawControl(element, option, painter, widget);
    }
};

StringGrid::StringGrid(TextGrid& grid, StringGridOptions options, QWidget* parent)
    : QTableView(parent),
      grid_(grid),
      model_(new TextGridModel(grid_, options.editable, this)),
      delegate_(new CellEditorDelegate(this)) {
    setModel(model_);
    setItemDelegate(delegate_);

    QHeaderView* headerRow = horizontalHeader();
    headerRow->setDefaultSectionSize(kDefaultColWidth);
    headerRow->setMinimumSectionSize(1);
    headerRow->setFixedHeight(kDefaultRowHeight);
    headerRow->setSectionResizeMode(options.columnSizing ? QHeaderView::Interactive : QHeaderView::Fixed);
    headerRow->setSectionsClickable(false);
    headerRow->setHighlightSections(false);
    QHeaderView* headerColumn = verticalHeader();
    headerColumn->setMinimumSectionSize(1);
    headerColumn->setDefaultSectionSize(kDefaultRowHeight);
    headerColumn->setFixedWidth(kDefaultColWidth);
    headerColumn->setSectionResizeMode(QHeaderView::Fixed);
    headerColumn->setSectionsClickable(false);
    headerColumn->setHighlightSections(false);
    auto* headerStyle = new HeaderStyle;
    headerStyle->setParent(this);
    headerRow->setStyle(headerStyle);
    headerColumn->setStyle(headerStyle);

    setSelectionMode(QAbstractItemView::ContiguousSelection);
    setSelectionBehavior(QAbstractItemView::SelectItems);
    setTabKeyNavigation(false);
    setCornerButtonEnabled(false);
    setWordWrap(false);
    setTextElideMode(Qt::ElideNone);
    setEditTriggers(options.editable ? QAbstractItemView::AnyKeyPressed | QAbstractItemView::DoubleClicked |
                                           QAbstractItemView::EditKeyPressed
                                     : QAbstractItemView::NoEditTriggers);

    connect(model_, &TextGridModel::DimensionChanged, this, &StringGrid::FollowDimensions);
    FollowDimensions();
    // Typing goes to the first data cell until the user picks another.
    if (options.editable) SetCurrentCell(grid_.FixedCols(), grid_.FixedRows());
}

// The model lets go of the grid before the view goes.
StringGrid::~StringGrid() {
    setModel(nullptr);
    delete model_;
}

QPoint StringGrid::CurrentCell() const {
    const QModelIndex current = currentIndex();
    if (!current.isValid()) return {-1, -1};
    return {current.column() + grid_.FixedCols(), current.row() + grid_.FixedRows()};
}

void StringGrid::SetCurrentCell(int32_t col, int32_t row) {
    setCurrentIndex(model_->index(row - grid_.FixedRows(), col - grid_.FixedCols()));
}

// The current cell has already moved into the last row or column when its own
// fell away; any selected rectangle shrinks to it.
void StringGrid::FollowDimensions() {
    horizontalHeader()->setVisible(model_->HasHeaderRow());
    verticalHeader()->setVisible(model_->HasHeaderColumn());
    const QModelIndex current = currentIndex();
    if (current.isValid())
        selectionModel()->setCurrentIndex(current, QItemSelectionModel::ClearAndSelect);
    else
        selectionModel()->clearSelection();
}

void StringGrid::closeEditor(QWidget* editor, QAbstractItemDelegate::EndEditHint hint) {
    switch (hint) {
        case QAbstractItemDelegate::RevertModelCache:
            delegate_->RevertOpenEditor(model_);
            QTableView::closeEditor(editor, hint);
            break;
        case QAbstractItemDelegate::EditNextItem:
        case QAbstractItemDelegate::EditPreviousItem:
            // Tab ends the edit and leaves the grid instead of moving between cells.
            QTableView::closeEditor(editor, QAbstractItemDelegate::NoHint);
            focusNextPrevChild(hint == QAbstractItemDelegate::EditNextItem);
            break;
        default:
            QTableView::closeEditor(editor, hint);
    }
}

void StringGrid::dataChanged(const QModelIndex& topLeft, const QModelIndex& bottomRight, const QList<int>& roles) {
    QTableView::dataChanged(topLeft, bottomRight, roles);
    delegate_->RefreshOpenEditor(topLeft, bottomRight);
}

}  // namespace apx::ui
