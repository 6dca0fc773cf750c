#pragma once

#include <QWidget>

namespace apx::ui {

// An etched (lowered) horizontal line along the bottom edge of its rectangle.
class Bevel : public QWidget {
public:
    explicit Bevel(QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;
};

}  // namespace apx::ui
