#pragma once

#include <QLineEdit>

// An input box over the section picture. Tab moves on like Return, also for a
// number the validator does not accept yet (such as "12.").
class ZSectionLineEdit : public QLineEdit
{
    Q_OBJECT
public:
    explicit ZSectionLineEdit(QWidget* parent = nullptr);

protected:
    bool event(QEvent* event) override;
};
