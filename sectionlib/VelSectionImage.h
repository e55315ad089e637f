#pragma once

#include "VelCommonIntf.h"

// The section picture of a welded item or profile, with its input boxes.
class VelSectionImage : public VelHanJieWidget {
    Q_OBJECT
public:
    explicit VelSectionImage(QWidget* parent = nullptr);

    void initSection(int nSectionID) override;
    QJsonArray calculate(QString strDensity) override;
    void setCalcCallbackHandler(VelSectionCalcCallbackHandler* pHandler) override;
    VelSectionCalcCallbackHandler* calcCallbackHandler() override;

private:
    QString imagePath(int nSectionID) const;

    VelSectionCalcCallbackHandler* m_pCallbackHandler = nullptr;
    int m_nSectionID = -1;
};
