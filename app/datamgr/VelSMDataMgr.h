#pragma once

#include "SectionInfo.h"

#include <QObject>

class QLibrary;
class QSqlQueryModel;
class VelCommonIntf;
class VelHanJieWidget;
class QWidget;

// The program's one door to Tesscore: loads the library once, turns its JSON
// records into lists sorted by display order and forwards everything else.
// Without the library every answer is empty, -1 or null.
class VelSMDataMgr : public QObject
{
    Q_OBJECT
public:
    // The process's manager over the library beside the program, loaded on first use.
    static VelSMDataMgr* getInstance();

    // A manager over an interface the caller keeps alive (a test's fake library);
    // nullptr behaves as a missing library.
    explicit VelSMDataMgr(VelCommonIntf* pInterface, QObject* parent = nullptr);

    void getHanJieList(QList<SectionInfo>& list);
    void getXingCaiList(QList<SectionInfo>& list);
    void getSubXingCaiList(int nSectionID, QList<SubTypeInfo>& list);
    void getNormTableData(int nSubTypeID, QSqlQueryModel* model, QString& remark);
    int getWeldIdByBarId(int nBarID);
    VelHanJieWidget* createSectionImage(QWidget* parent);
    // Every profile sub-type's designations as the library delivers them; a
    // record without a sub-type ID is skipped, texts only are kept.
    void getDesignationList(QList<DesignationSet>& list);

private:
    VelSMDataMgr();
    void loadLibrary();

    VelCommonIntf* m_pInterface = nullptr;
    QLibrary* m_pLibrary = nullptr;
};
