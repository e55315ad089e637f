// A stand-in for Tesscore that delivers fixed, partly malformed records, so
// the data manager's reading and sorting can be checked exactly.
#include "VelCommonIntf.h"

#include <QJsonObject>

#include <cstdio>

namespace {

class RecordsIntf final : public VelCommonIntf
{
public:
    QJsonArray getXingCaiSectionList() override { return sections(); }
    QJsonArray getHanJieSectionList() override { return sections(); }
    // Delivers index 2 before index 1, so a caller that sorts is told apart from one that copies.
    // For section 100 the ids are 102 for "b" and 101 for "a".
    QJsonArray getSubTypeList(int nSectionID) override
    {
        return QJsonArray { QJsonObject { { QStringLiteral("name"), QStringLiteral("b") },
                                { QStringLiteral("index"), 2 }, { QStringLiteral("id"), nSectionID + 2 } },
            QJsonObject { { QStringLiteral("name"), QStringLiteral("a") }, { QStringLiteral("index"), 1 },
                { QStringLiteral("id"), nSectionID + 1 } } };
    }
    // Puts the received id into the text, which shows that the argument arrived: 5 gives "remark
    // of 5". The model is left as it is.
    void getNormTableData(int nSubTypeID, QSqlQueryModel*, QString& strRemark) override
    {
        strRemark = QStringLiteral("remark of %1").arg(nSubTypeID);
    }
    // Bar 3 gives 30, a value that differs from both the argument and the -1 expected without a
    // library.
    int getWeldIdByBarId(int nBarID) override { return nBarID * 10; }
    // With null here, the probe reports no image even when this library is loaded.
    VelHanJieWidget* createSectionImage(QWidget*) override { return nullptr; }

private:
    // The index is a double so that fractions such as 2.9 can be delivered. The other values are
    // the same in every record, and recordDefaults() checks them on "one".
    static QJsonObject full(const QString& strName, double dIndex)
    {
        return QJsonObject { { QStringLiteral("name"), strName }, { QStringLiteral("index"), dIndex },
            { QStringLiteral("id"), 7 }, { QStringLiteral("imgPath"), QStringLiteral("/p.png") },
            { QStringLiteral("imgCount"), 4 } };
    }
    // The figures' texts of a welded item, with entries the reader skips or
    // reads as empty.
    static QJsonObject withResults(QJsonObject record)
    {
        // Of these four entries two survive reading: the complete one, and the last, whose missing
        // label and numeric unit both turn into empty texts.
        record.insert(QStringLiteral("results"),
            QJsonArray { QJsonObject { { QStringLiteral("key"), QStringLiteral("weightPerM") },
                             { QStringLiteral("label"), QStringLiteral("单球重量") },
                             { QStringLiteral("unit"), QStringLiteral("Kg") } },
                QJsonObject { { QStringLiteral("label"), QStringLiteral("no key") } }, 17,
                QJsonObject { { QStringLiteral("key"), QStringLiteral("areaPerM") }, { QStringLiteral("unit"), 2 } } });
        return record;
    }
    static QJsonArray sections()
    {
        // Eleven entries, of which 42 and the plain string are no objects, leaving nine records.
        // The order is deliberately unsorted, but twoA stands before twoB and both before
        // pointNine, because all three end up with index 2 and must keep that order. The last
        // record has a wrong type in every field it carries and no index.
        return QJsonArray { full(QStringLiteral("three"), 3), withResults(full(QStringLiteral("one"), 1)),
            full(QStringLiteral("twoA"), 2), 42, full(QStringLiteral("twoB"), 2), QStringLiteral("not a record"),
            QJsonObject { { QStringLiteral("name"), QStringLiteral("noIndex") } },
            QJsonObject { { QStringLiteral("name"), QStringLiteral("stringIndex") },
                { QStringLiteral("index"), QStringLiteral("2") } },
            full(QStringLiteral("pointNine"), 2.9), full(QStringLiteral("minusPointNine"), -2.9),
            QJsonObject { { QStringLiteral("name"), 5 }, { QStringLiteral("id"), QStringLiteral("7") },
                { QStringLiteral("imgPath"), 1 }, { QStringLiteral("imgCount"), QStringLiteral("4") } } };
    }
};

} // namespace

// C linkage keeps the symbol name unmangled, so it can be looked up as plain text in the loaded
// library.
extern "C" Q_DECL_EXPORT VelCommonIntf* getVelCommonIntf()
{
    // The test counts this exact text on standard error to learn how often the export ran, so both
    // must change together.
    std::fprintf(stderr, "double: getVelCommonIntf\n");
    return new RecordsIntf;
}
