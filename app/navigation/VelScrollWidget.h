#pragma once

#include "SectionInfo.h"

#include <QList>
#include <QWidget>

class QLabel;
class VelOperateButtonListWidget;
class ZCustomButton;

// One category row: a 760-pixel window onto a button list that may be longer,
// with page buttons at its ends (a 500 ms slide per page), masks under them,
// and automatic page turns when a button near the right edge (or left of the
// window) becomes checked.
class VelScrollWidget : public QWidget
{
    Q_OBJECT
public:
    VelScrollWidget(const QList<SectionInfo>& items, QWidget* parent = nullptr);
    ~VelScrollWidget() override;

    // "焊接" or "型材": the detail of the page-turn usage events.
    void setCategoryName(const QString& strName) { m_strCategoryName = strName; }

    VelOperateButtonListWidget* buttonList() const { return m_pButtonList; }
    ZCustomButton* prePageButton() const { return m_pPrePageButton; }
    ZCustomButton* nextPageButton() const { return m_pNextPageButton; }
    int remainingWidth() const { return m_nRemainingWidth; }

signals:
    void checked(int nID);
    void sigPageHasTurned();

public slots:
    void prePage();
    void nextPage();
    void slotNeedToTurnPage(int nID);
    QString buttonText(int nID);
    // Kept: part of the published interface of this class; nothing calls it.
    void slotPageHasTurnedSingleShot();
    void slotPageTurnFinished();

private:
    void slideList(const QPoint& start, int nScrolledWidth);

    VelOperateButtonListWidget* m_pButtonList = nullptr;
    QLabel* m_pLeftMask = nullptr;
    QLabel* m_pRightMask = nullptr;
    ZCustomButton* m_pNextPageButton = nullptr;
    ZCustomButton* m_pPrePageButton = nullptr;
    QString m_strCategoryName;
    int m_nTotalWidth = 0;
    int m_nRemainingWidth = 0;
};
