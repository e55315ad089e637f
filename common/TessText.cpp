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
    for (QChar& character : strResult)
        character = normaliseFullWidth(character);
    return strResult;
}

QChar TessText::normaliseFullWidth(QChar character)
{
    const char16_t code = character.unicode();
    if (code >= kFirstFullWidth && code <= kLastFullWidth)
        return QChar(char16_t(code - kFullWidthOffset));
    if (code == kIdeographicSpace)
        return QLatin1Char(' ');
    if (code == kIdeographicFullStop)
        return QLatin1Char('.');
    return character;
}
