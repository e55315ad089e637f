/*
 * Runs SQL text on a SQLite connection and hands the cells back as text, then judges printed
 * numbers against computed ones. rows() executes the statements of the other readers, and number()
 * turns a cell into a double. roundsTo() takes the printed text, not a number, because its digits,
 * counted by decimals(), set the tolerance.
 */
#include "CatalogueCheck.h"

#include <QSqlQuery>
#include <QSqlRecord>
#include <QVariant>
#include <QtMath>

namespace CatalogueCheck {

QSqlDatabase open(const QString& strConnection)
{
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), strConnection);
    db.setDatabaseName(QStringLiteral(TESSALY_SECTION_DB));
    // Connect options take effect only when they are set before open().
    db.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY"));
    db.open();
    return db;
}

QVector<QMap<QString, QString>> rows(const QSqlDatabase& db, const QString& strQuery)
{
    QVector<QMap<QString, QString>> result;
    QSqlQuery query(db);
    // A statement that fails gives the same empty list as one that matches nothing.
    if (!query.exec(strQuery))
        return result;
    while (query.next()) {
        QMap<QString, QString> row;
        const QSqlRecord record = query.record();
        for (int i = 0; i < record.count(); ++i)
            row.insert(record.fieldName(i), query.value(i).toString());
        result.append(row);
    }
    return result;
}

QVector<QMap<QString, QString>> subtypeRows(const QSqlDatabase& db, const QString& strTable, int nSubType)
{
    return rows(db, QStringLiteral("SELECT * FROM %1 WHERE SUBTYPEID = %2").arg(strTable).arg(nSubType));
}

QMap<QString, QString> designationRow(const QSqlDatabase& db, const QString& strTable, const QString& strDesig)
{
    const auto found = rows(db, QStringLiteral("SELECT * FROM %1 WHERE DESIG = '%2'").arg(strTable, strDesig));
    return found.size() == 1 ? found.first() : QMap<QString, QString>();
}

double number(const QMap<QString, QString>& row, const char* pszColumn)
{
    return row.value(QString::fromLatin1(pszColumn)).toDouble();
}

QStringList weldBoxNames(const QSqlDatabase& db, int nSection)
{
    QStringList names;
    for (const auto& mark :
        rows(db, QStringLiteral("SELECT TEXT FROM WELDMARKINFO WHERE SECTIONID = %1 ORDER BY rowid").arg(nSection)))
        names << mark.value(QStringLiteral("TEXT"));
    return names;
}

int decimals(const QString& strPrinted)
{
    // In "12.50" the point is at 2 and the length is 5, so 5 - 2 - 1 = 2; trailing zeros count.
    const int nDot = strPrinted.indexOf(QLatin1Char('.'));
    return nDot < 0 ? 0 : strPrinted.size() - nDot - 1;
}

int significantFigures(const QString& strPrinted)
{
    QString strDigits = strPrinted;
    strDigits.remove(QLatin1Char('.'));
    // Only leading zeros go: "0.050" becomes "0050", then "50", which gives 2. A plain "0" gives
    // 0.
    while (strDigits.startsWith(QLatin1Char('0')))
        strDigits.remove(0, 1);
    return strDigits.size();
}

bool roundsTo(const QString& strPrinted, double dExact, double dSlack)
{
    bool bOk = false;
    const double dPrinted = strPrinted.toDouble(&bOk);
    if (!bOk)
        return false;
    // For "12.5" half a unit is 0.05, so exact values from 12.45 to 12.55 pass, both ends
    // included.
    const double dHalfUnit = 0.5 * qPow(10.0, -decimals(strPrinted));
    return qAbs(dPrinted - dExact) <= dHalfUnit * (1 + 1e-9) + 1e-12 + dSlack;
}

QString mismatch(const QString& strWhat, const QString& strPrinted, double dExact)
{
    return QStringLiteral("%1: printed %2, computed %3").arg(strWhat, strPrinted, QString::number(dExact, 'g', 10));
}

} // namespace CatalogueCheck
