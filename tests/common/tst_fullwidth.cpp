// Full-width forms as Chinese input methods type them, turned into ASCII by
// the one normaliser, and a box's validator that applies it to every way text
// comes in.
#include "InputMethod.h"
#include "TessText.h"
#include "TestMain.h"
#include "ZFullWidthValidator.h"

#include <QLineEdit>

class TestFullWidth : public QObject
{
    Q_OBJECT
private slots:
    void normalise_data();
    void normalise();
    void validatedBox_data();
    void validatedBox();
};

void TestFullWidth::normalise_data()
{
    QTest::addColumn<QString>("strText");
    QTest::addColumn<QString>("strExpected");

    // The full-width forms U+FF01 to U+FF5E lie 0xFEE0 above their ASCII twins: U+FF11 becomes
    // U+0031, the digit 1.
    QTest::newRow("digits and point") << QStringLiteral("１２．５") << QStringLiteral("12.5");
    QTest::newRow("letter X") << QStringLiteral("Ｘ") << QStringLiteral("X");
    QTest::newRow("letter x") << QStringLiteral("ｘ") << QStringLiteral("x");
    QTest::newRow("star") << QStringLiteral("２０＊３") << QStringLiteral("20*3");
    QTest::newRow("first and last of the block") << QStringLiteral("！～") << QStringLiteral("!~");
    // U+3000 and, in the next row, U+3002 lie outside that range, so the fixed offset does not
    // reach them and each needs a rule of its own.
    QTest::newRow("ideographic space") << QStringLiteral("　２５　") << QStringLiteral(" 25 ");
    QTest::newRow("ideographic full stop") << QStringLiteral("１２。５") << QStringLiteral("12.5");
    QTest::newRow("multiplication sign stays") << QStringLiteral("２０×３") << QStringLiteral("20×3");
    QTest::newRow("Chinese and Greek stay") << QStringLiteral("热轧Φ３２") << QStringLiteral("热轧Φ32");
    // U+FF71 lies just past the full-width ASCII forms, so a range test that runs too far would
    // damage it.
    QTest::newRow("half-width katakana stay") << QStringLiteral("ｱ") << QStringLiteral("ｱ");
    QTest::newRow("ASCII unchanged") << QStringLiteral("I20a 25*4") << QStringLiteral("I20a 25*4");
    QTest::newRow("empty") << QString() << QString();
}

void TestFullWidth::normalise()
{
    QFETCH(QString, strText);
    QFETCH(QString, strExpected);
    QCOMPARE(TessText::normaliseFullWidth(strText), strExpected);
}

void TestFullWidth::validatedBox_data()
{
    QTest::addColumn<QString>("strPattern");
    QTest::addColumn<QString>("strCommitted");
    QTest::addColumn<QString>("strShown");

    // At most four digits, an optional point and one last digit. 12.5 and 400 match; six digits
    // cannot, with or without a point.
    const QString strNumber = QStringLiteral("\\d{0,4}\\.?\\d");
    QTest::newRow("number: full-width digits and point")
        << strNumber << QStringLiteral("１２．５") << QStringLiteral("12.5");
    QTest::newRow("number: ideographic full stop") << strNumber << QStringLiteral("１２。５") << QStringLiteral("12.5");
    QTest::newRow("number: half and full width mixed") << strNumber << QStringLiteral("4０0") << QStringLiteral("400");
    // A refused text leaves the box empty: the commit is turned down as a whole, not cut to the
    // part that would fit.
    QTest::newRow("number: still refused when too long") << strNumber << QStringLiteral("１２３４５６") << QString();
    QTest::newRow("number: letters still refused") << strNumber << QStringLiteral("Ｘ") << QString();
    QTest::newRow("any text: star") << QString() << QStringLiteral("２０＊３") << QStringLiteral("20*3");
    QTest::newRow("any text: letters and Chinese")
        << QString() << QStringLiteral("ｉ２５钢") << QStringLiteral("i25钢");
}

void TestFullWidth::validatedBox()
{
    QFETCH(QString, strPattern);
    QFETCH(QString, strCommitted);
    QFETCH(QString, strShown);
    QLineEdit box;
    // An empty pattern picks the constructor that takes no expression, for a box that accepts any
    // text. The box owns the validator and deletes it.
    box.setValidator(strPattern.isEmpty() ? new ZFullWidthValidator(&box)
                                          : new ZFullWidthValidator(QRegularExpression(strPattern), &box));
    box.show();
    QVERIFY(QTest::qWaitForWindowExposed(&box));

    // As an input method commits it, then as pasted text.
    InputMethod::commit(&box, strCommitted);
    QCOMPARE(box.text(), strShown);
    // The cursor must end up behind the converted text, and at 0 when the text was refused.
    QCOMPARE(box.cursorPosition(), strShown.size());

    box.clear();
    // insert() replaces any selection and validates the result, the route pasted text takes. The
    // box is cleared first so that the second check cannot pass on the text of the first.
    box.insert(strCommitted);
    QCOMPARE(box.text(), strShown);
}

TESSALY_TEST_MAIN(TestFullWidth)
#include "tst_fullwidth.moc"
