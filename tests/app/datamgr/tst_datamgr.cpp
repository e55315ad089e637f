// The data manager with no library, a library without the export and a
// library double delivering malformed and unsorted records.
#include "TessPlatform.h"
#include "TestMain.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>

namespace {

// Condenses the records to text such as "a:1 b:2", so one comparison covers content and order. An
// empty array gives an empty string, and a record without a name shows as ":-1".
QString names(const QJsonArray& records)
{
    QStringList list;
    for (const QJsonValue& value : records) {
        const QJsonObject object = value.toObject();
        list << QStringLiteral("%1:%2")
                    .arg(object.value(QStringLiteral("name")).toString())
                    .arg(object.value(QStringLiteral("index")).toInt());
    }
    return list.join(QLatin1Char(' '));
}

} // namespace

// The class is declared in a .cpp file, so the generated moc file has to be included at the end
// for Q_OBJECT to link.
class TestDataMgr : public QObject
{
    Q_OBJECT
private slots:
    // Qt Test pairs this with loader() by the _data suffix and runs loader() once for each row.
    void loader_data();
    void loader();
    void recordDefaults();

private:
    bool runProbe(const QString& strLibrary, QJsonObject& result, QString& strStderr);
};

// Runs the probe in a new process, so that each call starts with a manager that has loaded nothing
// yet. The library to use is a path, "garbage" for a broken file, or empty for none. Returns false
// if staging, running or parsing fails; the output arguments are written only after the probe has
// exited with 0.
bool TestDataMgr::runProbe(const QString& strLibrary, QJsonObject& result, QString& strStderr)
{
    // Declared before the process object, so it is destroyed after it and the directory outlives
    // the probe.
    QTemporaryDir dir;
    if (!dir.isValid())
        return false;
    const QString strProbe = StagedProgram::copyInto(QStringLiteral(DATAMGR_PROBE), dir.path());
    if (strProbe.isEmpty())
        return false;
    // Whatever the source file is called, its copy gets the platform's file name for Tesscore and
    // lies in the directory the probe was staged into.
    const QString strTarget = dir.filePath(TessPlatform::sharedLibraryFileName(QStringLiteral("Tesscore")));
    if (strLibrary == QLatin1String("garbage")) {
        // The file object ends with this block, which flushes and closes the file before the probe
        // starts.
        QFile file(strTarget);
        if (!file.open(QIODevice::WriteOnly) || file.write("not a shared library\n") < 0)
            return false;
    } else if (!strLibrary.isEmpty() && !QFile::copy(strLibrary, strTarget)) {
        return false;
    }
    QProcess probe;
    probe.start(strProbe, QStringList());
    // Also false when the program could not be started, not just after 60 seconds.
    if (!probe.waitForFinished(60000) || probe.exitCode() != 0)
        return false;
    strStderr = QString::fromLocal8Bit(probe.readAllStandardError());
    // Output that is no valid JSON object yields an empty object, which the return below turns
    // into a failure.
    result = QJsonDocument::fromJson(probe.readAllStandardOutput()).object();
    return !result.isEmpty();
}

void TestDataMgr::loader_data()
{
    QTest::addColumn<QString>("strLibrary");
    QTest::addColumn<QString>("strHanJie");
    QTest::addColumn<QString>("strSub");
    QTest::addColumn<int>("nWeld");
    QTest::addColumn<QString>("strRemark");
    QTest::addColumn<int>("nLoads");

    // Stable by index: equal indexes keep the delivered order; a missing or
    // non-number index is -1 and comes first; numbers truncate toward zero.
    const QString strSorted
        = QStringLiteral("minusPointNine:-2 noIndex:-1 stringIndex:-1 :-1 one:1 twoA:2 twoB:2 pointNine:2 three:3");
    // An empty expected list also means that the probe's "old" entry has to be gone.
    QTest::newRow("no library: empty lists, -1, model and remark untouched")
        << QString() << QString() << QString() << -1 << QStringLiteral("untouched") << 0;
    QTest::newRow("broken library file: as without library")
        << QStringLiteral("garbage") << QString() << QString() << -1 << QStringLiteral("untouched") << 0;
    // This library loads but prints nothing itself, so the expected count stays 0.
    QTest::newRow("library without the export: as without library")
        << QStringLiteral(DOUBLE_NOEXPORT) << QString() << QString() << -1 << QStringLiteral("untouched") << 0;
    // The values follow from the probe's arguments: bar 3 times 10 is 30, and subtype 5 gives
    // "remark of 5". The double delivers "b" before "a", so "a:1 b:2" needs the sort.
    QTest::newRow("library: records read, skipped and sorted; requests forwarded")
        << QStringLiteral(DOUBLE_RECORDS) << strSorted << QStringLiteral("a:1 b:2") << 30
        << QStringLiteral("remark of 5") << 1;
}

void TestDataMgr::loader()
{
    QFETCH(QString, strLibrary);
    QFETCH(QString, strHanJie);
    QFETCH(QString, strSub);
    QFETCH(int, nWeld);
    QFETCH(QString, strRemark);
    QFETCH(int, nLoads);

    QJsonObject result;
    QString strStderr;
    QVERIFY(runProbe(strLibrary, result, strStderr));
    QCOMPARE(names(result.value(QStringLiteral("hanjie")).toArray()), strHanJie);
    // Both lists are checked against one text because the double serves the same records for each.
    QCOMPARE(names(result.value(QStringLiteral("xingcai")).toArray()), strHanJie);
    QCOMPARE(names(result.value(QStringLiteral("sub")).toArray()), strSub);
    // A missing entry would read as 0, which matches neither -1 nor 30, so it cannot pass
    // unnoticed.
    QCOMPARE(result.value(QStringLiteral("weld")).toInt(), nWeld);
    QCOMPARE(result.value(QStringLiteral("remark")).toString(), strRemark);
    // Holds in every row, since the records double returns a null image as well.
    QCOMPARE(result.value(QStringLiteral("image")).toBool(), false);
    QVERIFY(result.value(QStringLiteral("sameInstance")).toBool());
    // The library's export runs once per process, however often the instance is asked for.
    QCOMPARE(strStderr.count(QStringLiteral("double: getVelCommonIntf")), nLoads);
}

// Looks at the fields that loader() leaves out, on one record with wrong types and one complete
// record.
void TestDataMgr::recordDefaults()
{
    QJsonObject result;
    QString strStderr;
    QVERIFY(runProbe(QStringLiteral(DOUBLE_RECORDS), result, strStderr));
    QJsonObject wrongTypes;
    QJsonObject full;
    for (const QJsonValue& value : result.value(QStringLiteral("hanjie")).toArray()) {
        const QJsonObject object = value.toObject();
        // Only the record whose name is the number 5 comes out nameless, so an empty name
        // identifies it.
        if (object.value(QStringLiteral("name")).toString().isEmpty())
            wrongTypes = object;
        // "one" is the record that the double gives result texts.
        if (object.value(QStringLiteral("name")).toString() == QLatin1String("one"))
            full = object;
    }
    // Had no nameless record been found, the object would be empty and this would read 0, so the
    // check also proves the match.
    QCOMPARE(wrongTypes.value(QStringLiteral("id")).toInt(), -1);
    QCOMPARE(wrongTypes.value(QStringLiteral("imgPath")).toString(), QString());
    QCOMPARE(wrongTypes.value(QStringLiteral("imgCount")).toInt(), -1);
    QCOMPARE(full.value(QStringLiteral("id")).toInt(), 7);
    QCOMPARE(full.value(QStringLiteral("imgPath")).toString(), QStringLiteral("/p.png"));
    QCOMPARE(full.value(QStringLiteral("imgCount")).toInt(), 4);
    // The figures' texts: entries without a key skipped, texts of another type empty.
    QCOMPARE(full.value(QStringLiteral("results")).toArray(),
        (QJsonArray { QStringLiteral("weightPerM|单球重量|Kg"), QStringLiteral("areaPerM||") }));
    // The record carries no results at all, which has to come out as an empty array.
    QCOMPARE(wrongTypes.value(QStringLiteral("results")).toArray(), QJsonArray());
}

TESSALY_TEST_MAIN(TestDataMgr)
#include "tst_datamgr.moc"
