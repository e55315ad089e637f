// The section picture with its input boxes and the weld calculation, against
// fixture databases beside a staged copy of this test program.
#include "FixtureDb.h"
#include "ModalBoxCatcher.h"
#include "TestMain.h"
#include "VelCommonIntf.h"

#include <QDir>
#include <QImage>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLineEdit>
#include <QRegularExpressionValidator>

// Drives the section picture as a user would, with clicks, keys and finished edits, and checks its
// child labels and editors, the "ready" messages and the JSON that calculate returns. init gives
// every test row a fresh Section.db, host window and picture; cleanup deletes them. Tests that
// need other tables rewrite the database and then call initSection, which is when the picture,
// boxes and formulas are read. calculate answers only once every box has a committed value, so
// most tests commit the boxes first, through commit or commitAll. Boxes are found by their
// tooltip, which carries the parameter name.
extern "C" VelCommonIntf* getVelCommonIntf();

namespace {

QString programDir()
{
    return QCoreApplication::applicationDirPath();
}

// Boxes A, B, C (in that typing order) over a picture, and formulas that show
// the values, the density p and the constants pi and l. Rules belong to the
// cases that test them.
const char* const kCatalogue = R"SQL(
INSERT INTO SECTIONTABLE VALUES (1, 0, '三块板', 1, '', 4, '/s/abc.png', NULL);
INSERT INTO WELDMARKINFO VALUES (1, 'A', '10,10', 'N');
INSERT INTO WELDMARKINFO VALUES (1, 'B', '100,50', 'Y');
INSERT INTO WELDMARKINFO VALUES (1, 'C', '10,150', '');
INSERT INTO WELDCALCINFO VALUES (1, 'A*B/C', 'p', 'pi*l');
INSERT INTO SECTIONTABLE VALUES (2, 0, '一块板', 2, '', 4, NULL, NULL);
INSERT INTO WELDMARKINFO VALUES (2, 'X', '40', 'N');
INSERT INTO SECTIONTABLE VALUES (3, 0, '无尺寸', 3, '', 4, '/s/none.png', NULL);
)SQL";

// Records the picture's messages.
class CallbackRecorder : public VelSectionCalcCallbackHandler
{
public:
    void onCalcMessage(const std::string& strMessage) override { m_messages << QString::fromStdString(strMessage); }
    // The recorder belongs to the test object and outlives each picture, so init clears this list
    // before every row.
    QStringList m_messages;
};

// QJsonObject keeps its keys sorted, so the compact text does not depend on the order of
// insertion, and a failed comparison prints both results in readable form.
QByteArray json(const QJsonArray& array)
{
    return QJsonDocument(array).toJson(QJsonDocument::Compact);
}

} // namespace

// init and cleanup run around every test function and every data row, so widgets, focus and
// database start afresh each time. Only m_pIntf and the image file written by initTestCase are
// shared by the whole run.
class TestSectionImage : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void boxes_data();
    void boxes();
    void validator_data();
    void validator();
    void keyboardWalk();
    void openBoxIsEmpty_data();
    void openBoxIsEmpty();
    void pointWithoutDecimal_data();
    void pointWithoutDecimal();
    void oneCommitPerFinish_data();
    void oneCommitPerFinish();
    void clicks();
    void readyReports();
    void commitRejects_data();
    void commitRejects();
    void calculate_data();
    void calculate();
    void formatting_data();
    void formatting();
    void formulaRows_data();
    void formulaRows();
    void failedQueries_data();
    void failedQueries();
    void endlessFormulas_data();
    void endlessFormulas();
    void inputHeldBackWhileEvaluating();
    void noVariableOutlivesItsRequest();
    void illegalBoxNames_data();
    void illegalBoxNames();
    void repeatedBoxNames();
    void rules_data();
    void rules();
    void endlessRule();
    void figuresBeyondTheThree();

private:
    // Replaces the whole database. A picture already loaded does not show the change until
    // initSection is called again.
    void writeCatalogue(const QString& strExtraSql = QString());
    QLineEdit* editor(const QString& strName) const;
    QLabel* label(const QString& strName) const;
    // Opens a box with a click and commits it as its editor does when it loses the focus.
    void commit(const QString& strName, const QString& strText);
    void commitAll();

    VelCommonIntf* m_pIntf = nullptr;
    // Owns the picture as its child and is the top-level window that has to be active for keyboard
    // focus to work.
    QWidget* m_pHost = nullptr;
    // Deleted together with m_pHost, so it is not deleted on its own.
    VelHanJieWidget* m_pPicture = nullptr;
    CallbackRecorder m_recorder;
};

void TestSectionImage::initTestCase()
{
    // Comes before anything is written: the tests overwrite Section.db and an image in the
    // program's own directory, which must therefore be a temporary one.
    QVERIFY2(QFileInfo(programDir()).absoluteFilePath().startsWith(QDir::tempPath()),
        "the test must run from its staged copy");
    m_pIntf = getVelCommonIntf();
    QVERIFY(m_pIntf);
    QVERIFY(QDir(programDir()).mkpath(QStringLiteral("s")));
    // The same size as init gives the picture widget, so image and widget coordinates agree. The
    // file name matches the IMAGE entry of section 1, which is looked up below the program
    // directory.
    QImage picture(292, 312, QImage::Format_RGB32);
    picture.fill(Qt::white);
    QVERIFY(picture.save(programDir() + QStringLiteral("/s/abc.png")));
}

void TestSectionImage::init()
{
    writeCatalogue();
    m_pHost = new QWidget;
    m_pHost->resize(400, 400);
    // The picture is created with the host as its parent, and cleanup relies on that: deleting the
    // host deletes both.
    m_pPicture = m_pIntf->createSectionImage(m_pHost);
    QVERIFY(m_pPicture);
    QCOMPARE(m_pPicture->parentWidget(), m_pHost);
    // Section 2 has no image to give the widget a size. The fixed size keeps points such as
    // 200,280 inside it for clicks outside every box.
    m_pPicture->setFixedSize(292, 312);
    m_pPicture->setCalcCallbackHandler(&m_recorder);
    m_recorder.m_messages.clear();
    m_pHost->show();
    // Focus checks succeed only in an active window, so the test waits here for the activation
    // before any typing.
    QApplication::setActiveWindow(m_pHost);
    QVERIFY(QTest::qWaitForWindowActive(m_pHost));
}

void TestSectionImage::cleanup()
{
    delete m_pHost;
    // Cleared so that no pointer to a deleted widget stays behind for the next init.
    m_pHost = nullptr;
    m_pPicture = nullptr;
}

void TestSectionImage::writeCatalogue(const QString& strExtraSql)
{
    const QString strError = FixtureDb::write(programDir() + QStringLiteral("/Section.db"),
        FixtureDb::schemaSql() + QString::fromUtf8(kCatalogue) + strExtraSql);
    QVERIFY2(strError.isEmpty(), qPrintable(strError));
}

// Returns the first editor whose tooltip is exactly the name, or null if there is none. Hidden
// editors are found too, as findChildren does not look at visibility.
QLineEdit* TestSectionImage::editor(const QString& strName) const
{
    for (QLineEdit* pEditor : m_pPicture->findChildren<QLineEdit*>()) {
        if (pEditor->toolTip() == strName)
            return pEditor;
    }
    return nullptr;
}

// The label counterpart of editor(), with the same exact match on the tooltip and null when
// nothing matches.
QLabel* TestSectionImage::label(const QString& strName) const
{
    for (QLabel* pLabel : m_pPicture->findChildren<QLabel*>()) {
        if (pLabel->toolTip() == strName)
            return pLabel;
    }
    return nullptr;
}

void TestSectionImage::commit(const QString& strName, const QString& strText)
{
    // Uses the label's place as the picture laid it out, so the helper works for any section
    // without fixed coordinates.
    QTest::mouseClick(m_pPicture, Qt::LeftButton, Qt::NoModifier, label(strName)->geometry().center());
    QVERIFY(editor(strName)->isVisible());
    // setText is not held back by the editor's validator. That is how commitRejects can offer
    // texts such as "-3" that typing would not allow.
    editor(strName)->setText(strText);
    // Emitted by hand, so the commit does not depend on focus changes or key handling. Tests about
    // those use real keys and clicks instead.
    emit editor(strName)->editingFinished();
}

void TestSectionImage::commitAll()
{
    // Chosen so that A*B/C comes out whole: 300 * 45.5 / 7 = 1950.
    commit(QStringLiteral("A"), QStringLiteral("300"));
    commit(QStringLiteral("B"), QStringLiteral("45.5"));
    commit(QStringLiteral("C"), QStringLiteral("7"));
}

void TestSectionImage::boxes_data()
{
    QTest::addColumn<int>("nSectionID");
    QTest::addColumn<QString>("strName");
    QTest::addColumn<QRect>("rect");
    QTest::addColumn<bool>("bCentred");
    QTest::addColumn<bool>("bEditing");

    // The first box is the one open after loading, so its editor is visible while its label keeps
    // the same place.
    QTest::newRow("first box: left edge at x, editing") << 1 << "A" << QRect(10, 10, 80, 25) << false << true;
    // With CENTER 'Y' the left edge lies 30 pixels left of the given x, here 100 - 30 = 70, while
    // y stays the top edge.
    QTest::newRow("centred box: 100,50 spans x 70-149, y 50-74") << 1 << "B" << QRect(70, 50, 80, 25) << true << false;
    // An empty CENTER counts as not centred, so 10 is used as the left edge unchanged.
    QTest::newRow("empty CENTER: left edge at x") << 1 << "C" << QRect(10, 150, 80, 25) << false << false;
    // POS is just '40', without a comma, and the absent y reads as 0. This is also the only box of
    // its section, hence open.
    QTest::newRow("POS without y: top edge 0") << 2 << "X" << QRect(40, 0, 80, 25) << false << true;
}

void TestSectionImage::boxes()
{
    QFETCH(int, nSectionID);
    QFETCH(QString, strName);
    QFETCH(QRect, rect);
    QFETCH(bool, bCentred);
    QFETCH(bool, bEditing);

    ModalBoxCatcher catcher;
    m_pPicture->initSection(nSectionID);
    QCOMPARE(catcher.texts(), QStringList());
    // Section 2 has no IMAGE: an empty picture.
    QCOMPARE(m_pPicture->pixmap(Qt::ReturnByValue).size(), nSectionID == 1 ? QSize(292, 312) : QSize(0, 0));

    QLabel* pLabel = label(strName);
    QLineEdit* pEditor = editor(strName);
    QVERIFY(pLabel && pEditor);
    QCOMPARE(pLabel->geometry(), rect);
    QCOMPARE(pEditor->geometry(), rect);
    // QRect::right() is the last pixel inside the rectangle, so a box 80 wide ends at left + 79.
    QCOMPARE(rect.right(), rect.left() + 79);
    QCOMPARE(pLabel->text(), strName);
    QVERIFY(pLabel->isVisible());
    QCOMPARE(pLabel->styleSheet(), QStringLiteral("QLabel{color: rgb(0,255,0)}"));
    QCOMPARE(pLabel->font().pixelSize(), 22);
    QCOMPARE(pEditor->font().pixelSize(), 22);
    QCOMPARE(pEditor->focusPolicy(), Qt::ClickFocus);
    QCOMPARE(pEditor->contextMenuPolicy(), Qt::NoContextMenu);
    QCOMPARE(pEditor->styleSheet(), QStringLiteral("border:1px solid rgb(74,78,87);"));
    // Compared as a whole, so a centred box must be centred both ways and the others must differ
    // in at least one.
    const Qt::Alignment centred = Qt::AlignCenter;
    QCOMPARE(pLabel->alignment() == centred, bCentred);
    QCOMPARE(pEditor->alignment() == centred, bCentred);

    // The first box is open and empty, its name the placeholder text.
    QCOMPARE(pEditor->placeholderText(), strName);
    QCOMPARE(pEditor->isVisible(), bEditing);
    if (bEditing) {
        // Focus may arrive only with later events, so this retries instead of checking once.
        QTRY_VERIFY(pEditor->hasFocus());
        QCOMPARE(pEditor->text(), QString());
    }
    // Right after loading nothing is committed: no result whatever the density.
    QCOMPARE(json(m_pPicture->calculate(QStringLiteral("7850"))), json(QJsonArray()));
}

// In each pair the first text is typed key by key and the second is what the editor should hold
// afterwards. A refused key is dropped and leaves the text before it unchanged.
void TestSectionImage::validator_data()
{
    QTest::addColumn<QString>("strTyped");
    QTest::addColumn<QString>("strShown");
    QTest::newRow("five digits") << "12345"
                                 << "12345";
    QTest::newRow("a sixth digit is refused") << "123456"
                                              << "12345";
    QTest::newRow("four digits, point, one digit") << "1234.5"
                                                   << "1234.5";
    QTest::newRow("a second decimal is refused") << "12.34"
                                                 << "12.3";
    QTest::newRow("no sign") << "5-"
                             << "5";
    QTest::newRow("no letters") << "7a"
                                << "7";
}

void TestSectionImage::validator()
{
    QFETCH(QString, strTyped);
    QFETCH(QString, strShown);
    m_pPicture->initSection(1);
    QLineEdit* pEditor = editor(QStringLiteral("A"));
    QTRY_VERIFY(pEditor->hasFocus());
    // Real key events, because only typing passes through the validator; setText would accept
    // anything.
    QTest::keyClicks(pEditor, strTyped);
    QCOMPARE(pEditor->text(), strShown);
}

void TestSectionImage::keyboardWalk()
{
    m_pPicture->initSection(1);
    QLineEdit* pA = editor(QStringLiteral("A"));
    QLineEdit* pB = editor(QStringLiteral("B"));
    QLineEdit* pC = editor(QStringLiteral("C"));
    QTRY_VERIFY(pA->hasFocus());

    QTest::keyClicks(pA, QStringLiteral("300"));
    QTest::keyClick(pA, Qt::Key_Return);
    // The label shows the committed value in place of the name, which is how the tests recognise a
    // commit.
    QCOMPARE(label(QStringLiteral("A"))->text(), QStringLiteral("300"));
    QVERIFY(!pA->isVisible());
    QVERIFY(pB->isVisible());
    QVERIFY(pB->hasFocus());
    QCOMPARE(pB->text(), QString());

    // Tab moves on like Return.
    QTest::keyClicks(pB, QStringLiteral("45.5"));
    QTest::keyClick(pB, Qt::Key_Tab);
    QCOMPARE(label(QStringLiteral("B"))->text(), QStringLiteral("45.5"));
    QVERIFY(!pB->isVisible());
    QVERIFY(pC->hasFocus());
    // Two of three boxes are committed, so nothing may be reported yet.
    QCOMPARE(m_recorder.m_messages, QStringList());

    // Return in the last box opens the first again with its value selected, and
    // commits the box once: one "ready".
    QTest::keyClicks(pC, QStringLiteral("7"));
    QTest::keyClick(pC, Qt::Key_Return);
    QCOMPARE(label(QStringLiteral("C"))->text(), QStringLiteral("7"));
    QVERIFY(pA->hasFocus());
    // A reopened box has its old value selected, so the next key typed replaces it.
    QCOMPARE(pA->selectedText(), QStringLiteral("300"));
    QCOMPARE(m_recorder.m_messages, QStringList { QStringLiteral("ready") });
    QCOMPARE(m_pPicture->calculate(QStringLiteral("7850")).size(), 1);
}

void TestSectionImage::openBoxIsEmpty_data()
{
    QTest::addColumn<QString>("strWay");
    QTest::addColumn<QString>("strBox");
    QTest::newRow("first box, as loaded") << "loaded"
                                          << "A";
    QTest::newRow("first box, clicked into its open editor") << "click editor"
                                                             << "A";
    QTest::newRow("Return in the box before") << "Return"
                                              << "B";
    QTest::newRow("Tab in the box before") << "Tab"
                                           << "B";
    QTest::newRow("a click on its label") << "click label"
                                          << "C";
}

// However a box without a value is entered, it is empty with its name as the
// placeholder text, and what the user types is the value.
void TestSectionImage::openBoxIsEmpty()
{
    QFETCH(QString, strWay);
    QFETCH(QString, strBox);
    m_pPicture->initSection(1);
    QLineEdit* pA = editor(QStringLiteral("A"));
    QTRY_VERIFY(pA->hasFocus());
    if (strWay == QLatin1String("click editor")) {
        // The point is in the editor's own coordinates: near the right end of its 80 by 25 pixels,
        // away from the start of the text.
        QTest::mouseClick(pA, Qt::LeftButton, Qt::NoModifier, QPoint(70, 12));
    } else if (strWay == QLatin1String("Return") || strWay == QLatin1String("Tab")) {
        // A needs a valid value first, because an empty box does not move on with Return or Tab.
        QTest::keyClicks(pA, QStringLiteral("300"));
        QTest::keyClick(pA, strWay == QLatin1String("Tab") ? Qt::Key_Tab : Qt::Key_Return);
    } else if (strWay == QLatin1String("click label")) {
        QTest::mouseClick(m_pPicture, Qt::LeftButton, Qt::NoModifier, label(strBox)->geometry().center());
    }
    QLineEdit* pBox = editor(strBox);
    QVERIFY(pBox->isVisible());
    QTRY_VERIFY(pBox->hasFocus());
    QCOMPARE(pBox->text(), QString());
    QCOMPARE(pBox->placeholderText(), strBox);
    // The placeholder is seen, also in a centred box with the cursor in its middle.
    auto drawnBesideCursor = [pBox] {
        // Draws the editor into an image and counts its dark pixels, skipping the frame, whose
        // colour is dark itself, and a strip around the text cursor. What remains can only be
        // text.
        const QImage image = pBox->grab().toImage();
        const int nCursorX = pBox->inputMethodQuery(Qt::ImCursorRectangle).toRect().center().x();
        int nDrawn = 0;
        for (int x = 2; x < image.width() - 2; ++x) {
            // The comparison gives 0 or 1, so the sum is the number of pixels darker than grey 200
            // that lie more than two columns from the cursor.
            for (int y = 3; y < image.height() - 3; ++y)
                nDrawn += qAbs(x - nCursorX) > 2 && qGray(image.pixel(x, y)) < 200;
        }
        return nDrawn;
    };
    // Together with the check after the placeholder is removed this proves the source of the
    // pixels: some with the name set, none without it.
    QVERIFY2(drawnBesideCursor() > 0, qPrintable(strBox));
    pBox->setPlaceholderText(QString());
    QCOMPARE(drawnBesideCursor(), 0);
    // Nothing is cleared beforehand. Had the name been real text in the box, the result would not
    // be plain "400".
    QTest::keyClicks(pBox, QStringLiteral("400"));
    QCOMPARE(pBox->text(), QStringLiteral("400"));
    QTest::keyClick(pBox, Qt::Key_Return);
    QCOMPARE(label(strBox)->text(), QStringLiteral("400"));
}

void TestSectionImage::pointWithoutDecimal_data()
{
    // strCommitted is the text of A's label afterwards. In the two rows that do not move on it is
    // "A", the name, since no value was taken.
    QTest::addColumn<QString>("strTyped");
    QTest::addColumn<int>("nKey");
    QTest::addColumn<QString>("strCommitted");
    QTest::addColumn<bool>("bMovesOn");
    // "12." is still incomplete as a decimal number, yet it is accepted: the dangling point is
    // dropped and 12 is committed.
    QTest::newRow("12. and Tab: 12, on to the next box") << "12." << int(Qt::Key_Tab) << "12" << true;
    QTest::newRow("12. and Return: 12, on to the next box") << "12." << int(Qt::Key_Return) << "12" << true;
    QTest::newRow("1234. and Return: 1234") << "1234." << int(Qt::Key_Return) << "1234" << true;
    QTest::newRow("12.5 and Tab: 12.5") << "12.5" << int(Qt::Key_Tab) << "12.5" << true;
    QTest::newRow("empty box and Tab: stays, no commit") << "" << int(Qt::Key_Tab) << "A" << false;
    // Dropping the point leaves nothing, so this ends like the empty box.
    QTest::newRow("a point alone and Return: stays, no commit") << "." << int(Qt::Key_Return) << "A" << false;
}

void TestSectionImage::pointWithoutDecimal()
{
    QFETCH(QString, strTyped);
    QFETCH(int, nKey);
    QFETCH(QString, strCommitted);
    QFETCH(bool, bMovesOn);
    m_pPicture->initSection(1);
    QLineEdit* pA = editor(QStringLiteral("A"));
    QTRY_VERIFY(pA->hasFocus());
    QTest::keyClicks(pA, strTyped);
    QTest::keyClick(pA, Qt::Key(nKey));
    QCOMPARE(label(QStringLiteral("A"))->text(), strCommitted);
    QCOMPARE(pA->isVisible(), !bMovesOn);
    QCOMPARE(editor(QStringLiteral("B"))->hasFocus(), bMovesOn);
    // With B and C at 1 the formula A*B/C gives A itself, so the area shows the value that was
    // stored for A.
    commit(QStringLiteral("B"), QStringLiteral("1"));
    commit(QStringLiteral("C"), QStringLiteral("1"));
    // The committed value is the one calculated with: A * B / C.
    const QJsonArray result = m_pPicture->calculate(QStringLiteral("7850"));
    // Where A was refused, one box has no value and the result is an empty array although B and C
    // are committed.
    QCOMPARE(result.size(), bMovesOn ? 1 : 0);
    if (bMovesOn)
        QCOMPARE(result.first().toObject().value(QStringLiteral("area")).toString(), strCommitted);
}

// The rows cover the ways to leave the last box, for an item of three boxes and for one whose only
// box is first and last at once.
void TestSectionImage::oneCommitPerFinish_data()
{
    QTest::addColumn<int>("nSectionID");
    QTest::addColumn<QString>("strFinish");
    QTest::newRow("last of three boxes, Return") << 1 << "Return";
    QTest::newRow("last of three boxes, Tab") << 1 << "Tab";
    QTest::newRow("last of three boxes, click outside") << 1 << "click";
    QTest::newRow("last of three boxes, Return after 12.") << 1 << "Return 12.";
    QTest::newRow("the one box, Return") << 2 << "Return";
    QTest::newRow("the one box, Tab") << 2 << "Tab";
    QTest::newRow("the one box, click outside") << 2 << "click";
}

// Finishing the box that completes the item commits it once: one "ready", so
// one calculation.
void TestSectionImage::oneCommitPerFinish()
{
    QFETCH(int, nSectionID);
    QFETCH(QString, strFinish);
    m_pPicture->initSection(nSectionID);
    QString strLast = QStringLiteral("X");
    if (nSectionID == 1) {
        commit(QStringLiteral("A"), QStringLiteral("300"));
        commit(QStringLiteral("B"), QStringLiteral("45.5"));
        strLast = QStringLiteral("C");
        // Opened by a click but not finished with commit(), because the way it is finished is the
        // subject of this test.
        QTest::mouseClick(m_pPicture, Qt::LeftButton, Qt::NoModifier, label(strLast)->geometry().center());
    }
    QLineEdit* pLast = editor(strLast);
    QTRY_VERIFY(pLast->hasFocus());
    // Makes sure that a message seen later comes from the finish itself.
    QCOMPARE(m_recorder.m_messages, QStringList());
    // "12." has to be tidied to "12" on the way, and that change must not cause a second commit.
    QTest::keyClicks(pLast, strFinish.endsWith(QLatin1String("12.")) ? QStringLiteral("12.") : QStringLiteral("7"));
    // QLineEdit emits editingFinished on Return and also when it loses focus, and closing the
    // editor takes its focus away. One finish can therefore signal twice, and only one "ready" may
    // result.
    if (strFinish.startsWith(QLatin1String("Return")))
        QTest::keyClick(pLast, Qt::Key_Return);
    else if (strFinish == QLatin1String("Tab"))
        QTest::keyClick(pLast, Qt::Key_Tab);
    else
        QTest::mouseClick(m_pPicture, Qt::LeftButton, Qt::NoModifier, QPoint(200, 280));
    QCOMPARE(m_recorder.m_messages, QStringList { QStringLiteral("ready") });
    // Holds for section 2 as well: its last box is also its first, and finishing it does not open
    // it again.
    QVERIFY(!pLast->isVisible());
}

void TestSectionImage::clicks()
{
    m_pPicture->initSection(1);
    QTRY_VERIFY(editor(QStringLiteral("A"))->hasFocus());

    // A click on B's label (edges included) opens B; A loses the focus and, empty, is not committed.
    QTest::mouseClick(m_pPicture, Qt::LeftButton, Qt::NoModifier, QPoint(149, 74));
    // The click at 149,74 hits the last pixel of B's box, which spans x 70-149 and y 50-74.
    QLineEdit* pB = editor(QStringLiteral("B"));
    QVERIFY(pB->isVisible());
    QVERIFY(pB->hasFocus());
    QCOMPARE(pB->text(), QString());
    QVERIFY(!editor(QStringLiteral("A"))->isVisible());
    // The label still shows the name, so leaving an empty box stores nothing.
    QCOMPARE(label(QStringLiteral("A"))->text(), QStringLiteral("A"));

    // A click outside every box commits the focused box.
    QTest::keyClicks(pB, QStringLiteral("12."));
    QTest::mouseClick(m_pPicture, Qt::LeftButton, Qt::NoModifier, QPoint(200, 280));
    QCOMPARE(label(QStringLiteral("B"))->text(), QStringLiteral("12"));
    // After a click outside no box is open at all, unlike after Return, which moves on to the next
    // one.
    for (QLineEdit* pEditor : m_pPicture->findChildren<QLineEdit*>())
        QVERIFY2(!pEditor->isVisible(), qPrintable(pEditor->toolTip()));

    // Reopening a committed box shows its value.
    QTest::mouseClick(m_pPicture, Qt::LeftButton, Qt::NoModifier, QPoint(100, 60));
    QCOMPARE(pB->selectedText(), QStringLiteral("12"));
}

void TestSectionImage::readyReports()
{
    m_pPicture->initSection(1);
    commit(QStringLiteral("A"), QStringLiteral("300"));
    commit(QStringLiteral("B"), QStringLiteral("45.5"));
    QCOMPARE(m_recorder.m_messages.size(), 0);
    commit(QStringLiteral("C"), QStringLiteral("7"));
    QCOMPARE(m_recorder.m_messages, QStringList { QStringLiteral("ready") });
    // All three boxes already have values, so changing one completes the item again and is
    // reported once more.
    commit(QStringLiteral("A"), QStringLiteral("310"));
    QCOMPARE(m_recorder.m_messages.size(), 2);
    // A rejected commit reports nothing.
    commit(QStringLiteral("A"), QStringLiteral("0"));
    QCOMPARE(m_recorder.m_messages.size(), 2);

    // A new section is not ready until all its boxes are committed again; the handler stays.
    m_pPicture->initSection(1);
    // Loading a section drops the committed values but not the handler, so the caller sets it only
    // once.
    QCOMPARE(m_pPicture->calcCallbackHandler(), &m_recorder);
    QCOMPARE(m_pPicture->calculate(QStringLiteral("7850")).size(), 0);
    commit(QStringLiteral("A"), QStringLiteral("300"));
    // One of three boxes is committed after the reload. Values from before it do not count towards
    // "ready".
    QCOMPARE(m_recorder.m_messages.size(), 2);

    // Without a handler a full commit reports to no one.
    m_pPicture->setCalcCallbackHandler(nullptr);
    // Null is allowed as a handler and switches the reports off.
    QCOMPARE(m_pPicture->calcCallbackHandler(), nullptr);
    commit(QStringLiteral("B"), QStringLiteral("1"));
    commit(QStringLiteral("C"), QStringLiteral("1"));
    QCOMPARE(m_recorder.m_messages.size(), 2);
    // The calculation itself does not depend on a handler.
    QCOMPARE(m_pPicture->calculate(QStringLiteral("7850")).size(), 1);
}

void TestSectionImage::commitRejects_data()
{
    // Accepted values lie above 0 and below a million. Anything else, including text that is no
    // number, is refused.
    QTest::addColumn<QString>("strText");
    QTest::newRow("zero") << "0";
    QTest::newRow("negative") << "-3";
    QTest::newRow("a million") << "1000000";
    QTest::newRow("no number") << "abc";
    QTest::newRow("empty") << "";
}

void TestSectionImage::commitRejects()
{
    QFETCH(QString, strText);
    m_pPicture->initSection(1);
    // A valid value goes in first, so the test can show that a refused one does not replace it.
    commit(QStringLiteral("B"), QStringLiteral("45.5"));
    commit(QStringLiteral("B"), strText);
    // The refused text is cleared from the editor, and the box closes without another message or
    // retry.
    QCOMPARE(editor(QStringLiteral("B"))->text(), QString());
    QVERIFY(!editor(QStringLiteral("B"))->isVisible());
    QCOMPARE(label(QStringLiteral("B"))->text(), QStringLiteral("45.5"));
    commit(QStringLiteral("A"), QStringLiteral("300"));
    commit(QStringLiteral("C"), QStringLiteral("7"));
    // The kept value takes part in the calculation.
    QCOMPARE(m_pPicture->calculate(QStringLiteral("7850")).first().toObject().value(QStringLiteral("area")).toString(),
        QStringLiteral("1950"));
}

void TestSectionImage::calculate_data()
{
    QTest::addColumn<QString>("strDensity");
    QTest::addColumn<QString>("strP");

    // p is the density divided by 1000: 7850 gives 7.85.
    QTest::newRow("steel: p 7.85") << "7850"
                                   << "7.85";
    QTest::newRow("2700: p 2.7") << "2700"
                                 << "2.7";
    // 1234567 / 1000 is 1234.567, which six significant digits turn into 1234.57. Three decimals,
    // as used for the figures, would have kept the 7.
    QTest::newRow("1234567: p with 6 significant digits") << "1234567"
                                                          << "1234.57";
    // A null strP marks the rows that expect an empty array. The density must be a whole number
    // above 0, so the decimal point alone rules this one out.
    QTest::newRow("decimal point: no result") << "7850.5" << QString();
    QTest::newRow("letters: no result") << "78x0" << QString();
    QTest::newRow("zero: no result") << "0" << QString();
    QTest::newRow("negative: no result") << "-7850" << QString();
    QTest::newRow("empty: no result") << "" << QString();
}

void TestSectionImage::calculate()
{
    QFETCH(QString, strDensity);
    QFETCH(QString, strP);
    m_pPicture->initSection(1);
    commitAll();
    const QJsonArray result = m_pPicture->calculate(strDensity);
    // Asks for null, not empty, because null is the marker used in the data rows.
    if (strP.isNull()) {
        QCOMPARE(json(result), json(QJsonArray()));
        return;
    }
    // 300 * 45.5 / 7 and pi * 1000 with pi written as 3.14159.
    const QJsonObject expected { { QStringLiteral("area"), QStringLiteral("1950") },
        { QStringLiteral("weightPerM"), strP }, { QStringLiteral("areaPerM"), QStringLiteral("3141.59") } };
    // The surface figure depends on the short pi: 3.14159 * 1000 is 3141.59, while a more exact pi
    // would give 3141.593.
    QCOMPARE(json(result), json(QJsonArray { expected }));
}

void TestSectionImage::formatting_data()
{
    QTest::addColumn<QString>("strFormula");
    QTest::addColumn<QString>("strShown");
    QTest::newRow("12.5") << "12.5"
                          << "12.5";
    QTest::newRow("3") << "3"
                       << "3";
    // Zeros are cut only behind a decimal point. Cutting them from the whole text would turn 100
    // into 1.
    QTest::newRow("100 keeps its zeros") << "100"
                                         << "100";
    // Three decimals, rounded: 12.34567 becomes 12.346.
    QTest::newRow("12.34567 to 3 decimals") << "12.34567"
                                            << "12.346";
    // The value is above 0 and is therefore shown, and only its rounded text is "0". A true 0, in
    // the next row, is shown as empty.
    QTest::newRow("0.0004 rounds to 0") << "0.0004"
                                        << "0";
    QTest::newRow("0 is empty") << "0"
                                << "";
    // X is 2 in this test, so the formula gives -3.
    QTest::newRow("negative is empty") << "X - 5"
                                       << "";
    QTest::newRow("not a number is empty") << "0/0"
                                           << "";
    QTest::newRow("script exception is empty") << "nosuch * 2"
                                               << "";
    QTest::newRow("the parameter's value") << "X"
                                           << "2";
    QTest::newRow("infinity is empty") << "1/0"
                                       << "";
    // Written out in full this would be a number of 301 digits. The rows after it place the limit:
    // 1e15 is empty, and the whole number just below it is still shown.
    QTest::newRow("1e300 is empty, not 301 digits") << "1e300"
                                                    << "";
    QTest::newRow("1e15 is empty") << "1e15"
                                   << "";
    QTest::newRow("just below 1e15") << "999999999999999"
                                     << "999999999999999";
    // The object becomes a number through its own function: 2 * 3 = 6. That conversion runs script
    // code, so it falls under the same time budget as the formula.
    QTest::newRow("an object's valueOf runs inside the script") << "({ valueOf: function () { return X * 3; } })"
                                                                << "6";
    QTest::newRow("a text is made a number inside the script") << "\"12.5\""
                                                               << "12.5";
    // Anything placed behind the formula on the same line would become part of the comment, so the
    // formula's text has to be followed by a line break.
    QTest::newRow("a trailing comment") << "X * 4 // mm"
                                        << "8";
}

void TestSectionImage::formatting()
{
    QFETCH(QString, strFormula);
    QFETCH(QString, strShown);
    // The formula goes between single quotes of an SQL text, so the data rows write their script
    // texts with double quotes.
    writeCatalogue(QStringLiteral("INSERT INTO WELDCALCINFO VALUES (2, '%1', '', '');").arg(strFormula));
    ModalBoxCatcher catcher;
    m_pPicture->initSection(2);
    commit(QStringLiteral("X"), QStringLiteral("2"));
    const QJsonArray result = m_pPicture->calculate(QStringLiteral("7850"));
    // The weight and surface formulas are empty and leave out their keys. A formula that fails or
    // gives no usable number keeps its key with an empty text.
    QCOMPARE(json(result), json(QJsonArray { QJsonObject { { QStringLiteral("area"), strShown } } }));
    QCOMPARE(catcher.texts(), QStringList());
}

void TestSectionImage::formulaRows_data()
{
    QTest::addColumn<QString>("strSql");
    QTest::addColumn<QJsonObject>("expected");
    QTest::addColumn<QStringList>("messages");
    // 2 * 7.85 = 15.7. The empty third formula gives no areaPerM key at all.
    QTest::newRow("empty surface formula: area and weight only")
        << "INSERT INTO WELDCALCINFO VALUES (2, 'X', 'X*p', '');"
        << QJsonObject { { QStringLiteral("area"), QStringLiteral("2") },
               { QStringLiteral("weightPerM"), QStringLiteral("15.7") } }
        << QStringList();
    // One empty object means that the calculation ran and had nothing to show. It differs from the
    // empty array, which stands for no result.
    QTest::newRow("no formulas row: one empty object, no message") << "" << QJsonObject() << QStringList();
    // The second row replaces the first as a whole: its empty weight and NULL surface do not fall
    // back to the 1 of the first row.
    QTest::newRow("two rows: the second wins")
        << "INSERT INTO WELDCALCINFO VALUES (2, '1', '1', '1'); INSERT INTO WELDCALCINFO VALUES (2, '2', '', NULL);"
        << QJsonObject { { QStringLiteral("area"), QStringLiteral("2") } } << QStringList();
    QTest::newRow("failed formulas query: one empty object")
        << "DROP TABLE WELDCALCINFO;" << QJsonObject() << QStringList { QStringLiteral("get weldcalcinfo error") };
}

void TestSectionImage::formulaRows()
{
    QFETCH(QString, strSql);
    QFETCH(QJsonObject, expected);
    QFETCH(QStringList, messages);
    // init has already written a database, so this one replaces it before the section is loaded.
    writeCatalogue(strSql);
    // The formulas are read with the section.
    ModalBoxCatcher catcher;
    m_pPicture->initSection(2);
    QCOMPARE(catcher.texts(), messages);
    commit(QStringLiteral("X"), QStringLiteral("2"));
    QCOMPARE(json(m_pPicture->calculate(QStringLiteral("7850"))), json(QJsonArray { expected }));
    // The same list as after loading: calculate adds no box of its own, even where the formulas
    // could not be read.
    QCOMPARE(catcher.texts(), messages);
}

void TestSectionImage::failedQueries_data()
{
    QTest::addColumn<QString>("strSql");
    QTest::addColumn<int>("nSectionID");
    QTest::addColumn<QStringList>("initMessages");
    QTest::addColumn<int>("nBoxes");
    QTest::addColumn<bool>("bPicture");

    // Picture and boxes are loaded independently: without the picture path the three boxes still
    // appear.
    QTest::newRow("no picture table") << "DROP TABLE SECTIONTABLE;" << 1
                                      << QStringList { QStringLiteral("get imagepath error") } << 3 << false;
    // The reverse case: the picture is there and the boxes are not.
    QTest::newRow("no weld marks table") << "DROP TABLE WELDMARKINFO;" << 1
                                         << QStringList { QStringLiteral("load weldmarksInfo error") } << 0 << true;
    // The image file named for section 3 is never created. A file that is absent leaves the
    // picture empty without a message.
    QTest::newRow("a section without boxes, picture missing") << "" << 3 << QStringList() << 0 << false;
}

void TestSectionImage::failedQueries()
{
    QFETCH(QString, strSql);
    QFETCH(int, nSectionID);
    QFETCH(QStringList, initMessages);
    QFETCH(int, nBoxes);
    QFETCH(bool, bPicture);
    writeCatalogue(strSql);
    ModalBoxCatcher catcher;
    m_pPicture->initSection(nSectionID);
    QCOMPARE(catcher.texts(), initMessages);
    QCOMPARE(m_pPicture->findChildren<QLineEdit*>().size(), nBoxes);
    QCOMPARE(!m_pPicture->pixmap(Qt::ReturnByValue).isNull(), bPicture);
}

// These scripts stand in the surface formula, behind two ordinary ones, so the test also shows
// that figures already worked out are not returned.
void TestSectionImage::endlessFormulas_data()
{
    QTest::addColumn<QString>("strFormula");
    QTest::newRow("for(;;){}") << "(function () { for (;;) {} })()";
    // The loop starts only when the object is turned into a number, so that conversion has to be
    // stopped as well.
    QTest::newRow("a looping valueOf") << "({ valueOf: function () { while (true) {} } })";
    // Grows memory while it loops, so the stop has to come before the array becomes too large.
    QTest::newRow("a growing array") << "(function () { var a = []; for (;;) a.push(new Array(1000)); })()";
    // Closes a bracket early and opens another at the end. If the formula were merely set in
    // brackets, the loop between them would run as a statement of its own.
    QTest::newRow("statements around the formula") << "1); while (1) {}; (1";
}

// A formula that never ends is stopped within its budget: no result at all,
// and the next request is answered as usual.
void TestSectionImage::endlessFormulas()
{
    QFETCH(QString, strFormula);
    writeCatalogue(QStringLiteral("INSERT INTO WELDCALCINFO VALUES (2, 'X', 'X * 2', '%1');").arg(strFormula));
    m_pPicture->initSection(2);
    commit(QStringLiteral("X"), QStringLiteral("2"));
    QCOMPARE(json(m_pPicture->calculate(QStringLiteral("7850"))), json(QJsonArray()));

    // The same picture object is used again, which shows that a stopped script leaves the engine
    // usable.
    writeCatalogue(QStringLiteral("INSERT INTO WELDCALCINFO VALUES (2, 'X', 'X * 2', '');"));
    m_pPicture->initSection(2);
    commit(QStringLiteral("X"), QStringLiteral("2"));
    const QJsonObject expected { { QStringLiteral("area"), QStringLiteral("2") },
        { QStringLiteral("weightPerM"), QStringLiteral("4") } };
    QCOMPARE(json(m_pPicture->calculate(QStringLiteral("7850"))), json(QJsonArray { expected }));
}

// The engine lets the event loop run while it evaluates; what the user typed
// meanwhile waits for the evaluation's end instead of acting in its middle.
void TestSectionImage::inputHeldBackWhileEvaluating()
{
    writeCatalogue(
        QStringLiteral("INSERT INTO WELDCALCINFO VALUES (2, 'X', '', 'X + (function () { for (;;) {} })()');"));
    m_pPicture->initSection(2);
    commit(QStringLiteral("X"), QStringLiteral("2"));
    // A second input in the same window, as a user would have beside the picture. The host owns it
    // and deletes it in cleanup.
    auto* pDensity = new QLineEdit(m_pHost);
    int nDuring = 0;
    bool bEvaluating = true;
    // Adds 1 for an edit that arrives while calculate is running and 0 afterwards.
    connect(pDensity, &QLineEdit::textEdited, pDensity, [&] { nDuring += bEvaluating; });
    // Posted, not sent: the keys already wait in the queue when the evaluation starts, so the
    // event loop would deliver them during it if nothing held them back. Qt deletes posted events
    // itself.
    QCoreApplication::postEvent(
        pDensity, new QKeyEvent(QEvent::KeyPress, Qt::Key_7, Qt::NoModifier, QStringLiteral("7")));
    QCoreApplication::postEvent(
        pDensity, new QKeyEvent(QEvent::KeyPress, Qt::Key_8, Qt::NoModifier, QStringLiteral("8")));
    QCOMPARE(json(m_pPicture->calculate(QStringLiteral("7850"))), json(QJsonArray()));
    bEvaluating = false;
    // calculate has returned and the events are still waiting, because no event loop has run
    // since.
    QCOMPARE(pDensity->text(), QString());
    // Now the loop runs and both keys arrive, none lost and in the order typed.
    QTRY_COMPARE(pDensity->text(), QStringLiteral("78"));
    QCOMPARE(nDuring, 0);
}

// One engine serves every request, each in a context of its own: the boxes of
// the last section are no variables of this one.
void TestSectionImage::noVariableOutlivesItsRequest()
{
    m_pPicture->initSection(1);
    // Gives A, B and C values in section 1, and the calculation after it puts them to use as
    // script variables.
    commitAll();
    QCOMPARE(m_pPicture->calculate(QStringLiteral("7850")).size(), 1);
    // typeof on an unknown name gives "undefined" without raising an exception. The area is
    // therefore 1 if A is gone and 2 if it is still defined.
    writeCatalogue(QStringLiteral("INSERT INTO WELDCALCINFO VALUES (2, 'typeof A == \"undefined\" ? 1 : 2', '', '');"));
    m_pPicture->initSection(2);
    commit(QStringLiteral("X"), QStringLiteral("2"));
    QCOMPARE(json(m_pPicture->calculate(QStringLiteral("7850"))),
        json(QJsonArray { QJsonObject { { QStringLiteral("area"), QStringLiteral("1") } } }));
}

void TestSectionImage::illegalBoxNames_data()
{
    QTest::addColumn<QString>("strName");
    // If the name were written straight into a declaration, this text would end it and start a
    // loop.
    QTest::newRow("a name that is a script") << "D=1;while(1){};var x";
    // Made of letters alone, so a check of the characters is not enough: reserved words have to be
    // refused by name.
    QTest::newRow("a reserved word") << "var";
    QTest::newRow("a leading digit") << "2t";
    QTest::newRow("a blank inside") << "t w";
    // In many pattern languages a closing $ also matches before a final line break, so the check
    // has to cover the name to its very end.
    QTest::newRow("a line break after it") << "tw\n";
}

void TestSectionImage::illegalBoxNames()
{
    QFETCH(QString, strName);
    writeCatalogue(QStringLiteral("INSERT INTO SECTIONTABLE VALUES (4, 0, '坏名字', 4, '', 4, NULL, NULL);"
                                  "INSERT INTO WELDMARKINFO VALUES (4, '%1', '10,10', 'N');"
                                  "INSERT INTO WELDMARKINFO VALUES (4, 't', '10,100', 'N');"
                                  "INSERT INTO WELDCALCINFO VALUES (4, 't * 2', '', '');")
                       .arg(strName));
    ModalBoxCatcher catcher;
    m_pPicture->initSection(4);
    // Reported while the section loads and only once, before anything has been typed.
    QCOMPARE(catcher.texts(), QStringList { QStringLiteral("非法参数名") });
    QCOMPARE(catcher.boxes().first().strTitle, QString());
    QVERIFY(!catcher.boxes().first().bHasParent);
    // The box exists in spite of its name. Both boxes are filled so that the empty result can only
    // come from the name and not from a value that is not there.
    commit(strName, QStringLiteral("1"));
    commit(QStringLiteral("t"), QStringLiteral("3"));
    // The formula uses just t, which is a legal name. One illegal name still holds back the whole
    // result.
    QCOMPARE(json(m_pPicture->calculate(QStringLiteral("7850"))), json(QJsonArray()));
}

// A name the catalogue gives twice makes two boxes; loading the next section
// removes both, not only the one the name's map entries kept.
void TestSectionImage::repeatedBoxNames()
{
    writeCatalogue(QStringLiteral("INSERT INTO SECTIONTABLE VALUES (4, 0, '重名', 4, '', 4, NULL, NULL);"
                                  "INSERT INTO WELDMARKINFO VALUES (4, 'H', '10,10', 'N');"
                                  "INSERT INTO WELDMARKINFO VALUES (4, 'H', '10,100', 'N');"));
    m_pPicture->initSection(4);
    // Both boxes are real widgets, although lookups by name can reach only one of them.
    QCOMPARE(m_pPicture->findChildren<QLineEdit*>().size(), 2);
    m_pPicture->initSection(2);
    // Section 2 has a single box, so a leftover H would make the count 2.
    QCOMPARE(m_pPicture->findChildren<QLineEdit*>().size(), 1);
    QCOMPARE(m_pPicture->findChildren<QLabel*>().size(), 1);
    m_pPicture->initSection(3);
    // Asks for widgets of any kind: section 3 has no boxes, so nothing may be left.
    QCOMPARE(m_pPicture->findChildren<QWidget*>().size(), 0);
}

void TestSectionImage::rules_data()
{
    QTest::addColumn<QString>("strRulesSql");
    QTest::addColumn<QStringList>("values");
    QTest::addColumn<QString>("strInvalid");

    // Sizes of A, B and C, and the message answered (none: the figures).
    auto add = [](const char* pszRow, const char* pszRulesSql, const char* pszSizes, const char* pszInvalid) {
        // The sizes are split at blanks in the order A, B, C. Rules and messages are read as UTF-8
        // because they hold Chinese text.
        QTest::newRow(pszRow) << QString::fromUtf8(pszRulesSql) << QString::fromLatin1(pszSizes).split(QLatin1Char(' '))
                              << QString::fromUtf8(pszInvalid);
    };
    const char* const pszTwoRules = "INSERT INTO WELDRULES VALUES (1, 'A > B', 'A应大于B', 1);"
                                    "INSERT INTO WELDRULES VALUES (1, 'C < 10', 'C应小于10', 2);";
    add("every rule holds: the figures", pszTwoRules, "300 45.5 7", "");
    // 45.6 is just above 45.5 and 9.9 just below 10, so both strict comparisons still hold.
    add("just inside both limits", pszTwoRules, "45.6 45.5 9.9", "");
    add("the first broken", pszTwoRules, "40 45.5 7", "A应大于B");
    // A equals B here, and A > B is then false. Being at the limit counts as broken.
    add("at the first's limit: broken", pszTwoRules, "45.5 45.5 7", "A应大于B");
    add("at the second's limit: broken", pszTwoRules, "300 45.5 10", "C应小于10");
    // 40 is not above 45.5 and 12 is not below 10. The rule with ORDER 1 was inserted second and
    // still answers first.
    add("both broken: the first in ORDER, not in row order",
        "INSERT INTO WELDRULES VALUES (1, 'C < 10', 'C应小于10', 2);"
        "INSERT INTO WELDRULES VALUES (1, 'A > B', 'A应大于B', 1);",
        "40 45.5 12", "A应大于B");
    // An unknown name raises an exception, which counts as a broken rule: its own message is the
    // answer.
    add("a condition that raises an exception does not hold",
        "INSERT INTO WELDRULES VALUES (1, 'nosuch > 1', '无法检查', 1);", "300 45.5 7", "无法检查");
    // The condition is false for any input, but it belongs to section 2 and the test loads section
    // 1.
    add("another item's rule does not apply", "INSERT INTO WELDRULES VALUES (2, 'false', '别的', 1);", "300 45.5 7",
        "");
}

// The rules of the item are checked before its figures: the first that does
// not hold answers with its message instead of every figure.
void TestSectionImage::rules()
{
    QFETCH(QString, strRulesSql);
    QFETCH(QStringList, values);
    QFETCH(QString, strInvalid);
    writeCatalogue(strRulesSql);
    ModalBoxCatcher catcher;
    m_pPicture->initSection(1);
    commit(QStringLiteral("A"), values.at(0));
    commit(QStringLiteral("B"), values.at(1));
    commit(QStringLiteral("C"), values.at(2));
    const QJsonArray result = m_pPicture->calculate(QStringLiteral("7850"));
    // Good or broken, there is one object. A broken rule differs from an empty array, which
    // carries no explanation.
    QCOMPARE(result.size(), 1);
    const QJsonObject object = result.first().toObject();
    if (strInvalid.isEmpty()) {
        // keys() returns the names sorted, hence areaPerM before weightPerM.
        QCOMPARE(object.keys(),
            (QStringList { QStringLiteral("area"), QStringLiteral("areaPerM"), QStringLiteral("weightPerM") }));
    } else {
        // The message is the only key, so no figure appears beside it.
        QCOMPARE(json(result), json(QJsonArray { QJsonObject { { QStringLiteral("invalid"), strInvalid } } }));
    }
    // A broken rule is reported in the result and not by a message box.
    QCOMPARE(catcher.texts(), QStringList());
}

// A condition that never ends is stopped within the request's budget: no answer.
void TestSectionImage::endlessRule()
{
    // X is 2, so the left side of && is true and the endless function is really called.
    writeCatalogue(
        QStringLiteral("INSERT INTO WELDCALCINFO VALUES (2, 'X', '', '');"
                       "INSERT INTO WELDRULES VALUES (2, 'X > 0 && (function () { for (;;) {} })()', '慢', 1);"));
    m_pPicture->initSection(2);
    commit(QStringLiteral("X"), QStringLiteral("2"));
    // A rule stopped by the budget is not treated as broken: the answer is an empty array and not
    // its message.
    QCOMPARE(json(m_pPicture->calculate(QStringLiteral("7850"))), json(QJsonArray()));
}

// Figures of keys of their own come with their formulas from WELDRESULTS; the
// three keep WELDCALCINFO's, and the rules hold them all back.
void TestSectionImage::figuresBeyondTheThree()
{
    writeCatalogue(QStringLiteral("INSERT INTO WELDCALCINFO VALUES (2, 'X', '', '');"
                                  "INSERT INTO WELDRESULTS VALUES (2, 'area', '面积', 'cm²', 'X * 100', 1);"
                                  "INSERT INTO WELDRESULTS VALUES (2, 'Ix', '惯性矩', 'cm⁴', 'X * X * X / 12', 2);"
                                  "INSERT INTO WELDRESULTS VALUES (2, 'Iy', '惯性矩', 'cm⁴', NULL, 3);"
                                  "INSERT INTO WELDRULES VALUES (2, 'X < 5', 'X应小于5', 1);"));
    ModalBoxCatcher catcher;
    m_pPicture->initSection(2);
    commit(QStringLiteral("X"), QStringLiteral("2"));
    // area is 2 from WELDCALCINFO, not the 200 that X * 100 in WELDRESULTS would give. Ix is 8 /
    // 12, rounded to 0.667, and Iy has no formula and therefore no key.
    QCOMPARE(json(m_pPicture->calculate(QStringLiteral("7850"))),
        json(QJsonArray { QJsonObject {
            { QStringLiteral("area"), QStringLiteral("2") }, { QStringLiteral("Ix"), QStringLiteral("0.667") } } }));
    // 5 is not below 5, so the rule breaks and its message replaces area and Ix together.
    commit(QStringLiteral("X"), QStringLiteral("5"));
    QCOMPARE(json(m_pPicture->calculate(QStringLiteral("7850"))),
        json(QJsonArray { QJsonObject { { QStringLiteral("invalid"), QStringLiteral("X应小于5") } } }));
    QCOMPARE(catcher.texts(), QStringList());
}

// As in the other test program, the moc include has to follow because the Q_OBJECT class is
// defined in this source file.
TESSALY_STAGED_TEST_MAIN(TestSectionImage)
#include "tst_sectionimage.moc"
