/*
 * Splits a column label once, at construction, and keeps the parts for the getters. The first
 * parenthesis pair, ASCII or full-width, divides the lead from the unit, and the symbol is then
 * sought in the lead alone. Text after the closing parenthesis goes only into the name.
 */
#include "HeaderLabel.h"

namespace {

bool isSymbolLetter(QChar c)
{
    const ushort u = c.unicode();
    return (u >= 'A' && u <= 'Z') || (u >= 'a' && u <= 'z') || (u >= 0x0391 && u <= 0x03C9);
}

bool isSymbolChar(QChar c)
{
    return isSymbolLetter(c) || (c >= QLatin1Char('0') && c <= QLatin1Char('9'));
}

} // namespace

HeaderLabel::HeaderLabel(const QString& strLabel)
    : m_strLabel(strLabel)
{
    const QString strTrimmed = strLabel.trimmed();
    int nOpen = strTrimmed.indexOf(QLatin1Char('('));
    const int nWideOpen = strTrimmed.indexOf(QChar(0xFF08));
    // Whichever kind opens first starts the unit; with neither present the index stays -1.
    if (nOpen < 0 || (nWideOpen >= 0 && nWideOpen < nOpen))
        nOpen = nWideOpen;
    int nClose = -1;
    if (nOpen >= 0) {
        // Only the matching kind closes the unit; without it the label stays whole.
        const QChar close = strTrimmed.at(nOpen) == QLatin1Char('(') ? QLatin1Char(')') : QChar(0xFF09);
        nClose = strTrimmed.indexOf(close, nOpen + 1);
    }
    if (nOpen >= 0 && nClose > nOpen) {
        m_strLead = strTrimmed.left(nOpen).trimmed();
        m_strUnit = strTrimmed.mid(nOpen + 1, nClose - nOpen - 1).trimmed();
        m_strName = m_strLead + strTrimmed.mid(nClose + 1).trimmed();
    } else {
        m_strLead = strTrimmed;
        m_strName = strTrimmed;
    }

    if (m_strLead.isEmpty())
        return;
    if (isSymbolLetter(m_strLead.at(0))) {
        int n = 0;
        while (n < m_strLead.size() && isSymbolChar(m_strLead.at(n)))
            ++n;
        // "Ix 惯性矩" or "H型钢" is no symbol: a symbol stands alone before the unit.
        if (n == m_strLead.size())
            m_strSymbol = m_strLead;
        return;
    }
    int nStart = m_strLead.size();
    while (nStart > 0 && isSymbolChar(m_strLead.at(nStart - 1)))
        --nStart;
    // Steps over digits ahead of the first letter. The lead starts with no symbol letter, so
    // nStart ends at 1 or more and the character before it exists.
    while (nStart < m_strLead.size() && !isSymbolLetter(m_strLead.at(nStart)))
        ++nStart;
    if (nStart < m_strLead.size() && m_strLead.at(nStart - 1).script() == QChar::Script_Han)
        m_strSymbol = m_strLead.mid(nStart);
}
