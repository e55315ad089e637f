// The two image-strip buttons: the frame drawn per state, the strip sizes,
// the look without a picture, the swallowed space key, the picture read when
// first painted.
#include "TestMain.h"
#include "VelSMCustomButton.h"
#include "ZCustomButton.h"

#include <QImage>
#include <QPainter>
#include <QSignalSpy>
#include <QTemporaryDir>

namespace {

// The button class a row runs on. It travels through the data columns as a QVariant, and its
// number also names the file in pictureReadWhenFirstPainted.
enum Kind { Plain, Selectable };
// What is done to the button before its centre pixel is read. Both click actions end the click
// with a Leave, so what remains is the look the click itself left behind.
enum Action { Idle, Hover, Press, Disable, ClickThenIdle, ClickThenHover };

// The index is the frame number, so a pixel read back tells which frame was drawn. writeStrip
// indexes this with its frame count, so a strip can have at most four frames unless colours are
// added here.
const QRgb kFrameColours[] = { qRgb(200, 30, 30), qRgb(30, 160, 30), qRgb(30, 30, 200), qRgb(200, 200, 30) };

// A strip of nFrames frames of 10 x 8, each filled with its own colour.
QString writeStrip(const QTemporaryDir& dir, int nFrames, int nFrameWidth = 10, int nHeight = 8)
{
    // The strip is one row of frames side by side: 3 frames of 42 give a picture 126 wide.
    QImage strip(nFrames * nFrameWidth, nHeight, QImage::Format_ARGB32);
    QPainter painter(&strip);
    for (int i = 0; i < nFrames; ++i)
        painter.fillRect(i * nFrameWidth, 0, nFrameWidth, nHeight, QColor(kFrameColours[i]));
    // The painter lets go of the image before it is saved.
    painter.end();
    // The name holds the frame count and frame width but not the height, so a later strip with the
    // same two numbers replaces the earlier file.
    const QString strPath = dir.filePath(QStringLiteral("strip%1x%2.png").arg(nFrames).arg(nFrameWidth));
    strip.save(strPath);
    return strPath;
}

// The parent owns the button. The tests still delete it at their end, so that buttons do not pile
// up from row to row; when a check fails and returns early, m_parent deletes it instead.
QPushButton* makeButton(Kind kind, QWidget* pParent)
{
    if (kind == Plain)
        return new ZCustomButton(pParent);
    return new VelSMCustomButton(pParent);
}

// QPushButton has no setImage, so the call is chosen by the button's real class. The last cast is
// used without a null check: the button must be one of the two classes makeButton creates.
void setImage(QPushButton* pButton, const QString& strPath, int nCount)
{
    if (auto* pPlain = qobject_cast<ZCustomButton*>(pButton))
        pPlain->setImage(strPath, nCount);
    else
        qobject_cast<VelSMCustomButton*>(pButton)->setImage(strPath, nCount);
}

int frameCount(QPushButton* pButton)
{
    if (auto* pPlain = qobject_cast<ZCustomButton*>(pButton))
        return pPlain->frameCount();
    return qobject_cast<VelSMCustomButton*>(pButton)->frameCount();
}

// Sends the Enter event straight to the widget, so neither the real mouse pointer nor a shown
// window is needed. sendEvent returns after the event is handled, so the new look can be read at
// once.
void enter(QWidget* pWidget)
{
    QEvent event(QEvent::Enter);
    QApplication::sendEvent(pWidget, &event);
}

void leave(QWidget* pWidget)
{
    QEvent event(QEvent::Leave);
    QApplication::sendEvent(pWidget, &event);
}

// grab() runs the widget's painting into a pixmap even while the widget is hidden, so this call is
// also what triggers a first paint. The alpha byte is forced to 0xff because qRgb() colours are
// opaque and some callers compare the whole value.
QRgb centrePixel(QWidget* pWidget)
{
    const QImage image = pWidget->grab().toImage();
    return image.pixel(image.width() / 2, image.height() / 2) | 0xff000000u;
}

} // namespace

// These must stand outside the unnamed namespace, since the macro specialises a Qt template.
// addColumn and QFETCH need both types known to the meta-type system.
Q_DECLARE_METATYPE(Kind)
Q_DECLARE_METATYPE(Action)

class TestStripButtons : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void frameForState_data();
    void frameForState();
    void setImageSizes_data();
    void setImageSizes();
    void noPictureOutline_data();
    void noPictureOutline();
    void spaceSwallowed_data();
    void spaceSwallowed();
    void hoverSignalsAndSelection();
    void pathConstructor();
    void pictureReadWhenFirstPainted_data();
    void pictureReadWhenFirstPainted();

private:
    QTemporaryDir m_dir;
    // Parent of the buttons under test and not shown by any of them. Being a widget, it requires
    // the QApplication to exist before the test object is built.
    QWidget m_parent;
};

void TestStripButtons::initTestCase()
{
    // Qt Test runs this first, and a failure here skips the other tests, which write their strips
    // into this folder.
    QVERIFY(m_dir.isValid());
}

void TestStripButtons::frameForState_data()
{
    QTest::addColumn<Kind>("kind");
    QTest::addColumn<int>("frames");
    QTest::addColumn<Action>("action");
    QTest::addColumn<int>("expectedFrame");

    for (Kind kind : { Plain, Selectable }) {
        const char* pName = kind == Plain ? "ZCustomButton" : "VelSMCustomButton";
        auto row = [&](const char* pCase, int nFrames, Action action, int nFrame) {
            QTest::addRow("%s %s", pName, pCase) << kind << nFrames << action << nFrame;
        };
        // The rows fix the frame order: 0 normal, 1 hovered, 2 pressed, 3 disabled. A shorter
        // strip falls back: pressed with two frames gives 1, disabled with fewer than four gives
        // 0, and a single frame serves as it is.
        row("1 frame hovered: whole strip", 1, Hover, 0);
        row("2 frames idle", 2, Idle, 0);
        row("2 frames hovered", 2, Hover, 1);
        row("2 frames pressed: hover frame", 2, Press, 1);
        row("2 frames disabled: normal frame", 2, Disable, 0);
        row("3 frames hovered", 3, Hover, 1);
        row("3 frames pressed", 3, Press, 2);
        row("3 frames disabled: normal frame", 3, Disable, 0);
        row("4 frames pressed", 4, Press, 2);
        row("4 frames disabled", 4, Disable, 3);
        // Hovering wins over the look a click leaves: frame 1 is expected from both classes,
        // although the selectable one would rest on frame 2.
        row("4 frames clicked and hovered", 4, ClickThenHover, 1);
    }
    // Here the two classes differ. After a click and a Leave the plain button is back on frame 0,
    // while the selectable one stays on its pressed frame: 2 of four frames, or 1 where there are
    // just two.
    QTest::newRow("ZCustomButton keeps no selected look") << Plain << 4 << ClickThenIdle << 0;
    QTest::newRow("VelSMCustomButton selected look after a click") << Selectable << 4 << ClickThenIdle << 2;
    QTest::newRow("VelSMCustomButton selected look, 2 frames") << Selectable << 2 << ClickThenIdle << 1;
    QTest::newRow("VelSMCustomButton selected but disabled") << Selectable << 4 << Disable << 3;
}

void TestStripButtons::frameForState()
{
    QFETCH(Kind, kind);
    QFETCH(int, frames);
    QFETCH(Action, action);
    QFETCH(int, expectedFrame);

    QPushButton* pButton = makeButton(kind, &m_parent);
    setImage(pButton, writeStrip(m_dir, frames), frames);
    // The button takes the size of one frame, not of the strip: four frames make a 40 x 8 picture
    // and still a 10 x 8 button.
    QCOMPARE(pButton->size(), QSize(10, 8));

    switch (action) {
    case Idle:
        break;
    case Hover:
        enter(pButton);
        break;
    case Press:
        // The button is held down, with no release, because the pressed frame has to be showing
        // when the pixel is read.
        QTest::mousePress(pButton, Qt::LeftButton);
        break;
    case Disable:
        pButton->setEnabled(false);
        break;
    case ClickThenIdle:
    case ClickThenHover:
        QTest::mouseClick(pButton, Qt::LeftButton);
        // Takes any hover away after the click, so that ClickThenIdle sees the resting look.
        // ClickThenHover then enters again to put hover on top of it.
        leave(pButton);
        if (action == ClickThenHover)
            enter(pButton);
        break;
    }
    QCOMPARE(QColor(centrePixel(pButton)), QColor(kFrameColours[expectedFrame]));
    delete pButton;
}

void TestStripButtons::setImageSizes_data()
{
    QTest::addColumn<Kind>("kind");
    QTest::addColumn<int>("stripFrames");
    QTest::addColumn<int>("frameWidth");
    QTest::addColumn<int>("givenCount");
    QTest::addColumn<int>("expectedCount");
    QTest::addColumn<QSize>("expectedSize");

    for (Kind kind : { Plain, Selectable }) {
        const char* pName = kind == Plain ? "ZCustomButton" : "VelSMCustomButton";
        QTest::addRow("%s 126x28 in 3 frames", pName) << kind << 3 << 42 << 3 << 3 << QSize(42, 28);
        // The strip really has 4 frames of 16, so it is 64 wide. Given a count of 0 the button
        // must divide by 4 to arrive at 16.
        QTest::addRow("%s count 0 means 4", pName) << kind << 4 << 16 << 0 << 4 << QSize(16, 28);
        QTest::addRow("%s 111x28 in 3 frames", pName) << kind << 3 << 37 << 3 << 3 << QSize(37, 28);
    }
}

void TestStripButtons::setImageSizes()
{
    QFETCH(Kind, kind);
    QFETCH(int, stripFrames);
    QFETCH(int, frameWidth);
    QFETCH(int, givenCount);
    QFETCH(int, expectedCount);
    QFETCH(QSize, expectedSize);

    QPushButton* pButton = makeButton(kind, &m_parent);
    setImage(pButton, writeStrip(m_dir, stripFrames, frameWidth, 28), givenCount);
    QCOMPARE(frameCount(pButton), expectedCount);
    QCOMPARE(pButton->size(), expectedSize);
    // Minimum and maximum both equal the frame size, so a layout can neither stretch nor shrink
    // the button.
    QCOMPARE(pButton->minimumSize(), expectedSize);
    QCOMPARE(pButton->maximumSize(), expectedSize);
    delete pButton;
}

void TestStripButtons::noPictureOutline_data()
{
    QTest::addColumn<Kind>("kind");
    QTest::addColumn<bool>("hadPicture");
    QTest::newRow("ZCustomButton never given a picture") << Plain << false;
    QTest::newRow("ZCustomButton picture dropped by an empty path") << Plain << true;
    QTest::newRow("VelSMCustomButton never given a picture") << Selectable << false;
    QTest::newRow("VelSMCustomButton picture dropped by an empty path") << Selectable << true;
}

void TestStripButtons::noPictureOutline()
{
    QFETCH(Kind, kind);
    QFETCH(bool, hadPicture);

    QPushButton* pButton = makeButton(kind, &m_parent);
    if (hadPicture) {
        setImage(pButton, writeStrip(m_dir, 2, 20, 12), 2);
        // An empty path takes the picture away again. The frame count must then drop to 0 although
        // 2 is passed.
        setImage(pButton, QString(), 2);
    }
    // Without a picture there is no frame to take a size from, so the test sets one. The corner
    // points below follow from it: 19 is 20 - 1 and 11 is 12 - 1.
    pButton->setFixedSize(20, 12);
    QCOMPARE(frameCount(pButton), 0);
    const QImage image = pButton->grab().toImage();
    const QColor gray(Qt::gray);
    for (const QPoint& corner : { QPoint(0, 0), QPoint(19, 0), QPoint(0, 11), QPoint(19, 11), QPoint(10, 0) })
        QCOMPARE(QColor(image.pixel(corner)), gray);
    // The middle must not show frame 0 of the strip, which would mean that the dropped picture is
    // still being painted.
    QVERIFY(QColor(image.pixel(10, 6)) != QColor(kFrameColours[0]));
    delete pButton;
}

void TestStripButtons::spaceSwallowed_data()
{
    QTest::addColumn<Kind>("kind");
    QTest::newRow("ZCustomButton") << Plain;
    QTest::newRow("VelSMCustomButton") << Selectable;
}

void TestStripButtons::spaceSwallowed()
{
    QFETCH(Kind, kind);
    QPushButton* pButton = makeButton(kind, &m_parent);
    setImage(pButton, writeStrip(m_dir, 4), 4);
    QSignalSpy clicks(pButton, &QPushButton::clicked);
    // A QPushButton normally clicks on the space key. The key is sent directly to the widget, so
    // the result does not depend on who has the focus.
    QTest::keyClick(pButton, Qt::Key_Space);
    QCOMPARE(clicks.count(), 0);
    // The mouse click proves that the spy is connected and the button enabled, so the 0 above
    // comes from the key being swallowed.
    QTest::mouseClick(pButton, Qt::LeftButton);
    QCOMPARE(clicks.count(), 1);
    QCOMPARE(pButton->focusPolicy(), Qt::NoFocus);
    QVERIFY(pButton->isFlat());
    QVERIFY(!pButton->autoDefault());
    delete pButton;
}

void TestStripButtons::hoverSignalsAndSelection()
{
    // Created on the stack with a parent: it is destroyed at the end of the test, before m_parent,
    // and takes itself off the parent's list of children.
    VelSMCustomButton button(&m_parent);
    button.setImage(writeStrip(m_dir, 4), 4);
    QSignalSpy entered(&button, &VelSMCustomButton::signalEnter);
    QSignalSpy left(&button, &VelSMCustomButton::signalLeave);
    enter(&button);
    QCOMPARE(button.cursor().shape(), Qt::PointingHandCursor);
    leave(&button);
    QCOMPARE(button.cursor().shape(), Qt::ArrowCursor);
    QCOMPARE(entered.count(), 1);
    QCOMPARE(left.count(), 1);

    // setHovered gives the hover look without the mouse; setSelected(false) clears the sticky look.
    button.setHovered(true);
    QCOMPARE(QColor(centrePixel(&button)), QColor(kFrameColours[1]));
    button.setHovered(false);
    // The mouse was taken away above and setHovered is off again, so the frame read after
    // setSelected(false) can differ from 0 only through a leftover selected look.
    QTest::mouseClick(&button, Qt::LeftButton);
    QVERIFY(button.isSelected());
    button.setSelected(false);
    QCOMPARE(QColor(centrePixel(&button)), QColor(kFrameColours[0]));

    // The plain button sends the same two signals, here without ever having been given a picture.
    ZCustomButton plain(&m_parent);
    QSignalSpy plainEntered(&plain, &ZCustomButton::signalEnter);
    QSignalSpy plainLeft(&plain, &ZCustomButton::signalLeave);
    enter(&plain);
    leave(&plain);
    QCOMPARE(plainEntered.count(), 1);
    QCOMPARE(plainLeft.count(), 1);
}

void TestStripButtons::pathConstructor()
{
    VelSMCustomButton button(writeStrip(m_dir, 3, 37, 28), 3, &m_parent);
    QCOMPARE(button.size(), QSize(37, 28));
    QCOMPARE(button.frameCount(), 3);
    // This constructor keeps the focus policy a QPushButton starts with, unlike the buttons from
    // makeButton, which spaceSwallowed expects to have NoFocus.
    QCOMPARE(button.focusPolicy(), QPushButton().focusPolicy());
    QTest::mouseClick(&button, Qt::LeftButton);
    QVERIFY(button.isSelected());

    // With an empty path the given count of 3 is not kept: no picture means 0 frames.
    VelSMCustomButton noPicture(QString(), 3, &m_parent);
    QCOMPARE(noPicture.frameCount(), 0);
}

void TestStripButtons::pictureReadWhenFirstPainted_data()
{
    QTest::addColumn<Kind>("kind");
    QTest::newRow("ZCustomButton") << Plain;
    QTest::newRow("VelSMCustomButton") << Selectable;
}

void TestStripButtons::pictureReadWhenFirstPainted()
{
    QFETCH(Kind, kind);
    // setImage takes the size; the picture painted is the file as it is at the first paint.
    const QString strPath = m_dir.filePath(QStringLiteral("late-%1.png").arg(int(kind)));
    // Two frames of 10 x 8, both in one colour, so the centre pixel tells which version of the
    // file was read, not which frame was drawn.
    QImage picture(20, 8, QImage::Format_ARGB32);
    picture.fill(QColor(kFrameColours[0]));
    QVERIFY(picture.save(strPath));
    QPushButton* pButton = makeButton(kind, &m_parent);
    setImage(pButton, strPath, 2);
    QCOMPARE(pButton->size(), QSize(10, 8));
    // The file is replaced between setImage and the first paint, with the size unchanged. Had
    // setImage kept the pixels, the old colour would be painted below.
    picture.fill(QColor(kFrameColours[1]));
    QVERIFY(picture.save(strPath));
    QCOMPARE(centrePixel(pButton), kFrameColours[1]);
    delete pButton;
}

TESSALY_TEST_MAIN(TestStripButtons)
#include "tst_stripbuttons.moc"
