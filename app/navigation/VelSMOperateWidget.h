#pragma once

#include <QWidget>

// The navigation panel: the welded-item row and the profile row with the
// profile sub-menu below them.
class VelSMOperateWidget : public QWidget {
    Q_OBJECT
public:
    explicit VelSMOperateWidget(QWidget* parent = nullptr);

    // Checks the first welded item as a click would (start-up).
    void checkFirstHanJieItem();

signals:
    void sigHanJieBottonClicked(int nID);
    void sigXingCaiButtonClicked(int nID);
    void sigXingCaiSubButtonClicked(int nID);
    void sigChangeCentralHeight(int heightOffset);
    void sigSetButtonTitle(QString strButtonTitle);
    void sigSetMainWindowTitle(QString title);
    void sigHanJieTitleByIDToDataView(QString strHanJieTitle);

public slots:
    void slotHanJieCheckedID(int nID);
    void slotXingCaiCheckedID(int nID);
    void slotSubMenuClicked(QString title);
    void slotCheckHanJieItemByID(int nID);
    void slotCheckXingCaiSubItemByID(int nXingCaiID, int nSubXingCaiID);
    void slotChangeHeight(int heightOffset);
    void slotPageHasTurned();
};
