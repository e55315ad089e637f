/*
 * Replaces characters one for one in a copy of the text, by code value.
 */
#include "TessText.h"

namespace {

// The full-width forms of ASCII "!" to "~" lie at a fixed distance above them.
constexpr char16_t kFirstFullWidth = 0xFF01;
constexpr char16_t kLastFullWidth = 0xFF5E;
constexpr char16_t kFullWidthOffset = 0xFEE0;
constexpr char16_t kIdeographicSpace = 0x3000;
constexpr char16_t kIdeographicFullStop = 0x3002;

} // namespace

QString TessText::normaliseFullWidth(const QString& strText)
{
    QString strResult = strText;
    for (QChar& character : strResult) {
        const char16_t code = character.unicode();
        // Full-width "1" is 0xFF11, and less 0xFEE0 that is 0x31, the ASCII digit. The ideographic
        // space and full stop lie outside this range and need their own branches.
        if (code >= kFirstFullWidth && code <= kLastFullWidth)
            character = QChar(char16_t(code - kFullWidthOffset));
        else if (code == kIdeographicSpace)
            character = QLatin1Char(' ');
        else if (code == kIdeographicFullStop)
            character = QLatin1Char('.');
    }
    return strResult;
}
