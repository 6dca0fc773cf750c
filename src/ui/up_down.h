#pragma once

#include <QLocale>
#include <QPointer>
#include <QWidget>
#include <cstdint>
#include <optional>

class QLineEdit;
class QToolButton;

namespace apx::ui {

// An up-down spinner bound to an edit box: a 16-bit position within a range,
// step 1, no wrapping. A new position is written into the box as decimal text
// (grouped by thousands); text typed into the box that is a whole number within
// the range becomes the position, any other text leaves the last valid one.
// Such text shows in red while it stands, and when the box loses the focus
// it gets back the text of the position it stands for.
class UpDown : public QWidget {
    Q_OBJECT
public:
    explicit UpDown(QWidget* parent = nullptr);

    // Binds the spinner to its box: arrows and the Up and Down keys in the box
    // step it from then on.
    void SetAssociate(QLineEdit* box);
    void SetRange(int16_t min, int16_t max);
    // The position the box's text stands for, or the last valid one. Read from
    // the box when asked, so it is right whatever runs first on a text change.
    int16_t Position() const;
    // A position outside the range is taken to the nearer end of it.
    void SetPosition(int32_t position);
    void StepBy(int step);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    friend struct WidgetInspector;  // the widget tests press the arrows

    void WritePosition(bool notifyUnchanged);
    QString FormatPosition() const;
    // The count the text stands for, when it is a whole number within the range.
    std::optional<int16_t> CountOf(QString text) const;
    void ShowWhetherTaken();

    QToolButton* up_;
    QToolButton* down_;
    QPointer<QLineEdit> box_;
    QLocale locale_;
    int16_t min_ = 0;
    int16_t max_ = 100;
    int16_t position_ = 0;  // the last valid one
    bool shown_ = false;
};

}  // namespace apx::ui
