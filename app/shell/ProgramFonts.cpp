/*
 * Finds the families that Qt really uses in place of kFamily by laying out a sample character, and
 * registers them as its substitutes.
 */
#include "ProgramFonts.h"

#include <QFont>
#include <QFontInfo>
#include <QGlyphRun>
#include <QRawFont>
#include <QTextLayout>

namespace {

const QString kFamily = QStringLiteral("微软雅黑");

} // namespace

void ProgramFonts::chooseChineseFallback()
{
    const QFont font(kFamily);
    const QFontInfo info(font);
    // Substitutes that are already registered also end the work here, so a second call adds
    // nothing.
    if (info.exactMatch() || !QFont::substitutes(kFamily).isEmpty())
        return;
    QStringList families { info.family() };
    // One character the Latin stand-in lacks shows where Chinese text goes.
    QTextLayout layout(QStringLiteral("型"), font);
    // A layout has no glyph runs until a line has been created between beginLayout and endLayout.
    layout.beginLayout();
    layout.createLine();
    layout.endLayout();
    const QList<QGlyphRun> runs = layout.glyphRuns();
    for (const QGlyphRun& run : runs) {
        const QString strFamily = run.rawFont().familyName();
        if (!strFamily.isEmpty() && !families.contains(strFamily, Qt::CaseInsensitive))
            families.append(strFamily);
    }
    QFont::insertSubstitutions(kFamily, families);
}
