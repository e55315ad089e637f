#pragma once

#include <QWidget>

// The lower part of the central area: the section picture on the left, the
// calculator or the normative table on the right.
class VelSMCentralBottomWidget : public QWidget {
    Q_OBJECT
public:
    explicit VelSMCentralBottomWidget(QWidget* parent = nullptr);

signals:
    void sigLoadDisplayData(int nID);
    void sigClearAllResultItem();
    void sigCurrentXingCaiID(int nID);
    void sigHanJieTitleByIDToDataView(QString strHanJieTitle);
    void sigJumpToCheckHanjieItemByID(int nID);
    void sigJumpToCheckXingCaiItemByID(int nXingCaiID, int nSubXingCaiID);

public slots:
    void slotHanJieButtonClicked(int nID);
    void slotXingCaiButtonClicked(int nID);
    void slotCalcResultDensity(QString strDensity);
    void setImageTitle(QString strButtonTitle);
};
