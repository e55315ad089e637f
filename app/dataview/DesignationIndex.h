#pragma once

#include <QString>
#include <QStringList>
#include <QStringView>
#include <QVector>

// Every designation of the catalogue, grouped by profile sub-type (a family),
// ready to be matched against a typed text on each keystroke.
//
// Texts are compared in SearchText::designationKey form. A designation's own
// prefix is its leading run of non-digits ("HN" of HN400×200×8×13, "Φ" of
// Φ219×8, none of 20a); the rest is its size. A family's drawing marks name
// the family before or after a size ("I", "工" and "#" for the I-beams, "D" for
// pipes, "-" for flats): a typed text carrying one of its family's marks is
// compared, without the mark, with the sizes. A typed text is compared both
// as it stands, with whole designations, and with the sizes, so that "219×8"
// finds Φ219×8 and "H400×200" finds HN400×200×8×13 where H marks the H-beams.
// A match is exact, a prefix or contained, whichever is best of the two.
class DesignationIndex
{
public:
    enum class Level { Exact, Prefix, Contains, None };

    struct Family
    {
        int nSectionId = -1;
        int nSubTypeId = -1;
        QString strName; // the sub-type's name
        QStringList marksBefore;
        QStringList marksAfter;
        QStringList designations;
    };

    struct Match
    {
        int nFamily = -1;
        int nRow = -1;
        Level level = Level::None;
    };

    // A typed text prepared for the designations of one family.
    class Matcher
    {
    public:
        Matcher(const QString& strTyped, const QStringList& marksBefore, const QStringList& marksAfter);
        bool isEmpty() const { return m_strWhole.isEmpty(); }
        Level level(QStringView designation) const;
        // The same for a designation already in key form, with its own prefix's length.
        Level levelOfKey(const QString& strKey, int nOwnPrefix) const;
        // The same for a designation already in key form.
        Level levelOfKey(QStringView key) const;
        // Where the match lies in the key (its start and length), for showing it.
        bool span(const QString& strKey, int nOwnPrefix, int* pStart, int* pLength) const;

    private:
        struct Hit
        {
            Level level = Level::None;
            int nStart = -1;
            int nLength = 0;
        };
        // nOwnPrefix < 0: worked out from the key, when the size part needs it.
        Hit hit(QStringView key, int nOwnPrefix) const;

        QString m_strWhole;
        QString m_strSize;
        bool m_bSizeIsWhole = true;
    };

    // The own prefix's length of a designation in key form.
    static int ownPrefixLength(QStringView key);

    // Families are searched in the order they were added, rows in their order.
    void addFamily(const Family& family);
    int familyCount() const { return m_families.size(); }
    const Family& family(int nFamily) const { return m_families.at(nFamily).family; }
    // -1 when no family has the sub-type.
    int familyOfSubType(int nSubTypeId) const;
    // Row nRow of family nFamily in key form, with its own prefix's length.
    const QString& key(int nFamily, int nRow) const { return m_families.at(nFamily).keys.at(nRow); }
    int ownPrefix(int nFamily, int nRow) const { return m_families.at(nFamily).ownPrefixes.at(nRow); }

    // At most nLimit matches, the exact ones first, then the prefixes, then the
    // others, each group in catalogue order. The family of nSkipSubTypeId is left out.
    QVector<Match> find(const QString& strTyped, int nLimit, int nSkipSubTypeId = -1) const;

    // The typed text prepared for the family of nSubTypeId (no marks when no family has it).
    Matcher matcher(const QString& strTyped, int nSubTypeId) const;

private:
    struct Prepared
    {
        Family family;
        QVector<QString> keys;
        QVector<int> ownPrefixes;
    };

    QVector<Prepared> m_families;
};
