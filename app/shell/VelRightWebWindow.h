#pragma once

#include <QWidget>

// The side window with the maker's online page, in the main window's right column.
class VelRightWebWindow : public QWidget {
    Q_OBJECT
public:
    explicit VelRightWebWindow(QWidget* parent = nullptr);

    // The web view part below the side window's title bar; it follows the
    // main window's height changes.
    QWidget* webViewWrapper() const { return m_pWebViewWrapper; }

signals:
    void sigClose();

private:
    QWidget* m_pWebViewWrapper = nullptr;
    QWidget* m_pTitle = nullptr;
};
