// The clickable label: clicks, hover style sheets, the stored text.
#include "TestMain.h"
#include "ZClickLabel.h"

#include <QSignalSpy>

namespace {

// Delivers the event directly and synchronously, so a test does not depend on where the real mouse
// pointer is. The label's style sheet can be compared as soon as this returns.
void sendEnterLeave(QWidget* pWidget, QEvent::Type type)
{
    QEvent event(type);
    QApplication::sendEvent(pWidget, &event);
}

} // namespace

class TestClickLabel : public QObject {
    Q_OBJECT
private slots:
    void release_data();
    void release();
    void hoverSheets_data();
    void hoverSheets();
    void storedText();
};

void TestClickLabel::release_data()
{
    QTest::addColumn<int>("button");
    QTest::addColumn<QPoint>("pos");
    QTest::addColumn<bool>("clicks");
    QTest::newRow("left inside") << int(Qt::LeftButton) << QPoint(5, 5) << true;
    QTest::newRow("right inside") << int(Qt::RightButton) << QPoint(5, 5) << false;
    // The label is 40 pixels wide, so x = 50 lies 10 pixels past its right edge.
    QTest::newRow("left outside") << int(Qt::LeftButton) << QPoint(50, 5) << false;
}

void TestClickLabel::release()
{
    QFETCH(int, button);
    QFETCH(QPoint, pos);
    QFETCH(bool, clicks);

    ZClickLabel label;
    label.setFixedSize(40, 16);
    QSignalSpy clicked(&label, &ZClickLabel::clicked);
    QSignalSpy checked(&label, &ZClickLabel::checked);
    QTest::mousePress(&label, Qt::MouseButton(button), Qt::NoModifier, pos);
    // A press alone must not count; the click belongs to the release.
    QCOMPARE(clicked.count(), 0);
    QTest::mouseRelease(&label, Qt::MouseButton(button), Qt::NoModifier, pos);
    QCOMPARE(clicked.count(), clicks ? 1 : 0);
    QCOMPARE(checked.count(), clicks ? 1 : 0);
    // The argument can be read only if the signal was sent: first() on an empty spy is not
    // allowed.
    if (clicks)
        QCOMPARE(checked.first().first().toInt(), 0);
    // The hand cursor is there from the start and does not depend on the button or the position.
    QCOMPARE(label.cursor().shape(), Qt::PointingHandCursor);
}

void TestClickLabel::hoverSheets_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QColor>("hoverBackground");
    QTest::addColumn<QString>("enterSheet");
    QTest::addColumn<QString>("leaveSheet");
    // The sheets are compared as exact text. Colours appear as QColor::name() gives them, in lower
    // case, so #DCEDFC becomes #dcedfc and Qt::red becomes #ff0000. The normal sheet ends with a
    // semicolon and the hover sheets do not.
    QTest::newRow("text, hover background")
        << QStringLiteral("帮助") << QColor(QStringLiteral("#DCEDFC"))
        << QStringLiteral("ZClickLabel {color: #ff0000;background-color: #dcedfc}")
        << QStringLiteral("ZClickLabel {color: #666666;}");
    QTest::newRow("text, no hover background") << QStringLiteral("帮助") << QColor()
                                               << QStringLiteral("ZClickLabel {color: #ff0000}")
                                               << QStringLiteral("ZClickLabel {color: #666666;}");
    // Without text neither hover colour is applied, although both are set.
    QTest::newRow("no text keeps its sheet") << QString() << QColor(QStringLiteral("#DCEDFC"))
                                             << QStringLiteral("ZClickLabel {color: #666666;}")
                                             << QStringLiteral("ZClickLabel {color: #666666;}");
}

void TestClickLabel::hoverSheets()
{
    QFETCH(QString, text);
    QFETCH(QColor, hoverBackground);
    QFETCH(QString, enterSheet);
    QFETCH(QString, leaveSheet);

    ZClickLabel label;
    label.setText(text);
    label.setTextColor(QColor(QStringLiteral("#666666")));
    // Checked before the hover colours are set: the normal sheet is written by setTextColor()
    // itself, without waiting for a mouse event.
    QCOMPARE(label.styleSheet(), QStringLiteral("ZClickLabel {color: #666666;}"));
    label.setHoverTextColor(Qt::red);
    label.setHoverBackgroundColor(hoverBackground);
    QSignalSpy entered(&label, &ZClickLabel::enterLabel);
    QSignalSpy left(&label, &ZClickLabel::leaveLabel);
    sendEnterLeave(&label, QEvent::Enter);
    QCOMPARE(label.styleSheet(), enterSheet);
    sendEnterLeave(&label, QEvent::Leave);
    QCOMPARE(label.styleSheet(), leaveSheet);
    // Expected in every row, so the signals are sent even when the empty label keeps its sheet.
    QCOMPARE(entered.count(), 1);
    QCOMPARE(left.count(), 1);
}

void TestClickLabel::storedText()
{
    ZClickLabel label;
    label.setText(QStringLiteral("反馈中心"));
    QCOMPARE(label.text(), QStringLiteral("反馈中心"));
    // property() gives an invalid value for an unknown name, which would read as empty text, so
    // this fails if the property is renamed.
    QCOMPARE(label.property("Text4ZTF").toString(), QStringLiteral("反馈中心"));
    // An invalid colour names black.
    label.setTextColor(QColor());
    QCOMPARE(label.styleSheet(), QStringLiteral("ZClickLabel {color: #000000;}"));
}

TESSALY_TEST_MAIN(TestClickLabel)
#include "tst_clicklabel.moc"
