#pragma once

#include "VelCommonIntf.h"
#include "WeldCalculation.h"

#include <QMap>
#include <QRect>
#include <QVector>

class ZSectionLineEdit;

// The section picture of a welded item or profile, with one input box per
// dimension laid over it (the section's WELDMARKINFO rows). Once every box
// holds a committed value it tells the callback handler "ready"; calculate()
// then evaluates the section's formulas (loaded with the section) for a density.
class VelSectionImage : public VelHanJieWidget
{
    Q_OBJECT
public:
    explicit VelSectionImage(QWidget* parent = nullptr);
    ~VelSectionImage() override;

    void initSection(int nSectionID) override;
    QJsonArray calculate(QString strDensity) override;
    void setCalcCallbackHandler(VelSectionCalcCallbackHandler* pHandler) override;
    VelSectionCalcCallbackHandler* calcCallbackHandler() override;

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    QString imagePath(int nSectionID) const;
    QJsonArray loadWeldmarksInfo(int nSectionID) const;
    QMap<QString, QString> loadWeldCalcInfo(int nSectionID) const;
    QVector<WeldCalculation::Rule> loadWeldRules(int nSectionID) const;
    void clearBoxes();
    void addBox(const QString& strName, const QString& strPos, bool bCenter);
    void commitBox(const QString& strName);
    void moveToNextBox(const QString& strName);
    // Shows the box's editor with the focus and its committed value selected;
    // a box without a value opens empty, its name as the placeholder text.
    void startEditing(const QString& strName);

    QMap<QString, QRect> m_boxRects;
    QMap<QString, QLabel*> m_valueLabels;
    QMap<QString, ZSectionLineEdit*> m_editors;
    QMap<QString, QString> m_values;
    QVector<QString> m_boxOrder;
    // Every label and editor made for the section, also those of a name the
    // catalogue repeats, whose map entries the later box took over.
    QVector<QWidget*> m_boxWidgets;
    VelSectionCalcCallbackHandler* m_pCallbackHandler = nullptr;
    int m_nSectionID = -1;
    WeldCalculation m_calculation;
    // False when a box name cannot be a script variable: then nothing is calculated.
    bool m_bNamesUsable = true;
};
