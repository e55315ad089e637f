#pragma once

#include <QJsonArray>
#include <QWidget>

class QLabel;
class VelSMCalcResultDensityItemWidget;
class VelSMCalcResultItemWidget;
class VelSMCalcResultTitleWidget;

// The calculator beside a welded item's picture: the calculate button, the
// density row and the section area, weight and surface per metre with copy
// buttons. It asks for results by emitting the density; the bottom panel
// answers with showCalcResult.
class VelSMCalcResultWidget : public QWidget
{
    Q_OBJECT
public:
    explicit VelSMCalcResultWidget(QWidget* parent = nullptr);

    // The array of one result object ("area", "weightPerM", "areaPerM").
    void showCalcResult(QJsonArray result);

    VelSMCalcResultTitleWidget* titleRow() const { return m_pTitleRow; }
    VelSMCalcResultDensityItemWidget* densityRow() const { return m_pDensityRow; }
    VelSMCalcResultItemWidget* areaRow() const { return m_pAreaRow; }
    VelSMCalcResultItemWidget* weightRow() const { return m_pWeightRow; }
    VelSMCalcResultItemWidget* surfaceRow() const { return m_pSurfaceRow; }

signals:
    void sigCalcResult(QString strDensity);
    void sigResultParamReady();

public slots:
    void slotClearALLResultItem();

protected:
    void paintEvent(QPaintEvent* event) override;

private slots:
    void slotCalcButtonClicked();

private:
    VelSMCalcResultTitleWidget* m_pTitleRow = nullptr;
    VelSMCalcResultDensityItemWidget* m_pDensityRow = nullptr;
    VelSMCalcResultItemWidget* m_pAreaRow = nullptr;
    VelSMCalcResultItemWidget* m_pWeightRow = nullptr;
    VelSMCalcResultItemWidget* m_pSurfaceRow = nullptr;
    QLabel* m_pUsageNote = nullptr;
};
