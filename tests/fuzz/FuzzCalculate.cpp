// The weld calculation with its prefix on any request: lines of a density, then
// name=value lines up to an empty line, then up to three formulas (area,
// weight per metre, surface per metre). Every request ends within its budget
// and answers with the empty record or one object of result texts.
#include "WeldCalculation.h"

#include <QCoreApplication>
#include <QJsonObject>
#include <QStringList>

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerInitialize(int* pArgc, char*** pArgv)
{
    static QCoreApplication app(*pArgc, *pArgv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* pData, size_t nSize)
{
    const QStringList lines
        = QString::fromUtf8(reinterpret_cast<const char*>(pData), int(nSize)).split(QLatin1Char('\n'));
    const QString strDensity = lines.value(0);
    QMap<QString, QString> values;
    int nLine = 1;
    for (; nLine < lines.size() && !lines.at(nLine).isEmpty(); ++nLine)
        values.insert(lines.at(nLine).section(QLatin1Char('='), 0, 0), lines.at(nLine).section(QLatin1Char('='), 1));
    QMap<QString, QString> formulas;
    const char* const keys[] = { "area", "weightPerM", "areaPerM" };
    for (const char* pszKey : keys)
        formulas.insert(QString::fromLatin1(pszKey), lines.value(++nLine));

    static WeldCalculation calculation;
    calculation.setFormulas(formulas);
    const QJsonArray result = calculation.calculate(values, strDensity);
    if (result.size() > 1)
        __builtin_trap();
    if (!result.isEmpty()) {
        const QJsonObject object = result.first().toObject();
        for (auto it = object.constBegin(); it != object.constEnd(); ++it) {
            if (!it.value().isString() || !formulas.contains(it.key()))
                __builtin_trap();
        }
    }
    return 0;
}
