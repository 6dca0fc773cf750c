#include "ui/string_grid.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPainter>
#include <QProxyStyle>
#include <QStyledItemDelegate>
#include <algorithm>
#include <limits>

#include "ui/application_shell.h"
#include "ui/text_grid_model.h"

namespace apx::ui {

// The in-place editor of a cell. Every change the user makes is written into
// the cell at once, so a command run mid-edit sees the text being typed; a
// program write to the edited cell shows in the editor; Escape puts back the
// text the cell had when editing began. The keys that leave the cell are
// taken here, before the editor or the view see them.
class CellEditorDelegate : public QStyledItemDelegate {
public:
    explicit CellEditorDelegate(StringGrid* grid) : QStyledItemDelegate(grid), grid_(grid) {}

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

    // F2 and a double click go on from the end of the cell's text rather than
    // replace it.
    void KeepOpenEditorText() const {
        if (!openEditor_) return;
        openEditor_->deselect();
        openEditor_->end(false);
    }

protected:
    bool eventFilter(QObject* object, QEvent* event) override {
        auto* editor = qobject_cast<QLineEdit*>(object);
        if (editor && event->type() == QEvent::KeyPress && LeavesCell(*editor, *static_cast<QKeyEvent*>(event)))
            return true;
        return QStyledItemDelegate::eventFilter(object, event);
    }

private:
    bool LeavesCell(QLineEdit& editor, const QKeyEvent& key) const {
        const Qt::KeyboardModifiers modifiers = key.modifiers() & ~Qt::KeypadModifier;
        const bool atStart = !editor.hasSelectedText() && editor.cursorPosition() == 0;
        const bool atEnd = !editor.hasSelectedText() && editor.cursorPosition() == editor.text().size();
        switch (key.key()) {
            case Qt::Key_Return:
            case Qt::Key_Enter:
                if (modifiers != Qt::NoModifier && modifiers != Qt::ShiftModifier) return false;
                // At the first or last row the edit ends in place.
                if (!grid_->MoveCurrentBy(0, modifiers == Qt::ShiftModifier ? -1 : 1))
                    grid_->closeEditor(&editor, QAbstractItemDelegate::SubmitModelCache);
                return true;
            case Qt::Key_Up:
            case Qt::Key_Down:
                if (modifiers != Qt::NoModifier) return false;
                grid_->MoveCurrentBy(0, key.key() == Qt::Key_Up ? -1 : 1);
                return true;
            case Qt::Key_Left:
                return modifiers == Qt::NoModifier && atStart && grid_->MoveCurrentBy(-1, 0);
            case Qt::Key_Right:
                return modifiers == Qt::NoModifier && atEnd && grid_->MoveCurrentBy(1, 0);
            default:
                return false;
        }
    }

    StringGrid* grid_;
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
      delegate_(new CellEditorDelegate(this)),
      editable_(options.editable) {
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

bool StringGrid::MoveCurrentBy(int cols, int rows) {
    const QModelIndex current = currentIndex();
    if (!current.isValid()) return false;
    const int row = std::clamp(current.row() + rows, 0, model_->rowCount() - 1);
    const int col = std::clamp(current.column() + cols, 0, model_->columnCount() - 1);
    if (row == current.row() && col == current.column()) return false;
    // The view commits and closes an open editor when the current cell moves.
    const QModelIndex next = model_->index(row, col);
    selectionModel()->setCurrentIndex(next, QItemSelectionModel::ClearAndSelect);
    scrollTo(next);
    return true;
}

CellRange StringGrid::SelectedRange() const {
    const QModelIndex current = currentIndex();
    const QItemSelection selection = selectionModel()->selection();
    if (selection.isEmpty() && !current.isValid()) return {0, 0, -1, -1};
    int top = current.row(), left = current.column(), bottom = top, right = left;
    if (!selection.isEmpty()) {
        top = left = std::numeric_limits<int>::max();
        bottom = right = -1;
        for (const QItemSelectionRange& range : selection) {
            top = std::min(top, range.top());
            left = std::min(left, range.left());
            bottom = std::max(bottom, range.bottom());
            right = std::max(right, range.right());
        }
    }
    return {left + grid_.FixedCols(), top + grid_.FixedRows(), right + grid_.FixedCols(), bottom + grid_.FixedRows()};
}

void StringGrid::CopySelection() const {
    const CellRange range = SelectedRange();
    if (range.Empty()) return;
    QGuiApplication::clipboard()->setText(FromCp1250(FormatTabSeparated(ReadBlock(grid_, range))));
}

// Pasted text becomes Windows-1250 as typed text does; the cells it covered
// end up selected, as in a spreadsheet.
void StringGrid::PasteAtSelection() {
    const CellRange target = SelectedRange();
    if (target.Empty()) return;
    const CellBlock block = ParseTabSeparated(ToCp1250(QGuiApplication::clipboard()->text()));
    const CellRange covered = WriteBlock(grid_, target.firstCol, target.firstRow, block);
    if (covered.Empty()) return;
    const int fixedCols = grid_.FixedCols();
    const int fixedRows = grid_.FixedRows();
    const QModelIndex first = model_->index(covered.firstRow - fixedRows, covered.firstCol - fixedCols);
    selectionModel()->setCurrentIndex(first, QItemSelectionModel::NoUpdate);
    selectionModel()->select(
        QItemSelection(first, model_->index(covered.lastRow - fixedRows, covered.lastCol - fixedCols)),
        QItemSelectionModel::ClearAndSelect);
}

void StringGrid::EmptySelectedCells() {
    const CellRange range = SelectedRange();
    if (!range.Empty()) ClearRange(grid_, range);
}

bool StringGrid::edit(const QModelIndex& index, EditTrigger trigger, QEvent* event) {
    if (!QTableView::edit(index, trigger, event)) return false;
    if (trigger == EditKeyPressed || trigger == DoubleClicked) delegate_->KeepOpenEditorText();
    return true;
}

// Keys that reach the grid itself, with no cell being edited.
void StringGrid::keyPressEvent(QKeyEvent* event) {
    if (state() == EditingState) {
        QTableView::keyPressEvent(event);
        return;
    }
    const Qt::KeyboardModifiers modifiers = event->modifiers() & ~Qt::KeypadModifier;
    if (event->matches(QKeySequence::Copy)) {
        CopySelection();
    } else if (editable_ && event->matches(QKeySequence::Paste)) {
        PasteAtSelection();
    } else if (editable_ && event->key() == Qt::Key_Delete && modifiers == Qt::NoModifier) {
        EmptySelectedCells();
    } else if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) &&
               (modifiers == Qt::NoModifier || modifiers == Qt::ShiftModifier)) {
        MoveCurrentBy(0, modifiers == Qt::ShiftModifier ? -1 : 1);
    } else {
        QTableView::keyPressEvent(event);
        return;
    }
    event->accept();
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
