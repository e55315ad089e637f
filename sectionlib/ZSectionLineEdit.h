#pragma once

#include <QLineEdit>

// An input box over the section picture. Tab moves on and finishes the box
// like Return, for any text that is a number. An empty box shows its
// placeholder text also while it is centred and has the focus.
class ZSectionLineEdit : public QLineEdit
{
    Q_OBJECT
public:
    explicit ZSectionLineEdit(QWidget* parent = nullptr);

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
};
