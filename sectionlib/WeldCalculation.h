#pragma once

#include <QJsonArray>
#include <QMap>
#include <QString>
#include <QVector>

#include <memory>

class QScriptEngine;
class QScriptProgram;

// The formulas of one welded item and the one script engine that evaluates
// them. Each request runs in a context of its own, so a variable one request
// declares is gone for the next, and under a time budget, so no formula can
// hold the window: a request that runs out of time gives no result.
class WeldCalculation
{
public:
    WeldCalculation();
    ~WeldCalculation();

    // A condition every possible section meets, a script expression over the
    // parameter names, and what to tell the user when it does not hold.
    struct Rule
    {
        QString strCondition;
        QString strMessage;
    };

    // Result key ("area", "weightPerM", "areaPerM", ...) -> formula text.
    void setFormulas(const QMap<QString, QString>& formulas);
    // Checked in this order before any formula.
    void setRules(const QVector<Rule>& rules);

    // The calculation result record for the committed values (parameter name ->
    // value text) and a density in kg/m³: empty when no calculation is made (a
    // density that is not a positive whole number, a name or a value that the
    // prefix cannot define, a request while another one runs, a request out of
    // time), otherwise one object: the message of the first rule that does not
    // hold (also one that raises an exception) under "invalid", or, when every
    // rule holds, a text per formula that is not empty.
    QJsonArray calculate(const QMap<QString, QString>& values, const QString& strDensity);

    // The key of a rule's message in the result object.
    static QString invalidKey();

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
    // The formulas and rules as the engine runs them, each parsed once when
    // they are set rather than at every request.
    struct Programs;

    QString evaluateFormula(const QScriptProgram& formula);
    // The index of the first rule that does not hold, or -1.
    int brokenRule();

    std::unique_ptr<QScriptEngine> m_pEngine;
    std::unique_ptr<Programs> m_pPrograms;
    QVector<Rule> m_rules;
    bool m_bBusy = false;
    bool m_bOverBudget = false;
};
