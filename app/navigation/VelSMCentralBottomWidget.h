#pragma once

#include "VelSMDataMgr.h"
#include <QMap>
#include <QWidget>

class QHBoxLayout;
class QLabel;
class VelHanJieWidget;
class VelSMCalcResultWidget;
class VelSMDataViewWidget;
class VelSectionCalcCallbackHandlerChild;

// The lower part of the central area: the title and the section picture on the
// left, the calculator (welded item chosen) or the normative table (profile
// chosen) on the right.
class VelSMCentralBottomWidget : public QWidget
{
    Q_OBJECT
public:
    // The catalogue comes from pDataMgr (tests hand in one over a fake library).
    explicit VelSMCentralBottomWidget(QWidget* parent = nullptr, VelSMDataMgr* pDataMgr = VelSMDataMgr::getInstance());

    // The welded items as already listed elsewhere, so that their result texts
    // need not be read again (without them they are read with the first item chosen).
    void setHanJieItems(const QList<SectionInfo>& items);

    // The normative table of the chosen profile, made on first need.
    VelSMDataViewWidget* dataView();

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

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    // The labels and units the catalogue states for a welded item's figures,
    // read with the first welded item chosen.
    QList<WeldResultText> resultTexts(int nID);

    QMap<int, QList<WeldResultText>> m_resultTexts;
    bool m_bResultTextsRead = false;
    // Hears the picture's "ready"; the picture only keeps a pointer to it.
    VelSectionCalcCallbackHandlerChild* m_pCallbackRelay = nullptr;
    QHBoxLayout* m_pLayout = nullptr;
    QLabel* m_pImageTitle = nullptr;
    // Null when the section library is not loaded.
    VelHanJieWidget* m_pSectionImage = nullptr;
    VelSMDataViewWidget* m_pDataView = nullptr;
    VelSMCalcResultWidget* m_pCalcResultWidget = nullptr;
    VelSMDataMgr* m_pDataMgr = nullptr;
};
