#pragma once

#include <QApplication>
#include <QString>
#include <QTest>
#include <map>

// Presses keys, one after the other, on whatever has the focus then (the grid,
// or the cell editor it opened). Keys are separated by blanks: a single
// character types it, other words name a key ("Right", "F2", "Shift+Enter").
inline void TypeKeys(const char* keys) {
    static const std::map<QString, Qt::Key> named{
        {"Left", Qt::Key_Left}, {"Right", Qt::Key_Right}, {"Up", Qt::Key_Up},     {"Down", Qt::Key_Down},
        {"Home", Qt::Key_Home}, {"End", Qt::Key_End},     {"Enter", Qt::Key_Return}, {"F2", Qt::Key_F2},
        {"Escape", Qt::Key_Escape}, {"Delete", Qt::Key_Delete}};
    for (QString key : QString::fromUtf8(keys).split(u' ', Qt::SkipEmptyParts)) {
        QWidget* target = QApplication::focusWidget();
        if (!target) return;
        Qt::KeyboardModifiers modifiers = Qt::NoModifier;
        if (key.startsWith(QStringLiteral("Shift+"))) {
            modifiers = Qt::ShiftModifier;
            key = key.mid(6);
        }
        if (key.size() == 1)
            QTest::keyClick(target, key.at(0).toLatin1(), modifiers);
        else
            QTest::keyClick(target, named.at(key), modifiers);
    }
}
