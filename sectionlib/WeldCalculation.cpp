#include "WeldCalculation.h"

#include "InputHoldBack.h"

#include <QJsonObject>
#include <QRegularExpression>
#include <QScriptEngine>
#include <QTimer>

#include <cmath>

namespace {

const double kLargestResult = 1e15;

const QString kVariableLine = QStringLiteral("var %1 = %2;\n");

} // namespace

WeldCalculation::WeldCalculation() = default;

WeldCalculation::~WeldCalculation() = default;

void WeldCalculation::setFormulas(const QMap<QString, QString>& formulas)
{
    m_formulas = formulas;
}

void WeldCalculation::setRules(const QVector<Rule>& rules)
{
    m_rules = rules;
}

QString WeldCalculation::invalidKey()
{
    return QStringLiteral("invalid");
}

bool WeldCalculation::isParameterName(const QString& strName)
{
    // A plain identifier; the engine itself knows its reserved words.
    static const QRegularExpression identifier(QStringLiteral("^[A-Za-z_$][A-Za-z0-9_$]*$"));
    return identifier.match(strName).hasMatch()
        && QScriptEngine::checkSyntax(QStringLiteral("var ") + strName + QStringLiteral(";")).state()
        == QScriptSyntaxCheckResult::Valid;
}

QString WeldCalculation::formatResult(double dValue)
{
    if (!(dValue > 0) || !std::isfinite(dValue) || dValue >= kLargestResult)
        return QString();
    QString strText = QString::number(dValue, 'f', 3);
    while (strText.endsWith(QLatin1Char('0')))
        strText.chop(1);
    if (strText.endsWith(QLatin1Char('.')))
        strText.chop(1);
    return strText;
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
            for (auto it = m_formulas.cbegin(); it != m_formulas.cend(); ++it) {
                if (!it.value().isEmpty())
                    result.insert(it.key(), evaluateFormula(it.value()));
            }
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

QString WeldCalculation::evaluateFormula(const QString& strFormula)
{
    if (m_bOverBudget)
        return QString();
    // The number is made inside the script, where the budget holds: converting an
    // object afterwards would run its valueOf where nothing can stop it. The line
    // breaks keep a trailing comment of the formula from swallowing the parenthesis.
    const QScriptValue value = m_pEngine->evaluate(QStringLiteral("+(\n") + strFormula + QStringLiteral("\n)"));
    const bool bNumber = !m_bOverBudget && !m_pEngine->hasUncaughtException() && value.isNumber();
    m_pEngine->clearExceptions();
    return bNumber ? formatResult(value.toNumber()) : QString();
}

int WeldCalculation::brokenRule()
{
    for (int i = 0; i < m_rules.size(); ++i) {
        // A boolean made inside the script, where the budget holds; a condition
        // that cannot be evaluated does not hold.
        const QScriptValue value
            = m_pEngine->evaluate(QStringLiteral("!!(\n") + m_rules.at(i).strCondition + QStringLiteral("\n)"));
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
