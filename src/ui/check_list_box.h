#pragma once

#include <QListView>

#include "model/attribute_list.h"

namespace apx::ui {

class AttributeListModel;

// The attribute list on screen: one checkable item per attribute, 16 pixels
// high, single selection. A click in an item's box or Space toggles its tick;
// a click on its text only selects it (the item delegate's own rules).
class CheckListBox : public QListView {
    Q_OBJECT
public:
    // A view over the list, which outlives it.
    explicit CheckListBox(AttributeList& items, QWidget* parent = nullptr);
    ~CheckListBox() override;

    AttributeList& Items() { return items_; }
    const AttributeList& Items() const { return items_; }

    static constexpr int kItemHeight = 16;

private:
    AttributeList& items_;
    AttributeListModel* model_;
};

}  // namespace apx::ui
