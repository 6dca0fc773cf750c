/*
 * Paints a dark line above a light one in the widget's bottom two pixel rows; mouse events pass
 * through to whatever lies beneath.
 */
#include "ui/bevel.h"

#include <QPainter>

namespace apx::ui {

Bevel::Bevel(QWidget* parent) : QWidget(parent) { setAttribute(Qt::WA_TransparentForMouseEvents); }

void Bevel::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const int bottom = height() - 1;
    painter.setPen(palette().color(QPalette::Dark));
    painter.drawLine(0, bottom - 1, width() - 1, bottom - 1);
    painter.setPen(palette().color(QPalette::Light));
    painter.drawLine(0, bottom, width() - 1, bottom);
}

}  // namespace apx::ui
