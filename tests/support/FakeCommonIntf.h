#pragma once

#include "VelCommonIntf.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QList>
#include <QMap>
#include <QSqlDatabase>
#include <QStringList>
#include <QTemporaryDir>

// An in-process stand-in for Tesscore behind the library interface, filled by
// the test: categories, sub-types, normative tables, related welded items and
// a section picture that records what it is asked. Answers have the shape the
// real library gives (JSON records, a model over a query, -1 when unknown).
// Every operation of VelCommonIntf is implemented here.
class FakeCommonIntf : public VelCommonIntf
{
public:
    FakeCommonIntf();
    FakeCommonIntf(const FakeCommonIntf&) = delete;
    FakeCommonIntf& operator=(const FakeCommonIntf&) = delete;
    virtual ~FakeCommonIntf();

    // nType 0: welded item, 1: profile. strIcon is the picture strip's path.
    void addSection(
        int nID, int nType, const QString& strName, int nOrder, const QString& strIcon = QString(), int nIconCount = 4);
    void addSubType(int nID, int nSectionID, const QString& strName, int nOrder);
    // Column labels, then the rows of text cells, and the remark below the table;
    // meanings[i] (empty: none) explains the symbol of column i.
    void addNormTable(int nSubTypeID, const QStringList& labels, const QList<QStringList>& rows,
        const QString& strRemark = QString(), const QStringList& meanings = QStringList());
    void setWeldId(int nBarID, int nWeldID);

    // The database the tables are read from is closed and opened again, as the
    // real library's picture does when it loads a section.
    void reopenDatabase();

    // The sections the pictures made here were asked to show, in order.
    const QList<int>& initialisedSections() const { return m_initialisedSections; }
    // What calculate() answers.
    void setCalculation(const QJsonArray& result) { m_calculation = result; }
    const QStringList& calculatedDensities() const { return m_calculatedDensities; }

    QJsonArray getXingCaiSectionList() override;
    QJsonArray getHanJieSectionList() override;
    QJsonArray getSubTypeList(int nSectionID) override;
    void getNormTableData(int nSubTypeID, QSqlQueryModel* pModel, QString& strRemark) override;
    int getWeldIdByBarId(int nBarID) override;
    VelHanJieWidget* createSectionImage(QWidget* pParent) override;

private:
    class Picture;

    QJsonArray sectionList(int nType) const;

    QTemporaryDir m_dir;
    QString m_strConnection;
    QList<QJsonObject> m_sections[2];
    QMap<int, QJsonArray> m_subTypes;
    QMap<int, QStringList> m_labels;
    QMap<int, QStringList> m_meanings;
    QMap<int, QString> m_remarks;
    QMap<int, int> m_weldIds;
    QList<int> m_initialisedSections;
    QJsonArray m_calculation;
    QStringList m_calculatedDensities;
};
