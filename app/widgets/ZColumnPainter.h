#pragma once

class QPainter;
class QPixmap;

// The bars paint their background from a 1-pixel-wide picture: the whole
// picture is drawn into every column.
namespace ZColumnPainter {

// Draws column into every 1-pixel column x of 0 .. nWidth - 1, from nTop down
// over nHeight pixels (the picture's own height in logical pixels when nHeight is negative).
void drawColumns(QPainter& painter, const QPixmap& column, int nWidth, int nTop = 0, int nHeight = -1);

// The ground of the title bars: the picture "顶部条-背景.png" in every column
// and a "#BECAD9" line along the bottom row.
void drawTitleGround(QPainter& painter, int nWidth, int nHeight);

} // namespace ZColumnPainter
