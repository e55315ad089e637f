// The drag base of the title bars: the window its subclass names is the one
// that moves, whatever the bar's parents are; without a close button the whole
// width drags.
#include "TestMain.h"
#include "ZTitleBarDrag.h"

#include <QMouseEvent>

namespace {

// Lets the test choose the window to drag. The using line makes setCloseButton callable from the
// test, whatever access the base class gives it.
class Bar : public ZTitleBarDrag
{
public:
    using ZTitleBarDrag::setCloseButton;
    // Not owned. While it is null the base class gets no window from draggedWindow() and a drag
    // must move nothing.
    QWidget* pWindow = nullptr;

protected:
    QWidget* draggedWindow() const override { return pWindow; }
};

void moveBy(QWidget* pBar, const QPoint& from, const QPoint& offset)
{
    // A move has no button that caused it, hence NoButton, but the left one is held. The position
    // is in the bar's own coordinates.
    QMouseEvent move(QEvent::MouseMove, from + offset, Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(pBar, &move);
}

} // namespace

class TestTitleBarDrag : public QObject
{
    Q_OBJECT
private slots:
    void movesTheNamedWindow_data();
    void movesTheNamedWindow();
};

void TestTitleBarDrag::movesTheNamedWindow_data()
{
    QTest::addColumn<bool>("closeButton");
    QTest::addColumn<bool>("named");
    QTest::addColumn<int>("pressX");
    QTest::addColumn<QPoint>("expected");
    // The window starts at (100, 100) and the drag is (5, 3), so a move ends at (105, 103). The
    // close button covers x 184 to 199: a press at 10 is left of it, one at 195 is on it.
    QTest::newRow("named window, left of the close button") << true << true << 10 << QPoint(105, 103);
    QTest::newRow("named window, on the close button") << true << true << 195 << QPoint(100, 100);
    QTest::newRow("no close button: the last pixel drags") << false << true << 199 << QPoint(105, 103);
    QTest::newRow("no window named: nothing moves") << true << false << 10 << QPoint(100, 100);
}

void TestTitleBarDrag::movesTheNamedWindow()
{
    QFETCH(bool, closeButton);
    QFETCH(bool, named);
    QFETCH(int, pressX);
    QFETCH(QPoint, expected);
    // The order of these locals matters: the bar is destroyed before its parent and the button
    // before the bar. Otherwise a parent would delete a child that lives on the stack.
    QWidget window;
    window.setGeometry(100, 100, 300, 200);
    QWidget parent; // the bar's own parent stays where it is
    parent.move(40, 40);
    Bar bar;
    bar.setParent(&parent);
    bar.resize(200, 30);
    QWidget button(&bar);
    button.setGeometry(184, 7, 16, 16);
    if (closeButton)
        bar.setCloseButton(&button);
    if (named)
        bar.pWindow = &window;

    // Sent to the bar itself, so the child button does not take the press even at x = 195.
    QTest::mousePress(&bar, Qt::LeftButton, Qt::NoModifier, QPoint(pressX, 10));
    moveBy(&bar, QPoint(pressX, 10), QPoint(5, 3));
    QCOMPARE(window.pos(), expected);
    QCOMPARE(parent.pos(), QPoint(40, 40));
}

TESSALY_TEST_MAIN(TestTitleBarDrag)
#include "tst_titlebardrag.moc"
