#pragma once

#include "VelCommonIntf.h"

// The library's interface object. It keeps no state: every operation asks
// Section.db afresh through the one default connection.
class CommonImpl final : public VelCommonIntf {
public:
    QJsonArray getXingCaiSectionList() override;
    QJsonArray getHanJieSectionList() override;
    QJsonArray getSubTypeList(int nSectionID) override;
    void getNormTableData(int nSubTypeID, QSqlQueryModel* pModel, QString& strRemark) override;
    int getWeldIdByBarId(int nBarID) override;
    VelHanJieWidget* createSectionImage(QWidget* pParent) override;

private:
    static QJsonArray sectionList(int nType);
};
