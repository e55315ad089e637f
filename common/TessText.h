#pragma once

#include <QString>

// Text as Chinese input methods type it.
namespace TessText {

// The text with full-width forms in their ASCII form: "１２．５" becomes "12.5",
// "Ｘ" "X", "＊" "*", the ideographic space a space and the ideographic full
// stop "。" a decimal point. Every other character, "×" among them, stays, and
// the length is kept, so a cursor position stays valid.
QString normaliseFullWidth(const QString& strText);

} // namespace TessText
