// Writes loading.gif, the web panel's loading animation: a ring of dots whose
// bright dot goes round, as an endlessly looping GIF.
#include <QColor>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QtMath>

#include <cstdio>

namespace {

const int kSize = 32;
const int kFrames = 8;
const int kDots = 8;
const QColor kDotColour(0x2C, 0x7E, 0xD6);

// 256 shades from white to the dot colour; the frames are drawn in gray and
// each gray level picks its shade.
QVector<QRgb> palette()
{
    QVector<QRgb> colours;
    for (int i = 0; i < 256; ++i) {
        const double t = i / 255.0;
        colours.append(qRgb(qRound(255 + (kDotColour.red() - 255) * t), qRound(255 + (kDotColour.green() - 255) * t),
            qRound(255 + (kDotColour.blue() - 255) * t)));
    }
    return colours;
}

QImage frame(int nFrame)
{
    QImage image(kSize, kSize, QImage::Format_Grayscale8);
    image.fill(Qt::black);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    for (int i = 0; i < kDots; ++i) {
        const double angle = 2 * M_PI * i / kDots - M_PI / 2;
        const int nAge = (nFrame - i + kDots) % kDots;
        const int nLevel = 255 - nAge * 26;
        painter.setBrush(QColor(nLevel, nLevel, nLevel));
        painter.drawEllipse(QPointF(kSize / 2 + 11 * qCos(angle), kSize / 2 + 11 * qSin(angle)), 3.2, 3.2);
    }
    return image;
}

void writeWord(QByteArray& out, int nValue)
{
    out.append(char(nValue & 0xFF));
    out.append(char((nValue >> 8) & 0xFF));
}

// LZW data with 9-bit codes only: a clear code before the table would need
// wider codes keeps the encoder trivial.
QByteArray lzw(const QImage& image)
{
    QByteArray bytes;
    quint32 nBuffer = 0;
    int nBits = 0;
    auto emitCode = [&](int nCode) {
        nBuffer |= quint32(nCode) << nBits;
        nBits += 9;
        while (nBits >= 8) {
            bytes.append(char(nBuffer & 0xFF));
            nBuffer >>= 8;
            nBits -= 8;
        }
    };
    const int nClear = 256;
    const int nEnd = 257;
    int nSinceClear = 0;
    emitCode(nClear);
    for (int y = 0; y < image.height(); ++y) {
        const uchar* pLine = image.constScanLine(y);
        for (int x = 0; x < image.width(); ++x) {
            if (nSinceClear == 250) {
                emitCode(nClear);
                nSinceClear = 0;
            }
            emitCode(pLine[x]);
            ++nSinceClear;
        }
    }
    emitCode(nEnd);
    if (nBits > 0)
        bytes.append(char(nBuffer & 0xFF));

    QByteArray blocks;
    blocks.append(char(8));
    for (int i = 0; i < bytes.size(); i += 255) {
        const QByteArray block = bytes.mid(i, 255);
        blocks.append(char(block.size()));
        blocks.append(block);
    }
    blocks.append(char(0));
    return blocks;
}

} // namespace

int main(int argc, char* argv[])
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: tessaly-loadinggif OUTPUT\n");
        return 2;
    }
    QByteArray out("GIF89a");
    writeWord(out, kSize);
    writeWord(out, kSize);
    out.append(char(0xF7)); // global table of 256 colours
    out.append(char(0));
    out.append(char(0));
    for (QRgb colour : palette()) {
        out.append(char(qRed(colour)));
        out.append(char(qGreen(colour)));
        out.append(char(qBlue(colour)));
    }
    out.append(QByteArray::fromHex("21FF0B4E45545343415045322E300301000000")); // loop for ever
    for (int i = 0; i < kFrames; ++i) {
        out.append(QByteArray::fromHex("21F904040A000000")); // 0.1 s a frame
        out.append(char(0x2C));
        writeWord(out, 0);
        writeWord(out, 0);
        writeWord(out, kSize);
        writeWord(out, kSize);
        out.append(char(0));
        out.append(lzw(frame(i)));
    }
    out.append(char(0x3B));

    QFile file(QString::fromLocal8Bit(argv[1]));
    if (!file.open(QIODevice::WriteOnly) || file.write(out) != out.size()) {
        std::fprintf(stderr, "tessaly-loadinggif: cannot write %s\n", argv[1]);
        return 1;
    }
    return 0;
}
