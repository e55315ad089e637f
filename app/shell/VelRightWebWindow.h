#pragma once

#include <QWidget>

class VelRightWindowTitle;

// The side window with the maker's online page, in the main window's right column.
class VelRightWebWindow : public QWidget {
    Q_OBJECT
public:
    explicit VelRightWebWindow(QWidget* parent = nullptr);

    // The web view part below the side window's title bar; it follows the
    // main window's height changes.
    QWidget* webViewWrapper() const { return m_pWebViewWrapper; }
    VelRightWindowTitle* titleBar() const { return m_pTitle; }

signals:
    void sigClose();

private:
    QWidget* m_pWebViewWrapper = nullptr;
    VelRightWindowTitle* m_pTitle = nullptr;
};
