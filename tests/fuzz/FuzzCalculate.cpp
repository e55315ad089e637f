// The weld calculation with its prefix on any request: lines of a density, then
// name=value lines up to an empty line, then up to three formulas (area,
// weight per metre, surface per metre) and a rule's condition. Every request
// ends within its budget and answers with the empty record, one object of
// result texts, or one object holding the rule's message.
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

    const QString strRuleMessage = QStringLiteral("规则");
    QVector<WeldCalculation::Rule> rules;
    if (nLine + 1 < lines.size())
        rules.append({ lines.at(++nLine), strRuleMessage });

    static WeldCalculation calculation;
    calculation.setFormulas(formulas);
    calculation.setRules(rules);
    const QJsonArray result = calculation.calculate(values, strDensity);
    if (result.size() > 1)
        __builtin_trap();
    if (!result.isEmpty()) {
        const QJsonObject object = result.first().toObject();
        const QJsonValue invalid = object.value(WeldCalculation::invalidKey());
        if (!invalid.isUndefined() && (object.size() != 1 || invalid.toString() != strRuleMessage))
            __builtin_trap();
        for (auto it = object.constBegin(); it != object.constEnd(); ++it) {
            if (!it.value().isString() || (!formulas.contains(it.key()) && it.key() != WeldCalculation::invalidKey()))
                __builtin_trap();
        }
    }
    return 0;
}
