#pragma once

#include <QLineEdit>

// An input box over the section picture. Tab moves on and finishes the box
// like Return, for any text that is a number.
class ZSectionLineEdit : public QLineEdit
{
    Q_OBJECT
public:
    explicit ZSectionLineEdit(QWidget* parent = nullptr);

protected:
    bool event(QEvent* event) override;
};
