#include "WeldCalculation.h"

#include "InputHoldBack.h"
#include "TessFigure.h"

#include <QJsonObject>
#include <QScriptEngine>
#include <QScriptProgram>
#include <QTimer>

namespace {

const QString kVariableLine = QStringLiteral("var %1 = %2;\n");

// An expression of the catalogue wrapped so that the script itself turns it
// into a number or a boolean. The line breaks keep a trailing comment of the
// expression from swallowing the parenthesis.
QScriptProgram wrapped(const QString& strOperator, const QString& strExpression)
{
    return QScriptProgram(strOperator + QStringLiteral("(\n") + strExpression + QStringLiteral("\n)"));
}

// [A-Za-z_$][A-Za-z0-9_$]*, nothing before or after.
bool isPlainIdentifier(const QString& strName)
{
    if (strName.isEmpty())
        return false;
    for (int i = 0; i < strName.size(); ++i) {
        const char16_t ch = strName.at(i).unicode();
        const bool bStart = (ch >= u'A' && ch <= u'Z') || (ch >= u'a' && ch <= u'z') || ch == u'_' || ch == u'$';
        if (!bStart && !(i > 0 && ch >= u'0' && ch <= u'9'))
            return false;
    }
    return true;
}

} // namespace

struct WeldCalculation::Programs
{
    // Result key -> formula, made a number; empty formulas have none.
    QMap<QString, QScriptProgram> formulas;
    // In the order of the rules, each condition made a boolean.
    QVector<QScriptProgram> conditions;
};

WeldCalculation::WeldCalculation()
    : m_pPrograms(std::make_unique<Programs>())
{
}

WeldCalculation::~WeldCalculation() = default;

void WeldCalculation::setFormulas(const QMap<QString, QString>& formulas)
{
    m_pPrograms->formulas.clear();
    for (auto it = formulas.cbegin(); it != formulas.cend(); ++it) {
        if (!it.value().isEmpty())
            m_pPrograms->formulas.insert(it.key(), wrapped(QStringLiteral("+"), it.value()));
    }
}

void WeldCalculation::setRules(const QVector<Rule>& rules)
{
    m_rules = rules;
    m_pPrograms->conditions.clear();
    for (const Rule& rule : rules)
        m_pPrograms->conditions.append(wrapped(QStringLiteral("!!"), rule.strCondition));
}

QString WeldCalculation::invalidKey()
{
    return QStringLiteral("invalid");
}

bool WeldCalculation::isParameterName(const QString& strName)
{
    // A plain identifier (checked by hand: a regular expression would bring in
    // its compiler at start-up for four names); the engine itself knows its
    // reserved words.
    return isPlainIdentifier(strName)
        && QScriptEngine::checkSyntax(QStringLiteral("var ") + strName + QStringLiteral(";")).state()
        == QScriptSyntaxCheckResult::Valid;
}

QString WeldCalculation::formatResult(double dValue)
{
    return TessFigure::text(dValue);
}

QJsonArray WeldCalculation::calculate(const QMap<QString, QString>& values, const QString& strDensity)
{
    // Events processed mid-evaluation must not start a second one.
    if (m_bBusy)
        return QJsonArray();
    bool bInteger = false;
    const int nDensity = strDensity.toInt(&bInteger, 10);
    if (!bInteger || nDensity <= 0)
        return QJsonArray();
    const float fDensity = strDensity.toFloat() / 1000;

    QString strPrefix;
    for (auto it = values.cbegin(); it != values.cend(); ++it) {
        bool bNumber = false;
        it.value().toDouble(&bNumber);
        if (!isParameterName(it.key()) || !bNumber)
            return QJsonArray();
        strPrefix += kVariableLine.arg(it.key(), it.value());
    }
    strPrefix += kVariableLine.arg(QStringLiteral("p"), QString::number(double(fDensity), 'g', 6));
    strPrefix += kVariableLine.arg(QStringLiteral("pi"), QString::number(3.1415926, 'g', 6));
    strPrefix += kVariableLine.arg(QStringLiteral("l"), QString::number(1000));

    if (!m_pEngine) {
        m_pEngine = std::make_unique<QScriptEngine>();
        m_pEngine->setProcessEventsInterval(kProcessEventsIntervalMs);
    }
    m_bBusy = true;
    m_bOverBudget = false;
    QJsonObject result;
    {
        const InputHoldBack holdBack;
        QTimer budget;
        budget.setSingleShot(true);
        QObject::connect(&budget, &QTimer::timeout, &budget, [this] {
            m_bOverBudget = true;
            m_pEngine->abortEvaluation();
        });
        budget.start(kBudgetMs);

        m_pEngine->pushContext();
        m_pEngine->evaluate(strPrefix, QString(), 1);
        m_pEngine->clearExceptions();
        const int nBroken = brokenRule();
        if (nBroken >= 0) {
            result.insert(invalidKey(), m_rules.at(nBroken).strMessage);
        } else {
            const QMap<QString, QScriptProgram>& formulas = m_pPrograms->formulas;
            for (auto it = formulas.cbegin(); it != formulas.cend(); ++it)
                result.insert(it.key(), evaluateFormula(it.value()));
        }
        m_pEngine->popContext();
    }
    m_bBusy = false;
    if (m_bOverBudget) {
        // What the stopped script piled up goes now, not at some later request.
        m_pEngine->collectGarbage();
        return QJsonArray();
    }
    return QJsonArray { result };
}

QString WeldCalculation::evaluateFormula(const QScriptProgram& formula)
{
    if (m_bOverBudget)
        return QString();
    // The number is made inside the script, where the budget holds: converting an
    // object afterwards would run its valueOf where nothing can stop it.
    const QScriptValue value = m_pEngine->evaluate(formula);
    const bool bNumber = !m_bOverBudget && !m_pEngine->hasUncaughtException() && value.isNumber();
    m_pEngine->clearExceptions();
    return bNumber ? formatResult(value.toNumber()) : QString();
}

int WeldCalculation::brokenRule()
{
    for (int i = 0; i < m_rules.size(); ++i) {
        // A boolean made inside the script, where the budget holds; a condition
        // that cannot be evaluated does not hold.
        const QScriptValue value = m_pEngine->evaluate(m_pPrograms->conditions.at(i));
        const bool bHolds = !m_pEngine->hasUncaughtException() && value.isBool() && value.toBool();
        m_pEngine->clearExceptions();
        // Out of time, the request gives nothing at all.
        if (m_bOverBudget)
            return -1;
        if (!bHolds)
            return i;
    }
    return -1;
}
