// The built catalogue as the library reads it: every section and sub-type of
// Section.db answers the library's queries without a failure box, its column
// vocabulary is consistent, its pictures exist at their sizes and its texts fit
// where the program shows them.
#include "ModalBoxCatcher.h"
#include "TestMain.h"
#include "VelCommonIntf.h"

#include <QDir>
#include <QFile>
#include <QFontMetrics>
#include <QImage>
#include <QJsonArray>
#include <QJsonObject>
#include <QSet>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlQueryModel>
#include <QSqlRecord>

// C linkage makes the linker look for the plain, unmangled name.
extern "C" VelCommonIntf* getVelCommonIntf();

namespace {

// One row of SECTIONTABLE. Type 1 marks the sections counted against the profile list, and
// relatedWelds() expects type 0 at the weld end. strNormTable may be empty for a section without
// sub-types.
struct SectionRow
{
    int nId = 0;
    int nType = 0;
    QString strName;
    QString strIcon;
    int nIconCount = 0;
    QString strImage;
    QString strNormTable;
};

// One row of SUBTYPES. strShowCols is a comma-separated list of column identifiers that subTypes()
// puts straight into a SELECT, so its order is also the column order of the table.
struct SubTypeRow
{
    int nId = 0;
    int nSectionId = 0;
    QString strName;
    QString strShowCols;
    QString strRemark;
};

// Works on the connection that initTestCase() opens under this name. A failed statement leaves the
// query inactive and next() returns false, so a caller that must tell failure from an empty table
// has to check for it.
QSqlQuery inspect(const QString& strSql)
{
    QSqlQuery query(QSqlDatabase::database(QStringLiteral("inspect")));
    query.exec(strSql);
    return query;
}

QList<SectionRow> sectionRows()
{
    QList<SectionRow> rows;
    QSqlQuery query = inspect(QStringLiteral("SELECT * FROM SECTIONTABLE"));
    while (query.next()) {
        SectionRow row;
        // Values are fetched by column name, so the column order of the table does not matter.
        // NULL reads as 0 or as an empty text.
        row.nId = query.value(QStringLiteral("ID")).toInt();
        row.nType = query.value(QStringLiteral("TYPE")).toInt();
        row.strName = query.value(QStringLiteral("NAME")).toString();
        row.strIcon = query.value(QStringLiteral("ICON")).toString();
        row.nIconCount = query.value(QStringLiteral("ICONCOUNT")).toInt();
        row.strImage = query.value(QStringLiteral("IMAGE")).toString();
        row.strNormTable = query.value(QStringLiteral("NORMTABLE")).toString();
        rows.append(row);
    }
    return rows;
}

QList<SubTypeRow> subTypeRows()
{
    QList<SubTypeRow> rows;
    QSqlQuery query = inspect(QStringLiteral("SELECT * FROM SUBTYPES"));
    while (query.next()) {
        SubTypeRow row;
        row.nId = query.value(QStringLiteral("ID")).toInt();
        row.nSectionId = query.value(QStringLiteral("SECTIONID")).toInt();
        row.strName = query.value(QStringLiteral("NAME")).toString();
        row.strShowCols = query.value(QStringLiteral("SHOWCOLS")).toString();
        row.strRemark = query.value(QStringLiteral("REMARK")).toString();
        rows.append(row);
    }
    return rows;
}

// Maps a column identifier to its label. When an identifier occurs twice the later row wins, which
// is why vocabulary() reads the table itself to find repeats.
QHash<QString, QString> headerNames()
{
    QHash<QString, QString> labels;
    QSqlQuery query = inspect(QStringLiteral("SELECT * FROM HEADERNAMES"));
    while (query.next())
        labels.insert(
            query.value(QStringLiteral("INDEX")).toString(), query.value(QStringLiteral("HEADERNAME")).toString());
    return labels;
}

// Width in pixels on the machine that runs the test; it depends on the fonts installed there and
// on the screen resolution.
int textWidth(const QString& strText, int nPointSize)
{
    QFont font(QStringLiteral("微软雅黑"));
    font.setPointSize(nPointSize);
    return QFontMetrics(font).horizontalAdvance(strText);
}

QString failuresText(const QStringList& failures)
{
    return QStringLiteral("\n") + failures.join(QLatin1Char('\n'));
}

} // namespace

// Qt Test runs initTestCase() first and the other slots in the order they are declared. A slot
// whose name ends in _data supplies the rows for the slot of the same name, which then runs once
// per row.
class TestCatalogue : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void sectionLists();
    void sectionPictures_data();
    void sectionPictures();
    void subTypes_data();
    void subTypes();
    void subTypeNamesUnique();
    void vocabulary();
    void meanings();
    void tableRowsBelongToTheirSections();
    void relatedWelds();

private:
    // Set by initTestCase() and shared by the slots; nothing here deletes it.
    VelCommonIntf* m_pIntf = nullptr;
};

void TestCatalogue::initTestCase()
{
    const QString strDb = QCoreApplication::applicationDirPath() + QStringLiteral("/Section.db");
    // QFile::copy() does not overwrite, so a copy left by an earlier run has to go first. The
    // result is ignored because there may be none.
    QFile::remove(strDb);
    QVERIFY(QFile::copy(QStringLiteral(TESSALY_SECTION_DB), strDb));
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("inspect"));
    db.setDatabaseName(strDb);
    QVERIFY2(db.open(), qPrintable(db.lastError().text()));
    m_pIntf = getVelCommonIntf();
    QVERIFY(m_pIntf);
}

void TestCatalogue::sectionLists()
{
    // The catcher is in place before the first library call, so that a box raised by either list
    // shows up in texts().
    ModalBoxCatcher catcher;
    const QJsonArray profiles = m_pIntf->getXingCaiSectionList();
    const QJsonArray welded = m_pIntf->getHanJieSectionList();
    QCOMPARE(catcher.texts(), QStringList());
    QVERIFY(!profiles.isEmpty());
    QVERIFY(!welded.isEmpty());
    for (const QJsonArray& list : { profiles, welded }) {
        // A new set for each list: an index may occur in both lists but not twice in one. A
        // missing index reads as 0, so two entries without one also collide.
        QSet<int> orders;
        for (const QJsonValue& value : list) {
            const int nIndex = value.toObject().value(QStringLiteral("index")).toInt();
            QVERIFY2(!orders.contains(nIndex), qPrintable(value.toObject().value(QStringLiteral("name")).toString()));
            orders.insert(nIndex);
        }
    }
    int nProfiles = 0;
    for (const SectionRow& row : sectionRows())
        nProfiles += row.nType == 1;
    QCOMPARE(profiles.size(), nProfiles);
}

void TestCatalogue::sectionPictures_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("icon");
    QTest::addColumn<int>("iconCount");
    QTest::addColumn<QString>("image");
    for (const SectionRow& row : sectionRows()) {
        // The id in front keeps the row names distinct even when two sections share a name. The
        // values must follow in the order of the columns added above.
        QTest::newRow(qPrintable(QStringLiteral("%1 %2").arg(row.nId).arg(row.strName)))
            << row.strName << row.strIcon << row.nIconCount << row.strImage;
    }
}

void TestCatalogue::sectionPictures()
{
    QFETCH(QString, name);
    QFETCH(QString, icon);
    QFETCH(int, iconCount);
    QFETCH(QString, image);
    // A name may take at most 52 pixels at 8 points; on failure the measured width is printed.
    QVERIFY2(textWidth(name, 8) <= 52, qPrintable(QString::number(textWidth(name, 8))));
    // The stored paths are appended directly to the program directory, so the leading slash is the
    // separator.
    QVERIFY(icon.startsWith(QLatin1Char('/')));
    QVERIFY(image.startsWith(QLatin1Char('/')));
    QVERIFY(iconCount >= 1 && iconCount <= 4);
    const QImage iconImage(QStringLiteral(TESSALY_PROGRAM_DIR) + icon);
    QVERIFY2(!iconImage.isNull(), qPrintable(icon));
    // The icon file is a strip of 32 x 32 pictures side by side: a count of 3 needs an image of 96
    // x 32.
    QCOMPARE(iconImage.size(), QSize(32 * iconCount, 32));
    const QImage sectionImage(QStringLiteral(TESSALY_PROGRAM_DIR) + image);
    QVERIFY2(!sectionImage.isNull(), qPrintable(image));
    QCOMPARE(sectionImage.size(), QSize(292, 312));
}

void TestCatalogue::subTypes_data()
{
    QTest::addColumn<int>("id");
    QTest::addColumn<int>("sectionId");
    QTest::addColumn<QString>("showCols");
    QTest::addColumn<QString>("remark");
    QTest::addColumn<QString>("normTable");
    // Sections by id, to give each sub-type the table of its section. An unknown section id yields
    // a default row with an empty table name, which subTypes() rejects.
    QHash<int, SectionRow> sections;
    for (const SectionRow& row : sectionRows())
        sections.insert(row.nId, row);
    for (const SubTypeRow& row : subTypeRows()) {
        QTest::newRow(qPrintable(QStringLiteral("%1 %2").arg(row.nId).arg(row.strName)))
            << row.nId << row.nSectionId << row.strShowCols << row.strRemark
            << sections.value(row.nSectionId).strNormTable;
    }
}

void TestCatalogue::subTypes()
{
    QFETCH(int, id);
    QFETCH(int, sectionId);
    QFETCH(QString, showCols);
    QFETCH(QString, remark);
    QFETCH(QString, normTable);
    // The sub-type id carries its section in front of the last two digits: 1203 / 100 = 12 in
    // integer division, so 1203 must belong to section 12.
    QCOMPARE(id / 100, sectionId);
    QVERIFY2(!normTable.isEmpty(), "the sub-type's section names no normative table");

    // This catcher lives to the end of the slot and covers both library calls, the sub-type list
    // and the table filling.
    ModalBoxCatcher catcher;
    bool bListed = false;
    for (const QJsonValue& value : m_pIntf->getSubTypeList(sectionId))
        bListed = bListed || value.toObject().value(QStringLiteral("id")).toInt() == id;
    QCOMPARE(catcher.texts(), QStringList());
    QVERIFY(bListed);

    // The normative-table queries, with the texts the library builds from the stored values.
    QSqlQuery tableName = inspect(QStringLiteral("SELECT * FROM SECTIONTABLE, SUBTYPES "
                                                 "WHERE SECTIONTABLE.ID = SUBTYPES.SECTIONID AND SUBTYPES.ID = %1")
                                      .arg(id));
    // The join finds a row only when the sub-type's section exists, and it must name the same
    // table as the test data.
    QVERIFY(tableName.next());
    QCOMPARE(tableName.value(QStringLiteral("NORMTABLE")).toString(), normTable);
    QSqlQueryModel model;
    model.setQuery(inspect(QStringLiteral("SELECT %1 FROM %2 WHERE SUBTYPEID = %3").arg(showCols, normTable).arg(id)));
    QVERIFY2(!model.lastError().isValid(), qPrintable(model.lastError().text()));
    // The model loads rows from SQLite in batches, so rowCount() is the full number only after
    // everything has been fetched.
    while (model.canFetchMore())
        model.fetchMore();

    QVERIFY(!remark.isEmpty());
    QVERIFY2(textWidth(remark, 9) <= 458, qPrintable(QString::number(textWidth(remark, 9))));

    const QStringList identifiers = showCols.split(QLatin1Char(','));
    // As many columns as identifiers, so that identifiers[column] below names the right one.
    QCOMPARE(model.columnCount(), identifiers.size());
    const QHash<QString, QString> labels = headerNames();
    for (const QString& strIdentifier : identifiers)
        QVERIFY2(labels.contains(strIdentifier), qPrintable(strIdentifier));

    // An empty table would pass the row checks below without testing anything.
    QVERIFY(model.rowCount() > 0);

    // The library's own filling of a table, where it fills one: the same rows, headed by the labels.
    QSqlQueryModel libraryModel;
    QString strRemark;
    m_pIntf->getNormTableData(id, &libraryModel, strRemark);
    QCOMPARE(catcher.texts(), QStringList());
    // No columns means the library filled nothing for this sub-type, and the comparison is left
    // out.
    if (libraryModel.columnCount() > 0) {
        while (libraryModel.canFetchMore())
            libraryModel.fetchMore();
        QCOMPARE(strRemark, remark);
        QCOMPARE(libraryModel.rowCount(), model.rowCount());
        for (int i = 0; i < identifiers.size(); ++i)
            QCOMPARE(libraryModel.headerData(i, Qt::Horizontal).toString(), labels.value(identifiers[i]));
    }

    // Problems are gathered over the whole table and reported together, so that one run shows them
    // all instead of stopping at the first.
    QStringList failures;
    QSet<QString> designations;
    for (int row = 0; row < model.rowCount(); ++row) {
        // The first identifier in SHOWCOLS has to be the designation, since column 0 is read as
        // such.
        const QString strDesig = model.index(row, 0).data().toString();
        if (designations.contains(strDesig))
            failures << QStringLiteral("designation %1 repeats").arg(strDesig);
        designations.insert(strDesig);
        if (strDesig.contains(QLatin1Char('*')) || strDesig.contains(QLatin1Char('x')))
            failures << QStringLiteral("%1 is not written with ×").arg(strDesig);
        for (int column = 0; column < model.columnCount(); ++column) {
            // NULL, an empty text and blanks alone all count as empty.
            if (model.index(row, column).data().toString().trimmed().isEmpty())
                failures << QStringLiteral("%1: %2 is empty").arg(strDesig, identifiers[column]);
        }
    }
    QVERIFY2(failures.isEmpty(), qPrintable(failuresText(failures)));
}

void TestCatalogue::subTypeNamesUnique()
{
    // One set for the whole catalogue: a name may not repeat even under different sections.
    QSet<QString> names;
    for (const SubTypeRow& row : subTypeRows()) {
        QVERIFY2(!row.strName.isEmpty(), qPrintable(QString::number(row.nId)));
        QVERIFY2(!names.contains(row.strName), qPrintable(row.strName));
        names.insert(row.strName);
    }
}

void TestCatalogue::vocabulary()
{
    // SQLite column names ignore case, and a label equal to another identifier would be replaced again.
    QSet<QString> folded;
    QSqlQuery query = inspect(QStringLiteral("SELECT * FROM HEADERNAMES"));
    QStringList identifiers;
    QStringList labels;
    while (query.next()) {
        identifiers << query.value(QStringLiteral("INDEX")).toString();
        labels << query.value(QStringLiteral("HEADERNAME")).toString();
    }
    QVERIFY(!identifiers.isEmpty());
    for (int i = 0; i < identifiers.size(); ++i) {
        // Compared in lower case, so "Ix" and "IX" count as the same identifier.
        QVERIFY2(!folded.contains(identifiers[i].toLower()), qPrintable(identifiers[i]));
        folded.insert(identifiers[i].toLower());
        QVERIFY2(!labels[i].isEmpty(), qPrintable(identifiers[i]));
    }
    // A second loop, because a label has to be checked against all identifiers, including those
    // that come after it. This comparison respects case.
    for (const QString& strLabel : labels)
        QVERIFY2(!identifiers.contains(strLabel), qPrintable(strLabel));
}

void TestCatalogue::meanings()
{
    // Every meaning explains a column identifier that some sub-type shows.
    QSet<QString> shown;
    for (const SubTypeRow& row : subTypeRows()) {
        for (const QString& strIdentifier : row.strShowCols.split(QLatin1Char(',')))
            shown.insert(strIdentifier);
    }
    const QHash<QString, QString> labels = headerNames();
    // INDEX is an SQL keyword, so it needs quotes to be read as a column name.
    QSqlQuery query = inspect(QStringLiteral("SELECT \"INDEX\", MEANING FROM HEADERMEANINGS"));
    int nMeanings = 0;
    while (query.next()) {
        const QString strIndex = query.value(0).toString();
        QVERIFY2(labels.contains(strIndex) && shown.contains(strIndex), qPrintable(strIndex));
        QVERIFY2(!query.value(1).toString().trimmed().isEmpty(), qPrintable(strIndex));
        ++nMeanings;
    }
    // Without this count a failed query or an empty table would pass, since the loop would not
    // run.
    QVERIFY(nMeanings > 0);
}

void TestCatalogue::tableRowsBelongToTheirSections()
{
    QHash<QString, QSet<int>> subTypesOfTable;
    QHash<int, QString> tableOfSection;
    for (const SectionRow& row : sectionRows()) {
        if (!row.strNormTable.isEmpty())
            tableOfSection.insert(row.nId, row.strNormTable);
    }
    // A table may serve several sections, so its set joins the sub-types of all of them. Sub-types
    // of sections without a table gather under the empty name, which the next loop skips.
    for (const SubTypeRow& row : subTypeRows())
        subTypesOfTable[tableOfSection.value(row.nSectionId)].insert(row.nId);
    for (auto it = subTypesOfTable.cbegin(); it != subTypesOfTable.cend(); ++it) {
        if (it.key().isEmpty())
            continue;
        QSqlQuery query = inspect(QStringLiteral("SELECT DISTINCT SUBTYPEID FROM %1").arg(it.key()));
        // Tells a statement that failed, for example on a missing table, from a table without
        // rows.
        QVERIFY2(query.isActive(), qPrintable(it.key()));
        while (query.next())
            QVERIFY2(it.value().contains(query.value(0).toInt()),
                qPrintable(it.key() + QStringLiteral(" ") + query.value(0).toString()));
    }
}

void TestCatalogue::relatedWelds()
{
    QHash<int, int> types;
    for (const SectionRow& row : sectionRows())
        types.insert(row.nId, row.nType);
    QSqlQuery query = inspect(QStringLiteral("SELECT * FROM BARTOWELD"));
    QHash<int, int> firstWeld;
    while (query.next()) {
        const int nBar = query.value(QStringLiteral("BARID")).toInt();
        const int nWeld = query.value(QStringLiteral("WELDID")).toInt();
        // The default is -1 because 0 is a real type: an id missing from SECTIONTABLE then fails
        // both checks.
        QVERIFY2(types.value(nBar, -1) == 1, qPrintable(QString::number(nBar)));
        QVERIFY2(types.value(nWeld, -1) == 0, qPrintable(QString::number(nWeld)));
        // A bar may have several welds and the first row read counts: after 5 to 20, a later 5 to
        // 21 is ignored. The library must answer with that same first weld.
        if (!firstWeld.contains(nBar))
            firstWeld.insert(nBar, nWeld);
    }
    ModalBoxCatcher catcher;
    m_pIntf->getXingCaiSectionList();
    for (auto it = firstWeld.cbegin(); it != firstWeld.cend(); ++it)
        QCOMPARE(m_pIntf->getWeldIdByBarId(it.key()), it.value());
    QCOMPARE(catcher.texts(), QStringList());
}

// The test class is declared in a .cpp file, so the moc output has to be included here for its
// slots to be known.
TESSALY_STAGED_TEST_MAIN(TestCatalogue)
#include "tst_catalogue.moc"
