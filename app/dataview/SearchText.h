#pragma once

#include <QString>
#include <QStringView>
#include <QVector>

#include <array>

// What a text typed into the quick search asks for, read without any widget or
// table: nothing, a designation (matched tolerantly, see designationKey), or
// conditions on columns ("Wx>=800", "Ix>20000 h<=400"). A text holding one of
// < > = ≤ ≥ is read as conditions, since no designation holds them; whatever of
// it does not read as a condition makes the whole text malformed.
class SearchText
{
public:
    enum class Kind { Empty, Designation, Conditions, Malformed };
    enum class Comparison { Less, LessOrEqual, Greater, GreaterOrEqual, Equal };

    // One condition: a column name as typed, a comparison and a finite number.
    struct Condition
    {
        QString strName;
        Comparison comparison = Comparison::Equal;
        double dValue = 0;
        QString strNumber; // the number as typed

        bool holds(double dCell) const;
        // "Wx>=800": the name, the comparison in its ASCII form, the number as typed.
        QString text() const;
    };

    explicit SearchText(const QString& strTyped);

    Kind kind() const { return m_kind; }
    // The typed text, trimmed.
    const QString& text() const { return m_strText; }
    const QVector<Condition>& conditions() const { return m_conditions; }
    // The piece that does not read as a condition (Malformed only), at most 24 characters.
    const QString& malformedPart() const { return m_strMalformed; }
    // The conditions as text() each, separated by blanks.
    QString conditionsText() const;

    // The form designations are compared in: blanks dropped, full-width forms as
    // their ASCII letters, "x", "X", "*" and the other multiplication signs as "×",
    // the diameter signs (φ ϕ Ø ø ∅) as "Φ", dashes and minus signs as "-", and
    // every letter case-folded. Applying it twice changes nothing more.
    static QString designationKey(const QString& strText);
    // The same, appended to *pKey.
    static void appendDesignationKey(QStringView text, QString* pKey);
    // One character of that form; a null character for one that is dropped.
    static QChar designationKeyChar(QChar character);
    // designationKeyChar of every character below U+0100, by its code, for loops
    // over many texts: nearly every character of a designation is one of them.
    static const std::array<char16_t, 0x100>& latin1Keys();

    // TessText::normaliseFullWidth, and "、" as ",".
    static QString halfWidth(const QString& strText);

    // A catalogue cell as a number: the whole trimmed text reads as a finite number.
    static bool readNumber(const QString& strCell, double* pValue);

private:
    void readConditions();

    Kind m_kind = Kind::Empty;
    QString m_strText;
    QVector<Condition> m_conditions;
    QString m_strMalformed;
};
