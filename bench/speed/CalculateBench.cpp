/*
 * Times the section library's calculate on the first welded item against two script evaluations of
 * the same formulas. The widget's boxes are filled through simulated input, while CatalogueReader
 * supplies the names and formulas from Section.db for the floors. In each round both sides get the
 * same density and their answers are compared before the times count. No figure is printed until
 * both series have succeeded; an earlier failure returns 1 with a message on standard error.
 */
#include "CalculateBench.h"

#include "BenchFigure.h"
#include "BenchRounds.h"
#include "CatalogueReader.h"
#include "VelCommonIntf.h"
#include "VelSMDataMgr.h"

#include <QCoreApplication>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLineEdit>
#include <QScriptEngine>
#include <QTest>

#include <cstdio>
#include <functional>

namespace {

// Plausible dimensions in mm for the boxes of the welded items.
QString valueFor(const QString& strName)
{
    // Both the boxes of the widget and the prefix of the floors take their values from here, so a
    // changed number stays consistent on both sides. The keys are case-sensitive, and a name not
    // listed gets 10.
    static const QMap<QString, QString> values { { QStringLiteral("H"), QStringLiteral("400") },
        { QStringLiteral("B"), QStringLiteral("200") }, { QStringLiteral("B1"), QStringLiteral("200") },
        { QStringLiteral("B2"), QStringLiteral("160") }, { QStringLiteral("tw"), QStringLiteral("8") },
        { QStringLiteral("tf"), QStringLiteral("12") }, { QStringLiteral("t1"), QStringLiteral("12") },
        { QStringLiteral("t2"), QStringLiteral("10") }, { QStringLiteral("D"), QStringLiteral("219") },
        { QStringLiteral("t"), QStringLiteral("8") } };
    return values.value(strName, QStringLiteral("10"));
}

// The variables of the library's prefix: the boxes' values, p, pi and l.
QString prefixScript(const QStringList& names, const QString& strDensity)
{
    // A box named H yields "var H = 400;", and a density of 7850 yields "var p = 7.85;". Six
    // significant digits are written, so pi goes in as 3.14159; writing more digits would shift
    // the floor's answers against the library's.
    const QString strLine = QStringLiteral("var %1 = %2;\n");
    QString strPrefix;
    for (const QString& strName : names)
        strPrefix += strLine.arg(strName, valueFor(strName));
    strPrefix += strLine.arg(QStringLiteral("p"), QString::number(double(strDensity.toFloat() / 1000), 'g', 6));
    strPrefix += strLine.arg(QStringLiteral("pi"), QString::number(3.1415926, 'g', 6));
    strPrefix += strLine.arg(QStringLiteral("l")).arg(1000);
    return strPrefix;
}

// The floor: the prefix of variables and the formulas, evaluated once on an
// engine made before the rounds.
QJsonArray evaluate(
    QScriptEngine* pEngine, const QStringList& names, const QMap<QString, QString>& formulas, const QString& strDensity)
{
    // The variables are global on the shared engine, so each call overwrites those of the round
    // before, and the separately evaluated formulas below can see them.
    pEngine->evaluate(prefixScript(names, strDensity));
    QJsonObject result;
    for (auto it = formulas.cbegin(); it != formulas.cend(); ++it)
        result.insert(it.key(), QString::number(pEngine->evaluate(it.value()).toNumber(), 'f', 3));
    return QJsonArray { result };
}

// The second floor: the prefix and every formula joined into one script, so
// the engine parses and runs once; the figures come back as one array.
QJsonArray evaluateJoined(
    QScriptEngine* pEngine, const QStringList& names, const QMap<QString, QString>& formulas, const QString& strDensity)
{
    // Two formulas a and b become "[+(a),+(b)]" with line breaks inside. The semicolon that ends
    // the prefix matters: without it the bracket would be read as an index into the last value.
    // The unary plus turns each result into a number, and the line break before the closing
    // parenthesis keeps a trailing line comment in a formula from swallowing it.
    QString strScript = prefixScript(names, strDensity);
    QStringList figures;
    for (const QString& strFormula : formulas)
        figures.append(QStringLiteral("+(\n") + strFormula + QStringLiteral("\n)"));
    strScript += QLatin1Char('[') + figures.join(QStringLiteral(",\n")) + QLatin1Char(']');
    const QScriptValue values = pEngine->evaluate(strScript);
    QJsonObject result;
    int nIndex = 0;
    // A QMap iterates in key order both here and when the script was built, so position nIndex in
    // the array belongs to this key.
    for (auto it = formulas.cbegin(); it != formulas.cend(); ++it, ++nIndex)
        result.insert(it.key(), QString::number(values.property(quint32(nIndex)).toNumber(), 'f', 3));
    return QJsonArray { result };
}

// The library leaves out trailing zeros; the floor does not bother.
bool isSameResult(const QJsonArray& subject, const QJsonArray& floor)
{
    // Compares numbers, not texts: "12.5" equals "12.500", while "12.501" is off by more than half
    // a unit of the third decimal and fails. The key lists can be compared directly because
    // QJsonObject returns them sorted. A subject value that is no number counts as a difference.
    const QJsonObject subjectResult = subject.first().toObject();
    const QJsonObject floorResult = floor.first().toObject();
    if (subjectResult.keys() != floorResult.keys())
        return false;
    for (const QString& strKey : subjectResult.keys()) {
        bool bNumber = false;
        const double dSubject = subjectResult.value(strKey).toString().toDouble(&bNumber);
        if (!bNumber || qAbs(dSubject - floorResult.value(strKey).toString().toDouble()) > 0.0005)
            return false;
    }
    return true;
}

} // namespace

// Prepares the widget and the formulas first, so that library start-up, database reading and
// engine creation stay outside the timed rounds.
int CalculateBench::run(int nRounds)
{
    VelSMDataMgr* pDataMgr = VelSMDataMgr::getInstance();
    QList<SectionInfo> welded;
    pDataMgr->getHanJieList(welded);
    QWidget host;
    // The widget is requested only when there is an item to show, so one null check covers both an
    // empty list and a failed creation.
    VelHanJieWidget* pImage = welded.isEmpty() ? nullptr : pDataMgr->createSectionImage(&host);
    if (!pImage) {
        std::fprintf(stderr, "no section library or no welded item beside the program\n");
        return 1;
    }
    const SectionInfo item = welded.first();
    host.resize(600, 400);
    host.show();
    if (!QTest::qWaitForWindowExposed(&host)) {
        std::fprintf(stderr, "the section picture was never exposed\n");
        return 1;
    }
    // The boxes are searched for after this call, so the list is that of the chosen item.
    pImage->initSection(item.id);
    // Each box as a user fills it: a click on it, the digits, Return.
    const QList<QLineEdit*> boxes = pImage->findChildren<QLineEdit*>();
    for (QLineEdit* pBox : boxes) {
        // The click goes to the picture at the box's position, as from a real pointer; geometry()
        // is in the parent's coordinates, so this relies on the box being a direct child. The keys
        // go to the box itself, and its tool tip is the variable name by which the value is looked
        // up.
        QTest::mouseClick(pImage, Qt::LeftButton, Qt::NoModifier, pBox->geometry().center());
        QTest::keyClicks(pBox, valueFor(pBox->toolTip()));
        QTest::keyClick(pBox, Qt::Key_Return);
    }
    // Lets everything the typing set off finish, so that none of it falls into the first timed
    // round.
    BenchRounds::settle();

    const CatalogueReader reader(QCoreApplication::applicationDirPath() + QStringLiteral("/Section.db"));
    if (!reader.isOpen()) {
        std::fprintf(stderr, "no Section.db beside the program\n");
        return 1;
    }
    // The query sets no order, so the names are sorted to keep the prefix and the printed list the
    // same from run to run.
    QStringList names = reader.weldInputs(item.id);
    names.sort();
    const QMap<QString, QString> formulas = reader.weldFormulas(item.id);
    QScriptEngine engine;

    // Medians of the subject and of one floor over the rounds; false when
    // the two ever answer differently.
    auto measure = [&](const std::function<QJsonArray(const QString&)>& floor, double* pSubject, double* pFloor) {
        std::vector<double> floorTimes;
        std::vector<double> subjectTimes;
        // Round 0 is an extra warm-up whose times are dropped: 21 rounds run 22 times and give 21
        // samples. The density runs from 7850 to 7949 and then starts again, so neighbouring
        // rounds still differ.
        for (int nRound = 0; nRound <= nRounds; ++nRound) {
            // A new density each round, so no answer can be the last one again.
            const QString strDensity = QString::number(7850 + nRound % 100);
            QJsonArray floorResult;
            QJsonArray subjectResult;
            double dFloor = 0;
            double dSubject = 0;
            // Only the call and the storing of its result are timed; comparing the answers happens
            // outside both timers.
            BenchRounds::alternate(
                nRound, [&] { dFloor = BenchRounds::micros([&] { floorResult = floor(strDensity); }); },
                [&] { dSubject = BenchRounds::micros([&] { subjectResult = pImage->calculate(strDensity); }); });
            // Times of two different calculations could not be compared, so a single mismatch ends
            // the whole part.
            if (!isSameResult(subjectResult, floorResult)) {
                std::fprintf(stderr, "calculate gives %s, the floor %s\n",
                    QJsonDocument(subjectResult).toJson(QJsonDocument::Compact).constData(),
                    QJsonDocument(floorResult).toJson(QJsonDocument::Compact).constData());
                return false;
            }
            if (nRound > 0) {
                floorTimes.push_back(dFloor);
                subjectTimes.push_back(dSubject);
            }
        }
        *pSubject = BenchRounds::median(subjectTimes);
        *pFloor = BenchRounds::median(floorTimes);
        return true;
    };
    // The subject is timed anew beside each floor, so each ratio comes from rounds that shared the
    // same conditions. The second subject median also serves the frame goal, whose limit is 1e6 /
    // 60, about 16667 microseconds.
    double dSubject = 0;
    double dFloor = 0;
    double dJoinedSubject = 0;
    double dJoinedFloor = 0;
    if (!measure([&](const QString& strDensity) { return evaluate(&engine, names, formulas, strDensity); }, &dSubject,
            &dFloor)
        || !measure([&](const QString& strDensity) { return evaluateJoined(&engine, names, formulas, strDensity); },
            &dJoinedSubject, &dJoinedFloor))
        return 1;
    // Not a figure line, so the driver copies it into the report as it is.
    std::printf("calculate: %s, boxes %s, %d rounds\n", qPrintable(item.name), qPrintable(names.join(QLatin1Char(' '))),
        nRounds);
    // With a goal of 1.5, a floor of 200 microseconds allows the subject up to 300.
    BenchFigure { QStringLiteral("calculate (%1 boxes, %2 formulas)").arg(names.size()).arg(formulas.size()), dSubject,
        dFloor, BenchFigure::Unit::Micros, BenchFigure::Goal::RatioAtMost, 1.5 }
        .print();
    // The leading spaces in the label are significant: the driver's summary uses them to file this
    // figure under the one above.
    BenchFigure { QStringLiteral("  against the formulas joined in one script"), dJoinedSubject, dJoinedFloor,
        BenchFigure::Unit::Micros, BenchFigure::Goal::RatioAtMost, 1.5 }
        .print();
    // One request must not hold a frame of a 60 Hz screen.
    BenchFigure { QStringLiteral("  one request within a frame"), dJoinedSubject, -1, BenchFigure::Unit::Micros,
        BenchFigure::Goal::MicrosBelow, 1e6 / 60 }
        .print();
    return 0;
}
