/*
 * Reads a typed search into a kind plus its data, and supplies the normalised forms used for
 * comparing designations and cells. The constructor looks for a comparison sign in the half-width
 * text: one sign anywhere sends the whole text to readConditions, otherwise it is a designation.
 * readConditions walks the text with a single position, taking a name, a comparison and a number
 * in turn, and gives up at the first piece that doesn't fit. Separately, designationKeyChar
 * defines the key of one character, and the string and table forms are built on it, so they agree.
 */
#include "SearchText.h"

#include "TessText.h"

#include <QStringList>

#include <cmath>

namespace {

const int kMalformedLength = 24;

bool isComparisonChar(QChar c)
{
    switch (c.unicode()) {
    case '<':
    case '>':
    case '=':
    case 0x2264: // ≤
    case 0x2265: // ≥
    case 0x2266: // ≦
    case 0x2267: // ≧
    case 0x2A7D: // ⩽
    case 0x2A7E: // ⩾
        return true;
    default:
        return false;
    }
}

// Runs of separators count as one gap, so "Wx>=800 && h<400" reads as two conditions.
bool isSeparator(QChar c)
{
    return c.isSpace() || c == QLatin1Char(',') || c == QLatin1Char(';') || c == QLatin1Char('&');
}

// A digit can continue a name, as in "r1", but not start one; a Chinese name passes because its
// characters are letters.
bool isNameStart(QChar c)
{
    return c.isLetter() || c == QLatin1Char('_');
}

bool isNameChar(QChar c)
{
    return c.isLetterOrNumber() || c == QLatin1Char('_');
}

bool isAsciiDigit(QChar c)
{
    return c >= QLatin1Char('0') && c <= QLatin1Char('9');
}

int skipDigits(const QString& strText, int nPos)
{
    while (nPos < strText.size() && isAsciiDigit(strText.at(nPos)))
        ++nPos;
    return nPos;
}

// The comparison starting at nPos, its length in *pLength; false when none starts there.
bool readComparison(const QString& strText, int nPos, SearchText::Comparison* pComparison, int* pLength)
{
    using Comparison = SearchText::Comparison;
    // The caller guarantees that nPos lies inside the text; only the following character may be
    // missing, and a null character then stands in for it and matches no second sign.
    const QChar c = strText.at(nPos);
    const QChar next = nPos + 1 < strText.size() ? strText.at(nPos + 1) : QChar();
    struct Form
    {
        char first;
        char second;
        Comparison comparison;
    };
    // Two characters before one, so that "<=" is not read as "<" followed by "=".
    static const Form forms[] = { { '<', '=', Comparison::LessOrEqual }, { '>', '=', Comparison::GreaterOrEqual },
        { '=', '<', Comparison::LessOrEqual }, { '=', '>', Comparison::GreaterOrEqual },
        { '=', '=', Comparison::Equal }, { '<', 0, Comparison::Less }, { '>', 0, Comparison::Greater },
        { '=', 0, Comparison::Equal } };
    // The first match wins. For "=<" the entry '<','=' fails on its first character, and '=','<'
    // then gives LessOrEqual with length 2.
    for (const Form& form : forms) {
        if (c != QLatin1Char(form.first))
            continue;
        if (form.second == 0) {
            *pComparison = form.comparison;
            *pLength = 1;
            return true;
        }
        if (next == QLatin1Char(form.second)) {
            *pComparison = form.comparison;
            *pLength = 2;
            return true;
        }
    }
    *pLength = 1;
    // The typographic signs are one character each. On failure *pComparison keeps its value.
    switch (c.unicode()) {
    case 0x2264:
    case 0x2266:
    case 0x2A7D:
        *pComparison = Comparison::LessOrEqual;
        return true;
    case 0x2265:
    case 0x2267:
    case 0x2A7E:
        *pComparison = Comparison::GreaterOrEqual;
        return true;
    default:
        return false;
    }
}

// A decimal number starting at nPos: sign, digits with at most one point, an
// optional exponent. Returns the position after it, or nPos when none starts there.
int readNumberText(const QString& strText, int nPos)
{
    // "12.5e3" is taken whole, ".5" and "5." are numbers too, while "+" or "." alone gives back
    // nPos.
    int i = nPos;
    if (i < strText.size() && (strText.at(i) == QLatin1Char('+') || strText.at(i) == QLatin1Char('-')))
        ++i;
    const int nIntegerEnd = skipDigits(strText, i);
    bool bDigits = nIntegerEnd > i;
    i = nIntegerEnd;
    if (i < strText.size() && strText.at(i) == QLatin1Char('.')) {
        const int nFractionEnd = skipDigits(strText, i + 1);
        // One digit on either side of the point is enough.
        bDigits = bDigits || nFractionEnd > i + 1;
        i = nFractionEnd;
    }
    if (!bDigits)
        return nPos;
    if (i < strText.size() && (strText.at(i) == QLatin1Char('e') || strText.at(i) == QLatin1Char('E'))) {
        int j = i + 1;
        if (j < strText.size() && (strText.at(j) == QLatin1Char('+') || strText.at(j) == QLatin1Char('-')))
            ++j;
        const int nExponentEnd = skipDigits(strText, j);
        // An "e" without digits after it stays outside the number: "5e" ends after the 5, and the
        // caller then refuses the leftover letter.
        if (nExponentEnd > j)
            i = nExponentEnd;
    }
    return i;
}

} // namespace

bool SearchText::Condition::holds(double dCell) const
{
    switch (comparison) {
    case Comparison::Less:
        return dCell < dValue;
    case Comparison::LessOrEqual:
        return dCell <= dValue;
    case Comparison::Greater:
        return dCell > dValue;
    case Comparison::GreaterOrEqual:
        return dCell >= dValue;
    case Comparison::Equal:
        // Equality is exact, without a tolerance: a cell of 12.50 equals 12.5, but 12.51 does not.
        return dCell == dValue;
    }
    return false;
}

QString SearchText::Condition::text() const
{
    // Indexed by the value of Comparison, so the order here must follow the order of the
    // enumerators.
    static const char* const signs[] = { "<", "<=", ">", ">=", "=" };
    return strName + QLatin1String(signs[int(comparison)]) + strNumber;
}

SearchText::SearchText(const QString& strTyped)
    : m_strText(strTyped.trimmed())
{
    if (m_strText.isEmpty())
        return;
    // Normalised before the scan so that a full-width sign also selects conditions; m_strText
    // itself keeps what was typed.
    const QString strHalfWidth = halfWidth(m_strText);
    for (const QChar c : strHalfWidth) {
        if (isComparisonChar(c)) {
            readConditions();
            return;
        }
    }
    m_kind = Kind::Designation;
}

void SearchText::readConditions()
{
    const QString strText = halfWidth(m_strText);
    int nPos = 0;
    while (true) {
        while (nPos < strText.size() && isSeparator(strText.at(nPos)))
            ++nPos;
        if (nPos >= strText.size())
            break;
        // Kept so that a failed piece can be reported from its beginning, name included.
        const int nStart = nPos;
        Condition condition;
        bool bRead = false;
        if (isNameStart(strText.at(nPos))) {
            while (nPos < strText.size() && isNameChar(strText.at(nPos)))
                ++nPos;
            condition.strName = strText.mid(nStart, nPos - nStart);
            // Blanks may surround the comparison: "Wx >= 800" reads like "Wx>=800".
            while (nPos < strText.size() && strText.at(nPos).isSpace())
                ++nPos;
            int nLength = 0;
            if (nPos < strText.size() && readComparison(strText, nPos, &condition.comparison, &nLength)) {
                nPos += nLength;
                while (nPos < strText.size() && strText.at(nPos).isSpace())
                    ++nPos;
                const int nNumberEnd = readNumberText(strText, nPos);
                bool bNumber = false;
                condition.strNumber = strText.mid(nPos, nNumberEnd - nPos);
                condition.dValue = condition.strNumber.toDouble(&bNumber);
                // The number must be finite and end at a separator or the end of the text, so
                // "Wx>=800mm" is refused rather than read as 800.
                bRead = nNumberEnd > nPos && bNumber && std::isfinite(condition.dValue)
                    && (nNumberEnd == strText.size() || isSeparator(strText.at(nNumberEnd)));
                nPos = nNumberEnd;
            }
        }
        if (!bRead) {
            // Continues from where reading stopped to the next separator: "Wx 800" stops at the 8
            // and is reported whole, and ">800" stops at once and is reported as it stands.
            int nEnd = nPos;
            while (nEnd < strText.size() && !isSeparator(strText.at(nEnd)))
                ++nEnd;
            QString strPart = strText.mid(nStart, nEnd - nStart).trimmed();
            // 23 characters and the ellipsis make up the limit of 24.
            if (strPart.size() > kMalformedLength)
                strPart = strPart.left(kMalformedLength - 1) + QChar(0x2026);
            m_strMalformed = strPart;
            // Conditions read before the bad piece are dropped too, so a malformed text never
            // yields a partial query.
            m_conditions.clear();
            m_kind = Kind::Malformed;
            return;
        }
        m_conditions.append(condition);
    }
    m_kind = m_conditions.isEmpty() ? Kind::Malformed : Kind::Conditions;
}

QString SearchText::conditionsText() const
{
    QStringList texts;
    for (const Condition& condition : m_conditions)
        texts.append(condition.text());
    return texts.join(QLatin1Char(' '));
}

QString SearchText::halfWidth(const QString& strText)
{
    // The enumeration comma of Chinese text separates conditions like ",".
    return TessText::normaliseFullWidth(strText).replace(QChar(0x3001), QLatin1Char(','));
}

QString SearchText::designationKey(const QString& strText)
{
    QString strKey;
    appendDesignationKey(strText, &strKey);
    return strKey;
}

void SearchText::appendDesignationKey(QStringView text, QString* pKey)
{
    const std::array<char16_t, 0x100>& latin1 = latin1Keys();
    const int nStart = pKey->size();
    // A character yields at most one key character, so the text's length is room enough; the
    // second resize cuts off what was dropped. "L 100X10" reserves 8 and keeps the 7 of "l100×10".
    // The text must not be a view into *pKey, whose buffer may move here.
    pKey->resize(nStart + int(text.size()));
    QChar* pOut = pKey->data() + nStart;
    int nKey = 0;
    for (const QChar c : text) {
        const char16_t code = c.unicode();
        const QChar key = code < latin1.size() ? QChar(latin1[code]) : designationKeyChar(c);
        // Null marks a dropped character, in the table as in designationKeyChar.
        if (!key.isNull())
            pOut[nKey++] = key;
    }
    pKey->resize(nStart + nKey);
}

const std::array<char16_t, 0x100>& SearchText::latin1Keys()
{
    // Filled once, on first use, from designationKeyChar. That method must therefore not read this
    // table itself, or the initialisation would re-enter.
    static const std::array<char16_t, 0x100> s_keys = [] {
        std::array<char16_t, 0x100> keys {};
        for (char16_t code = 0; code < keys.size(); ++code)
            keys[code] = designationKeyChar(QChar(code)).unicode();
        return keys;
    }();
    return s_keys;
}

QChar SearchText::designationKeyChar(QChar character)
{
    // Most characters of designations are ASCII: those without a table.
    const ushort code = character.unicode();
    // This branch must give the same keys as the switch below, which handles x, X and * again for
    // full-width forms that normalise to them.
    if (code < 0x80) {
        if (code == 'x' || code == 'X' || code == '*')
            return QChar(0x00D7);
        if (code >= 'A' && code <= 'Z')
            return QChar(ushort(code + ('a' - 'A')));
        return character.isSpace() ? QChar() : character;
    }
    // The signs first: none of them is a blank, and a sign needs no look at its case.
    const QChar c = TessText::normaliseFullWidth(character);
    switch (c.unicode()) {
    case 'x':
    case 'X':
    case '*':
    case 0x00D7: // ×
    case 0x2715: // ✕
    case 0x2716: // ✖
    case 0x2A2F: // ⨯
        return QChar(0x00D7);
    case 0x03A6: // Φ
    case 0x03C6: // φ
    case 0x03D5: // ϕ
    case 0x00D8: // Ø
    case 0x00F8: // ø
    case 0x2205: // ∅
        // The lower-case letter is its own case-folded form, so a key passed through again stays
        // unchanged.
        return QChar(0x03C6);
    case 0x2010: // hyphen
    case 0x2011:
    case 0x2012:
    case 0x2013: // en dash
    case 0x2014: // em dash
    case 0x2212: // minus sign
        return QLatin1Char('-');
    default:
        return c.isSpace() ? QChar() : c.toCaseFolded();
    }
}

bool SearchText::readNumber(const QString& strCell, double* pValue)
{
    // toDouble skips blanks around the number and reads "inf" and "nan", which no
    // cell means; the query asks this of every row, so no copy is made.
    bool bNumber = false;
    const double dValue = strCell.toDouble(&bNumber);
    // A refused cell, an empty one included, leaves *pValue untouched.
    if (!bNumber || !std::isfinite(dValue))
        return false;
    *pValue = dValue;
    return true;
}
