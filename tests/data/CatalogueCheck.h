#pragma once

#include <QMap>
#include <QSqlDatabase>
#include <QString>
#include <QStringList>
#include <QVector>

// Reading the built Section.db and judging printed numbers against the values
// recomputed from a row's dimensions.
namespace CatalogueCheck {

// A read-only connection of its own name to the built catalogue.
QSqlDatabase open(const QString& strConnection);

// The rows of a normative table (or of any table) for one statement, each as
// column name -> value text, in the order SQLite returns them.
QVector<QMap<QString, QString>> rows(const QSqlDatabase& db, const QString& strQuery);

// The rows of one sub-type of a normative table, in the table's order.
QVector<QMap<QString, QString>> subtypeRows(const QSqlDatabase& db, const QString& strTable, int nSubType);

// The one row of a designation in a normative table; empty when there is none or more than one.
QMap<QString, QString> designationRow(const QSqlDatabase& db, const QString& strTable, const QString& strDesig);

// The names of a welded item's input boxes, in typing order.
QStringList weldBoxNames(const QSqlDatabase& db, int nSection);

// A column of a row as a number (0 when empty or not a number).
double number(const QMap<QString, QString>& row, const char* pszColumn);

// Number of digits after the decimal point of a printed value.
int decimals(const QString& strPrinted);

// Number of significant figures of a printed value ("0.0766" has 3, "1018" 4).
int significantFigures(const QString& strPrinted);

// Whether the printed value is the exact value rounded at its own last digit
// (within half a unit of it, with room for binary noise and for dSlack, the
// error of a numerical integration that stands for the exact value).
bool roundsTo(const QString& strPrinted, double dExact, double dSlack = 0);

// An explanation for a failed comparison.
QString mismatch(const QString& strWhat, const QString& strPrinted, double dExact);

} // namespace CatalogueCheck
