#pragma once

#include "SectionInfo.h"

#include <QFrame>
#include <QJsonObject>
#include <QList>

class QLabel;
class QLineEdit;
class VelSMCalcPropertyRow;
class ZCustomButton;

// The section properties of the chosen welded item, opened over the result
// rows by the calculator's "截面特性" button: one row per property the
// catalogue names (symbol, value, unit, copy button), the boxes 长度 (m) and
// 数量 with the total weight and surface of the pieces, and "复制全部", which
// copies every row as a tab-separated table. It fills and empties with the
// calculator's three results.
class VelSMCalcPropertiesPanel : public QFrame
{
    Q_OBJECT
public:
    explicit VelSMCalcPropertiesPanel(QWidget* parent = nullptr);

    // The item's figures as the catalogue names them; every one beyond the
    // three result rows gets a row here. A weight without "/m" in its unit is
    // that of one piece: the length then does not count.
    void setResultTexts(const QList<WeldResultText>& texts);
    // The figures of one result object; an object without them empties the rows.
    void showResult(const QJsonObject& result);
    void clearFigures();

    // Every row as "symbol<Tab>value<Tab>unit", one a line: the properties,
    // 长度, 数量 and the two totals.
    QString tableText() const;

    const QList<VelSMCalcPropertyRow*>& propertyRows() const { return m_rows; }
    VelSMCalcPropertyRow* totalWeightRow() const { return m_pTotalWeight; }
    VelSMCalcPropertyRow* totalSurfaceRow() const { return m_pTotalSurface; }
    QLineEdit* lengthEdit() const { return m_pLengthEdit; }
    QLineEdit* countEdit() const { return m_pCountEdit; }
    ZCustomButton* copyAllButton() const { return m_pCopyAllButton; }
    // Says when the item has no section properties (the balls).
    QLabel* noteLabel() const { return m_pNote; }

    static constexpr int kWidth = 455;
    static constexpr int kHeight = 189;

protected:
    void paintEvent(QPaintEvent* event) override;

private slots:
    void slotUpdateTotals();
    void slotCopyAll();

private:
    void placeRows();

    QList<VelSMCalcPropertyRow*> m_rows;
    // The result texts the totals are made of.
    QString m_strWeight;
    QString m_strSurface;
    bool m_bPerPiece = false;
    QLineEdit* m_pLengthEdit = nullptr;
    QLineEdit* m_pCountEdit = nullptr;
    ZCustomButton* m_pCopyAllButton = nullptr;
    QLabel* m_pNote = nullptr;
    VelSMCalcPropertyRow* m_pTotalWeight = nullptr;
    VelSMCalcPropertyRow* m_pTotalSurface = nullptr;
};
