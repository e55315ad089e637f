#pragma once

#include <QFrame>

class QLabel;

// The painted title bar of the frameless main window.
class ZCustomDlgTitleWidget : public QFrame {
    Q_OBJECT
public:
    explicit ZCustomDlgTitleWidget(QWidget* parent = nullptr);

    void setTitle(const QString& strTitle);
    void setSlogan(const QString& strSlogan);

signals:
    void signalClickClose();
    void signalDblClick();
    void signalMinClicked();
    void sigMainWindowToTop(bool value);

private:
    QLabel* m_pTitleLabel = nullptr;
    QLabel* m_pSloganLabel = nullptr;
};
