#include "ui/check_list_box.h"

#include <QAbstractListModel>

#include "ui/application_shell.h"

namespace apx::ui {

// Shows an attribute list to a list view; ticks set through the view go
// straight into the list.
class AttributeListModel : public QAbstractListModel, private AttributeListObserver {
public:
    AttributeListModel(AttributeList& items, QObject* parent) : QAbstractListModel(parent), items_(items) {
        items_.SetObserver(this);
    }
    ~AttributeListModel() override { items_.SetObserver(nullptr); }

    int rowCount(const QModelIndex& parent = {}) const override { return parent.isValid() ? 0 : items_.Count(); }

    QVariant data(const QModelIndex& index, int role) const override {
        if (!index.isValid()) return {};
        switch (role) {
            case Qt::DisplayRole: return FromCp1250(items_.Caption(index.row()));
            case Qt::CheckStateRole: return items_.IsTicked(index.row()) ? Qt::Checked : Qt::Unchecked;
            case Qt::SizeHintRole: return QSize(1, CheckListBox::kItemHeight);
            default: return {};
        }
    }

    bool setData(const QModelIndex& index, const QVariant& value, int role) override {
        if (!index.isValid() || role != Qt::CheckStateRole) return false;
        items_.SetTicked(index.row(), value.toInt() == Qt::Checked);
        return true;
    }

    Qt::ItemFlags flags(const QModelIndex& index) const override {
        return QAbstractListModel::flags(index) | Qt::ItemIsUserCheckable;
    }

private:
    // The list tells of a change once it has happened; the view then reads
    // the list afresh.
    void ItemsChanged() override {
        beginResetModel();
        endResetModel();
    }
    void TickChanged(int32_t k) override {
        const QModelIndex item = index(k);
        emit dataChanged(item, item, {Qt::CheckStateRole});
    }

    AttributeList& items_;
};

CheckListBox::CheckListBox(AttributeList& items, QWidget* parent)
    : QListView(parent), items_(items), model_(new AttributeListModel(items_, this)) {
    setModel(model_);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setUniformItemSizes(true);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
}

// The model lets go of the list before the view goes.
CheckListBox::~CheckListBox() {
    setModel(nullptr);
    delete model_;
}

}  // namespace apx::ui
