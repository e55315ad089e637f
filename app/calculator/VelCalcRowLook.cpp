/*
 * Builds the layout, fonts and labels that the calculator's rows have in common, and turns unit
 * texts into markup. What it creates belongs to the row widget passed in.
 */
#include "VelCalcRowLook.h"

#include "ZTextColor.h"

#include <QFont>
#include <QHBoxLayout>
#include <QLabel>

QHBoxLayout* VelCalcRowLook::rowLayout(QWidget* pRow)
{
    // Being constructed on pRow installs it as that widget's layout, and a widget takes only one,
    // so call this once per row.
    auto* pLayout = new QHBoxLayout(pRow);
    pLayout->setContentsMargins(0, 0, 0, 0);
    pLayout->setSpacing(0);
    return pLayout;
}

void VelCalcRowLook::styleRowLabel(QLabel* pLabel, int nWidth)
{
    pLabel->setFixedSize(nWidth, 28);
    ZTextColor::set(pLabel, QColor(0x66, 0x66, 0x66));
    setPanelFont(pLabel, 11);
}

QLabel* VelCalcRowLook::makeNameLabel(QWidget* pRow)
{
    auto* pLabel = new QLabel(pRow);
    styleRowLabel(pLabel, 100);
    pLabel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return pLabel;
}

void VelCalcRowLook::setPanelFont(QWidget* pWidget, int nPointSize)
{
    QFont font(QStringLiteral("微软雅黑"), nPointSize);
    font.setWeight(QFont::Normal);
    pWidget->setFont(font);
}

// Each run of superscripts shares one tag pair: "cm⁴" gives "cm<sup>4</sup>", and "s⁻²" gives
// "s<sup>-2</sup>". Escaping comes first, so the tags added here are the only markup in the
// result.
QString VelCalcRowLook::unitRichText(const QString& strUnit)
{
    // The two strings are matched by position: the character at index n here is written as the one
    // at index n of kPlain.
    static const QString kSuperscripts = QStringLiteral("⁰¹²³⁴⁵⁶⁷⁸⁹⁻");
    static const QString kPlain = QStringLiteral("0123456789-");
    QString strRich;
    bool bRaised = false;
    for (const QChar c : strUnit.toHtmlEscaped()) {
        const int nIndex = kSuperscripts.indexOf(c);
        if ((nIndex >= 0) != bRaised) {
            strRich += bRaised ? QStringLiteral("</sup>") : QStringLiteral("<sup>");
            bRaised = !bRaised;
        }
        strRich += nIndex >= 0 ? kPlain.at(nIndex) : c;
    }
    // A unit that ends in a superscript leaves its tag open after the loop.
    if (bRaised)
        strRich += QStringLiteral("</sup>");
    return strRich;
}
