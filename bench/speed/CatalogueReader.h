#pragma once

#include <QMap>
#include <QString>
#include <QStringList>
#include <QVector>

struct sqlite3;

// Reads Section.db with the SQLite C API: the floor of what the section
// library does through Qt's SQL module, and the facts the benchmark needs to
// choose its cases.
class CatalogueReader
{
public:
    struct TableInfo
    {
        int nSubTypeID = -1;
        QString strName;
        QString strTable;
        QString strShowCols;
        int nRows = 0;
    };

    // A normative table as a load reads it: the rows as text, the header labels
    // and the remark.
    struct NormTable
    {
        QVector<QStringList> rows;
        QStringList labels;
        QString strRemark;
    };

    explicit CatalogueReader(const QString& strPath);
    ~CatalogueReader();
    CatalogueReader(const CatalogueReader&) = delete;
    CatalogueReader& operator=(const CatalogueReader&) = delete;

    bool isOpen() const { return m_pDb != nullptr; }

    // Every profile sub-type with its row count.
    QVector<TableInfo> normTables() const;

    // The same lookups and rows as a table load: the table name, the shown
    // columns and remark, the rows, the header labels.
    NormTable readNormTable(int nSubTypeID) const;

    // A welded item's input boxes in typing order, and its formulas by result
    // name ("area", "weightPerM", "areaPerM" and the section properties).
    QStringList weldInputs(int nSectionID) const;
    QMap<QString, QString> weldFormulas(int nSectionID) const;

private:
    sqlite3* m_pDb = nullptr;
};
