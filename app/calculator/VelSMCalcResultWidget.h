#pragma once

#include "SectionInfo.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QWidget>

class QLabel;
class VelSMCalcPropertiesPanel;
class VelSMCalcResultDensityItemWidget;
class VelSMCalcResultItemWidget;
class VelSMCalcResultTitleWidget;
class VelSMCustomButton;

// The calculator beside a welded item's picture: the calculate button, the
// density row and the section area, weight and surface per metre with copy
// buttons. It asks for results by emitting the density; the bottom panel
// answers with showCalcResult. The usage note below says in red why there are
// no figures: a density it cannot use, or the item's rule a size breaks. The
// "截面特性" button under the note opens the item's section properties over the
// result rows, clear of the density box and of the picture's boxes.
class VelSMCalcResultWidget : public QWidget
{
    Q_OBJECT
public:
    explicit VelSMCalcResultWidget(QWidget* parent = nullptr);

    // The array of one result object ("area", "weightPerM", "areaPerM"), or
    // of one object whose "invalid" holds why the sizes give no figures.
    void showCalcResult(QJsonArray result);

    // The labels and units the catalogue states for the chosen item's figures;
    // a row whose figure it does not name, or names without a text, keeps its own.
    void setResultTexts(const QList<WeldResultText>& texts);

    VelSMCalcResultTitleWidget* titleRow() const { return m_pTitleRow; }
    VelSMCalcResultDensityItemWidget* densityRow() const { return m_pDensityRow; }
    VelSMCalcResultItemWidget* areaRow() const { return m_pAreaRow; }
    VelSMCalcResultItemWidget* weightRow() const { return m_pWeightRow; }
    VelSMCalcResultItemWidget* surfaceRow() const { return m_pSurfaceRow; }
    QLabel* usageNote() const { return m_pUsageNote; }
    VelSMCustomButton* propertiesButton() const { return m_pPropertiesButton; }
    // Made on first need.
    VelSMCalcPropertiesPanel* propertiesPanel();

signals:
    void sigCalcResult(QString strDensity);
    void sigResultParamReady();

public slots:
    // Another item is loaded: its boxes are empty, so no figures, no message,
    // and the calculate button is disabled until every box holds a value.
    void slotClearALLResultItem();

protected:
    void paintEvent(QPaintEvent* event) override;

private slots:
    void slotCalcButtonClicked();
    void slotDensityChanged();
    void slotTogglePropertiesPanel();

private:
    void clearFigures();
    // The figures of the property panel, kept for it while it is not made.
    void showPropertyFigures(const QJsonObject& result);
    // A message in red, or the usage instructions for an empty one.
    void showNote(const QString& strMessage);

    // Every box of the item holds a value (a "ready" since it was loaded).
    bool m_bParamsReady = false;
    VelSMCalcResultTitleWidget* m_pTitleRow = nullptr;
    VelSMCalcResultDensityItemWidget* m_pDensityRow = nullptr;
    VelSMCalcResultItemWidget* m_pAreaRow = nullptr;
    VelSMCalcResultItemWidget* m_pWeightRow = nullptr;
    VelSMCalcResultItemWidget* m_pSurfaceRow = nullptr;
    QLabel* m_pUsageNote = nullptr;
    VelSMCustomButton* m_pPropertiesButton = nullptr;
    VelSMCalcPropertiesPanel* m_pPropertiesPanel = nullptr;
    QList<WeldResultText> m_propertyTexts;
    QJsonObject m_propertyFigures;
};
