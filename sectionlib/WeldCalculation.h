#pragma once

#include <QJsonArray>
#include <QMap>
#include <QString>

#include <memory>

class QScriptEngine;

// The formulas of one welded item and the one script engine that evaluates
// them. Each request runs in a context of its own, so a variable one request
// declares is gone for the next, and under a time budget, so no formula can
// hold the window: a request that runs out of time gives no result.
class WeldCalculation
{
public:
    WeldCalculation();
    ~WeldCalculation();

    // Result key ("area", "weightPerM", "areaPerM") -> formula text.
    void setFormulas(const QMap<QString, QString>& formulas);

    // The calculation result record for the committed values (parameter name ->
    // value text) and a density in kg/m³: empty when no calculation is made (a
    // density that is not a positive whole number, a name or a value that the
    // prefix cannot define, a request while another one runs, a request out of
    // time), otherwise one object with a text per formula that is not empty.
    QJsonArray calculate(const QMap<QString, QString>& values, const QString& strDensity);

    // Whether the script prefix can define a variable of this name: a plain
    // identifier that is no reserved word.
    static bool isParameterName(const QString& strName);

    // A result as the calculator shows it: 3 decimals without trailing zeros;
    // "" for a value that is not positive, not finite, or 1e15 or more.
    static QString formatResult(double dValue);

    // How long one request may take, and how often the engine lets the event
    // loop run meanwhile (so that the budget's timer can stop it).
    static constexpr int kBudgetMs = 200;
    static constexpr int kProcessEventsIntervalMs = 20;

private:
    QString evaluateFormula(const QString& strFormula);

    std::unique_ptr<QScriptEngine> m_pEngine;
    QMap<QString, QString> m_formulas;
    bool m_bBusy = false;
    bool m_bOverBudget = false;
};
