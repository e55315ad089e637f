#pragma once

#include <QLineEdit>

// The quick-search box. It holds the search hint as real (grey) text, which a
// mouse click clears and the first typed character replaces; the arrow keys also
// steer the drop-down list. Full-width forms become ASCII as they come in (the
// density box is one too).
class VelSMLineEdit : public QLineEdit
{
    Q_OBJECT
public:
    explicit VelSMLineEdit(QWidget* parent = nullptr);

    // "快速搜索,如20......"
    static QString searchHint();

signals:
    void sigFocusOut();
    // +1 for the Down key, -1 for the Up key.
    void sigDirectionKeyPressed(int nDirection);

protected:
    bool event(QEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void inputMethodEvent(QInputMethodEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
};
