/*
 * Carries one measurement from a worker to the report. toLine writes seven tab-separated fields
 * and fromLine reads them back in the same order, so the two must change together; toReportText
 * then formats the figure for people.
 */
#include "BenchFigure.h"

#include <QStringList>

#include <cstdio>

namespace {

// Marks a figure line among whatever else a worker prints.
const QString kPrefix = QStringLiteral("figure");

// Takes microseconds or kilobytes and picks the printed unit: 999.9 stays "999.9 µs", 1234 becomes
// "1.23 ms", 12345 becomes "12.3 ms", and 2048 kilobytes become "2.0 MB".
QString amountText(double dValue, BenchFigure::Unit unit)
{
    if (unit == BenchFigure::Unit::Kilobytes)
        return QStringLiteral("%1 MB").arg(dValue / 1024, 0, 'f', 1);
    if (dValue >= 10000)
        return QStringLiteral("%1 ms").arg(dValue / 1000, 0, 'f', 1);
    if (dValue >= 1000)
        return QStringLiteral("%1 ms").arg(dValue / 1000, 0, 'f', 2);
    return QStringLiteral("%1 µs").arg(dValue, 0, 'f', 1);
}

} // namespace

// Zero stands for "no ratio" and also avoids a division by a zero floor.
double BenchFigure::ratio() const
{
    return hasFloor() && dFloor > 0 ? dSubject / dFloor : 0;
}

// The ratio limit is inclusive, the time limit is not. Without the hasFloor check a missing floor
// would give ratio 0 and pass.
bool BenchFigure::isGoalMet() const
{
    switch (goal) {
    case Goal::RatioAtMost:
        return hasFloor() && ratio() <= dGoal;
    case Goal::MicrosBelow:
        return dSubject < dGoal;
    case Goal::None:
        break;
    }
    return true;
}

// The label must not contain a tab, or fromLine would count too many fields. The enums travel as
// their integer values.
QString BenchFigure::toLine() const
{
    return QStringList { kPrefix, strLabel, QString::number(dSubject, 'g', 10), QString::number(dFloor, 'g', 10),
        QString::number(int(unit)), QString::number(int(goal)), QString::number(dGoal, 'g', 10) }
        .join(QLatin1Char('\t'));
}

void BenchFigure::print() const
{
    std::printf("%s\n", qPrintable(toLine()));
    std::fflush(stdout);
}

// A rejected line leaves *pFigure untouched, so the caller can print it as ordinary text.
bool BenchFigure::fromLine(const QString& strLine, BenchFigure* pFigure)
{
    const QStringList fields = strLine.split(QLatin1Char('\t'));
    if (fields.size() != 7 || fields.first() != kPrefix)
        return false;
    pFigure->strLabel = fields.at(1);
    pFigure->dSubject = fields.at(2).toDouble();
    pFigure->dFloor = fields.at(3).toDouble();
    pFigure->unit = Unit(fields.at(4).toInt());
    pFigure->goal = Goal(fields.at(5).toInt());
    pFigure->dGoal = fields.at(6).toDouble();
    return true;
}

QString BenchFigure::toReportText() const
{
    QString strText = QStringLiteral("  %1 %2").arg(strLabel, -50).arg(amountText(dSubject, unit), 10);
    if (hasFloor())
        strText += QStringLiteral("   floor %1 %2×").arg(amountText(dFloor, unit), 10).arg(ratio(), 8, 'f', 2);
    else
        strText += QString(28, QLatin1Char(' '));
    QString strGoal;
    switch (goal) {
    case Goal::RatioAtMost:
        strGoal = QStringLiteral("goal ≤ %1×").arg(dGoal, 0, 'g', 3);
        break;
    case Goal::MicrosBelow:
        strGoal = QStringLiteral("goal < %1").arg(amountText(dGoal, unit));
        break;
    case Goal::None:
        return strText;
    }
    return strText
        + QStringLiteral("   %1 %2")
              .arg(strGoal, -13)
              .arg(isGoalMet() ? QStringLiteral("met") : QStringLiteral("NOT met"));
}
