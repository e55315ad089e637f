// The table view's searches over a fake catalogue shaped like the real one:
// designations of the open table and of others, conditions on columns with
// their faults, header sorting, the copy formats and the CSV export.
#include "FakeCommonIntf.h"
#include "InputMethod.h"
#include "ModalBoxCatcher.h"
#include "TestMain.h"
#include "VelNormTableModel.h"
#include "VelSMDataMgr.h"
#include "VelSMDataViewFindNoDataWidget.h"
#include "VelSMDataViewSearchResultWidget.h"
#include "VelSMDataViewWidget.h"
#include "VelSMDataViewWidgetSearch.h"
#include "VelSMLineEdit.h"
#include "VelTableView.h"
#include "ZClickLabel.h"

#include <QAction>
#include <QClipboard>
#include <QFile>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTextBrowser>
#include <QTimer>

namespace {

// These ids tie one sub-type's addSubType, addNormTable, setColumnIdentifiers and setDrawingMarks
// calls together. The tests pass the same ids to loadDisplayData and expect them in the recorded
// jumps.
const int kBeams = 1001;
const int kHn = 1101;
const int kPipes = 1201;
const int kFlats = 1301;

// Splits at spaces and drops empty parts, so a cell or label written through it must not contain a
// space itself.
QStringList words(const QString& strText)
{
    return strText.split(QLatin1Char(' '), Qt::SkipEmptyParts);
}

// One string becomes one table row. Its number of words has to match the number of labels given
// with it, eight for the I-beams and two to five elsewhere in step with their header.
QList<QStringList> rows(const QStringList& lines)
{
    QList<QStringList> list;
    for (const QString& strLine : lines)
        list.append(words(strLine));
    return list;
}

// GB/T 706 I-beams (25a is lighter than 24b), GB/T 11263 HN beams, GB/T 3091
// pipes with their text column DN, flat bars; the drawing marks of the catalogue.
void fillCatalogue(FakeCommonIntf& library)
{
    library.addSection(1, 0, QStringLiteral("焊接H型钢"), 1, QStringLiteral("/h.png"));
    library.addSection(10, 1, QStringLiteral("工字钢"), 1, QStringLiteral("/i.png"));
    library.addSection(11, 1, QStringLiteral("热轧H型钢"), 2, QStringLiteral("/h.png"));
    library.addSection(12, 1, QStringLiteral("焊接钢管"), 3, QStringLiteral("/p.png"));
    library.addSection(13, 1, QStringLiteral("圆钢方钢"), 4, QStringLiteral("/b.png"));
    library.addSubType(kBeams, 10, QStringLiteral("热轧工字钢"), 1);
    library.addSubType(kHn, 11, QStringLiteral("窄翼缘HN"), 1);
    library.addSubType(kPipes, 12, QStringLiteral("普通焊接钢管"), 1);
    library.addSubType(kFlats, 13, QStringLiteral("热轧扁钢"), 1);
    // Sections 10 and 11 are linked to the welded section 1, while 12 and 13 have no link.
    // foundInAnotherTable relies on that difference: from section 12 the hint has no line about a
    // welded item.
    library.setWeldId(10, 1);
    library.setWeldId(11, 1);

    library.addNormTable(kBeams,
        words(QStringLiteral("型号 h(mm) b(mm) 截面面积(cm²) 理论重量(kg/m) Ix(cm⁴) ix(cm) Wx(cm³)")),
        rows({ QStringLiteral("10 100 68 14.33 11.3 245 4.14 49.0"),
            QStringLiteral("20a 200 100 35.55 27.9 2370 8.15 237"),
            QStringLiteral("20b 200 102 39.55 31.1 2500 7.96 250"),
            QStringLiteral("24a 240 116 47.71 37.5 4570 9.77 381"),
            QStringLiteral("24b 240 118 52.51 41.2 4800 9.57 400"),
            QStringLiteral("25a 250 116 48.51 38.1 5020 10.2 402"),
            QStringLiteral("25b 250 118 53.51 42.0 5280 9.94 423"),
            QStringLiteral("36a 360 136 76.44 60.0 15800 14.4 875"),
            QStringLiteral("40a 400 142 86.07 67.6 21700 15.9 1090"),
            QStringLiteral("45a 450 150 102.4 80.4 32200 17.7 1430") }),
        QStringLiteral("摘自GB/T 706-2016"));
    // One identifier for each label, in the same order. The column labelled ix(cm) has the
    // identifier gx, yet conditions reach it as ix, the symbol in its label; the area column has
    // no symbol in its label and is reached by its identifier A.
    library.setColumnIdentifiers(kBeams, words(QStringLiteral("DESIG h b A G Ix gx Wx")));
    // The first list holds marks put before a size, the second marks put after it: I20a, 工20 and
    // 20a# all lead to rows of this table although no designation in it contains a mark.
    library.setDrawingMarks(kBeams, { QStringLiteral("I"), QStringLiteral("工") }, { QStringLiteral("#") });

    library.addNormTable(kHn, words(QStringLiteral("型号 H(mm) B(mm) 理论重量(kg/m) Wx(cm³)")),
        rows({ QStringLiteral("HN400×150×8×13 400 150 55.2 929"), QStringLiteral("HN400×200×8×13 400 200 65.4 1170"),
            QStringLiteral("HN450×200×9×14 450 200 74.9 1460") }),
        QStringLiteral("摘自GB/T 11263-2017"));
    library.setColumnIdentifiers(kHn, words(QStringLiteral("DESIG HH BB G Wx")));
    library.setDrawingMarks(kHn, { QStringLiteral("H") }, {});

    library.addNormTable(kPipes, words(QStringLiteral("型号 公称口径 外径D(mm) 壁厚t(mm) 理论重量(kg/m)")),
        rows({ QStringLiteral("Φ10.2×2.0 DN6 10.2 2.0 0.404"), QStringLiteral("Φ13.5×2.5 DN8 13.5 2.5 0.678"),
            QStringLiteral("Φ17.2×2.5 DN10 17.2 2.5 0.906"), QStringLiteral("Φ21.3×2.8 DN15 21.3 2.8 1.28") }));
    library.setColumnIdentifiers(kPipes, words(QStringLiteral("DESIG DN DOUT TWALL G")));
    // The designations start with Φ, but searches also write D, as in D17.2 or d21.3x2.8.
    library.setDrawingMarks(kPipes, { QStringLiteral("D") }, {});

    library.addNormTable(kFlats, words(QStringLiteral("型号 b(mm) t(mm) 截面面积(cm²) 理论重量(kg/m)")),
        rows({ QStringLiteral("50×5 50 5 2.50 1.96"), QStringLiteral("50×6 50 6 3.00 2.36") }));
    library.setColumnIdentifiers(kFlats, words(QStringLiteral("DESIG b t A G")));
    library.setDrawingMarks(kFlats, { QStringLiteral("-") }, {});
}

// Takes its argument by value because remove() edits in place. It strips the highlighting tags so
// that the drop-down's rows can be compared as plain text.
QString plainText(QString strRich)
{
    return strRich.remove(QStringLiteral("<font color=green>")).remove(QStringLiteral("</font>"));
}

// The remark line and the tip line: the view's two labels of 458×15, in that order.
QList<QLabel*> infoLabels(const QWidget* pView)
{
    QList<QLabel*> labels;
    // Direct children only, so that labels inside nested widgets cannot slip in. The labels have
    // no name to search by, hence the match on size; a change to the layout's 458×15 leaves the
    // list empty.
    for (QLabel* pLabel : pView->findChildren<QLabel*>(QString(), Qt::FindDirectChildrenOnly)) {
        if (pLabel->size() == QSize(458, 15))
            labels.append(pLabel);
    }
    return labels;
}

// Has to stay equal to the remark passed to addNormTable for the I-beams.
const QString kBeamRemark = QStringLiteral("摘自GB/T 706-2016");
const QString kCopiedTip = QStringLiteral("小贴士：数据已复制到剪切板");

} // namespace

// Qt Test runs the private slots in the order declared, and init() and cleanup() around each data
// row as well. A slot ending in _data fills the table from which its namesake fetches one row per
// run.
class TestTableSearch : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void dropDownEntries_data();
    void dropDownEntries();
    void chooseDesignation();
    void indexReadOnce();
    void openTableFilter_data();
    void openTableFilter();
    void foundInAnotherTable();
    void conditions_data();
    void conditions();
    void conditionFaults_data();
    void conditionFaults();
    void longListShortened();
    void standardOrderBack();
    void headerSorting_data();
    void headerSorting();
    void copyFormats();
    void contextMenu();
    void exportCsv();
    void exportCancelled();
    void exportFails_data();
    void exportFails();

private:
    void search(const QString& strText);
    QStringList shown() const;
    QStringList dropDown() const;
    QLabel* tipLabel() const;
    QLabel* remarkLabel() const;
    void clickHeader(int nColumn);
    QAction* action(const QString& strText) const;

    // Shared by all tests, as is the manager, and declared first because the manager's initialiser
    // takes its address. Members are destroyed in reverse, so the library also outlives the
    // manager.
    FakeCommonIntf m_library;
    VelSMDataMgr m_dataMgr { &m_library };
    // Made anew by init() for each run. The table, line edit and hint pointers below point to its
    // descendants and must not be used after cleanup() has deleted it.
    VelSMDataViewWidget* m_pView = nullptr;
    VelTableView* m_pTable = nullptr;
    VelSMLineEdit* m_pLineEdit = nullptr;
    VelSMDataViewFindNoDataWidget* m_pHint = nullptr;
    // Section id and sub-type id of each jump the view asked for since init(), in order.
    QList<QPair<int, int>> m_jumps;
};

// Runs once, after the manager has already received the library's address. Later tests read this
// one catalogue, so a test that needs other tables builds its own library.
void TestTableSearch::initTestCase()
{
    fillCatalogue(m_library);
}

void TestTableSearch::init()
{
    // A fresh view for each run keeps a filter, a sort or a remark left by one test out of the
    // next.
    m_pView = new VelSMDataViewWidget(nullptr, &m_dataMgr);
    m_pView->resize(458, 365);
    // The title is the name the hint prints for the welded item, and section 10 is the one the
    // I-beam table belongs to. Both stand in for the navigation, which is not part of this test.
    m_pView->slotRelatedHanJieTitle(QStringLiteral("焊接H型钢"));
    m_pView->slotCurrentXingCaiID(10);
    m_pTable = m_pView->findChild<VelTableView*>();
    m_pLineEdit = m_pView->findChild<VelSMLineEdit*>();
    m_pHint = m_pView->findChild<VelSMDataViewFindNoDataWidget*>();
    // The navigation: a jump loads the sub-type, as the operate panel does.
    m_jumps.clear();
    // The view is also the connection's context object, so the connection ends with it. The
    // handler loads the table while the signal is being emitted, which lets the view go on to
    // filter the new table to the row it wants.
    connect(m_pView, &VelSMDataViewWidget::sigJumpToCheckXingCaiItemByID, m_pView, [this](int nXingCai, int nSub) {
        m_jumps.append(qMakePair(nXingCai, nSub));
        m_pView->slotCurrentXingCaiID(nXingCai);
        m_pView->loadDisplayData(nSub);
    });
    m_pView->show();
    // Key and mouse events, cell rectangles and popups need a window that is really on screen.
    QVERIFY(QTest::qWaitForWindowExposed(m_pView));
    m_pView->loadDisplayData(kBeams);
}

void TestTableSearch::cleanup()
{
    // The chooser is static and outlives the view, and the export tests' lambdas capture their
    // locals by reference. Left in place, it would be called in a later test with references to
    // variables that are gone.
    VelSMDataViewWidget::setSaveFileChooser(nullptr);
    delete m_pView;
    m_pView = nullptr;
}

// Replaces the whole text and presses Return. Tests of the drop-down use InputMethod::typeKeys
// instead, because they need the text to arrive key by key.
void TestTableSearch::search(const QString& strText)
{
    m_pLineEdit->setText(strText);
    QTest::keyClick(m_pLineEdit, Qt::Key_Return);
}

// Reads column 0 of the model the table shows, so filter and sort order are both reflected. It
// says nothing about visibility: a hidden table can still have rows, which is why callers check
// isHidden() separately.
QStringList TestTableSearch::shown() const
{
    QStringList designations;
    for (int r = 0; r < m_pTable->model()->rowCount(); ++r)
        designations.append(m_pTable->model()->index(r, 0).data().toString());
    return designations;
}

QStringList TestTableSearch::dropDown() const
{
    QStringList texts;
    auto* pList = m_pView->findChild<VelSMDataViewSearchResultWidget*>();
    // A list that was never made and one that is hidden both count as no entries.
    if (!pList || pList->isHidden())
        return texts;
    for (ZClickLabel* pRow : pList->findChildren<ZClickLabel*>()) {
        // Row labels can exist without being in use; the hidden ones are left out.
        if (!pRow->isHidden())
            texts.append(plainText(pRow->text()));
    }
    return texts;
}

QLabel* TestTableSearch::tipLabel() const
{
    // value() gives a null pointer when fewer labels match, where at() would assert.
    return infoLabels(m_pView).value(1);
}

QLabel* TestTableSearch::remarkLabel() const
{
    return infoLabels(m_pView).value(0);
}

void TestTableSearch::clickHeader(int nColumn)
{
    QHeaderView* pHeader = m_pTable->horizontalHeader();
    // The header scrolls with the table, so a column off to the right has to be brought into view
    // before its position can be clicked. This takes row 0 as the target and therefore needs a
    // table with at least one row.
    m_pTable->scrollTo(m_pTable->model()->index(0, nColumn));
    // The middle of the section, well away from its edges, where a press would start resizing the
    // column.
    const QPoint at(pHeader->sectionViewportPosition(nColumn) + pHeader->sectionSize(nColumn) / 2, 10);
    // On a mismatch QCOMPARE records the failure and returns, so no click lands on a wrong column.
    QCOMPARE(pHeader->logicalIndexAt(at), nColumn);
    QTest::mouseClick(pHeader->viewport(), Qt::LeftButton, Qt::NoModifier, at);
}

// Compares the whole text, including the ellipsis of 导出CSV…, and gives a null pointer if no entry
// has it.
QAction* TestTableSearch::action(const QString& strText) const
{
    for (QAction* pAction : m_pTable->contextActions()) {
        if (pAction->text() == strText)
            return pAction;
    }
    return nullptr;
}

void TestTableSearch::dropDownEntries_data()
{
    QTest::addColumn<QString>("strTyped");
    QTest::addColumn<QStringList>("expected");

    QTest::newRow("HN400×200") << QStringLiteral("HN400×200")
                               << QStringList { QStringLiteral("HN400×200×8×13 · 窄翼缘HN") };
    // The typed HN also occurs in the sub-type's own name, 窄翼缘HN, so that entry comes first and
    // has no " · " part.
    QTest::newRow("sub-type names keep their place before designations")
        << QStringLiteral("HN")
        << QStringList { QStringLiteral("窄翼缘HN"), QStringLiteral("HN400×150×8×13 · 窄翼缘HN"),
               QStringLiteral("HN400×200×8×13 · 窄翼缘HN"), QStringLiteral("HN450×200×9×14 · 窄翼缘HN") };
    QTest::newRow("I20a") << QStringLiteral("I20a") << QStringList { QStringLiteral("20a · 热轧工字钢") };
    // Lower-case d stands for the mark D and the letter x for ×; the entry keeps the catalogue's
    // spelling.
    QTest::newRow("d21.3x2.8") << QStringLiteral("d21.3x2.8")
                               << QStringList { QStringLiteral("Φ21.3×2.8 · 普通焊接钢管") };
    // Twelve designations match. Six begin with 2, and Φ21.3×2.8 counts with them because the Φ is
    // passed over. Of the five that merely contain a 2, three fit under the limit of ten, so
    // Φ13.5×2.5 and Φ17.2×2.5 drop out.
    QTest::newRow("exact before prefix before contained, ten rows at most")
        << QStringLiteral("2")
        << QStringList { QStringLiteral("20a · 热轧工字钢"), QStringLiteral("20b · 热轧工字钢"),
               QStringLiteral("24a · 热轧工字钢"), QStringLiteral("24b · 热轧工字钢"),
               QStringLiteral("25a · 热轧工字钢"), QStringLiteral("25b · 热轧工字钢"),
               QStringLiteral("Φ21.3×2.8 · 普通焊接钢管"), QStringLiteral("HN400×200×8×13 · 窄翼缘HN"),
               QStringLiteral("HN450×200×9×14 · 窄翼缘HN"), QStringLiteral("Φ10.2×2.0 · 普通焊接钢管") };
    QTest::newRow("a condition names no designation") << QStringLiteral("Wx>=800") << QStringList();
}

void TestTableSearch::dropDownEntries()
{
    QFETCH(QString, strTyped);
    QFETCH(QStringList, expected);
    // typeKeys adds to what is in the box, so the box is emptied first.
    m_pLineEdit->clear();
    InputMethod::typeKeys(m_pLineEdit, strTyped);
    QCOMPARE(dropDown(), expected);
}

// The drop-down's designation leads to its category and sub-type, the table shows
// that row alone and selected, the box the designation.
void TestTableSearch::chooseDesignation()
{
    m_pLineEdit->clear();
    InputMethod::typeKeys(m_pLineEdit, QStringLiteral("HN400x200"));
    auto* pList = m_pView->findChild<VelSMDataViewSearchResultWidget*>();
    QCOMPARE(dropDown(), QStringList { QStringLiteral("HN400×200×8×13 · 窄翼缘HN") });
    QStringList rich;
    for (ZClickLabel* pRow : pList->findChildren<ZClickLabel*>()) {
        if (!pRow->isHidden())
            rich << pRow->text();
    }
    // The highlight covers the match in the catalogue's spelling: x was typed, × is marked, and
    // the rest of the designation stays plain.
    QCOMPARE(rich, QStringList { QStringLiteral("<font color=green>HN400×200</font>×8×13 · 窄翼缘HN") });
    // Down moves from the box to the first entry, and Return then takes that entry instead of
    // searching for the typed text.
    QTest::keyClick(m_pLineEdit, Qt::Key_Down);
    QTest::keyClick(m_pLineEdit, Qt::Key_Return);
    // One jump, not two: section 11 and the HN table. The handler in init() has loaded that table
    // by now, so the checks below see its rows.
    QCOMPARE(m_jumps, (QList<QPair<int, int>> { qMakePair(11, kHn) }));
    QCOMPARE(shown(), QStringList { QStringLiteral("HN400×200×8×13") });
    QCOMPARE(m_pTable->currentIndex(), m_pTable->model()->index(0, 0));
    QVERIFY(m_pTable->selectionModel()->isSelected(m_pTable->model()->index(0, 0)));
    QCOMPARE(m_pLineEdit->text(), QStringLiteral("HN400×200×8×13"));
    QVERIFY(dropDown().isEmpty());
    // The remark has changed with the table, from the I-beam standard to that of the HN beams.
    QCOMPARE(remarkLabel()->text(), QStringLiteral("摘自GB/T 11263-2017"));
}

// The library is asked for the designations once, at the first search that needs
// them: neither the view's making nor a load waits for them.
void TestTableSearch::indexReadOnce()
{
    VelSMDataViewWidget view(nullptr, &m_dataMgr);
    // The library counts calls over the whole run, so the test compares against a starting value.
    // Earlier tests have searched through the same manager, and this view still asks once: the
    // list is kept per view.
    const int nBefore = m_library.designationListCalls();
    view.loadDisplayData(kBeams);
    QCOMPARE(m_library.designationListCalls(), nBefore);
    auto* pBox = view.findChild<VelSMLineEdit*>();
    pBox->clear();
    InputMethod::typeKeys(pBox, QStringLiteral("HN4"));
    QTest::keyClick(pBox, Qt::Key_Return);
    view.loadDisplayData(kHn);
    // No HN row matches I20, so this search too has to look into the other tables. It must reuse
    // the list read for HN4, in spite of the load in between.
    pBox->setText(QStringLiteral("I20"));
    QTest::keyClick(pBox, Qt::Key_Return);
    QCOMPARE(m_library.designationListCalls(), nBefore + 1);
}

void TestTableSearch::openTableFilter_data()
{
    QTest::addColumn<int>("nSubType");
    QTest::addColumn<QString>("strTyped");
    QTest::addColumn<QStringList>("expected");

    QTest::newRow("I20a") << kBeams << QStringLiteral("I20a") << QStringList { QStringLiteral("20a") };
    // With the mark taken off, 20 finds both 20a and 20b; no thickness letter is needed.
    QTest::newRow("工20") << kBeams << QStringLiteral("工20") << words(QStringLiteral("20a 20b"));
    QTest::newRow("20a#") << kBeams << QStringLiteral("20a#") << QStringList { QStringLiteral("20a") };
    // Case and spaces inside the designation do not matter: i 25 b is read as I25b and gives 25b.
    QTest::newRow("i 25 b") << kBeams << QStringLiteral("i 25 b") << QStringList { QStringLiteral("25b") };
    // Without a mark the text may stand anywhere in the designation, so 45a is found along with
    // 25a and 25b.
    QTest::newRow("contained, as before") << kBeams << QStringLiteral("5") << words(QStringLiteral("25a 25b 45a"));
    QTest::newRow("hn400x200") << kHn << QStringLiteral("hn400x200")
                               << QStringList { QStringLiteral("HN400×200×8×13") };
    // The mark here is H, while the designations begin with HN. Taking H off leaves 400*150, and *
    // is accepted for ×.
    QTest::newRow("H400*150") << kHn << QStringLiteral("H400*150") << QStringList { QStringLiteral("HN400×150×8×13") };
    QTest::newRow("size alone") << kHn << QStringLiteral("450×200") << QStringList { QStringLiteral("HN450×200×9×14") };
    QTest::newRow("D17.2") << kPipes << QStringLiteral("D17.2") << QStringList { QStringLiteral("Φ17.2×2.5") };
    // ø is accepted for Φ, and a capital X for ×.
    QTest::newRow("ø13.5X2.5") << kPipes << QStringLiteral("ø13.5X2.5") << QStringList { QStringLiteral("Φ13.5×2.5") };
    QTest::newRow("-50×6") << kFlats << QStringLiteral("-50×6") << QStringList { QStringLiteral("50×6") };
    // A long dash serves as well as the hyphen that is the flat bars' mark.
    QTest::newRow("—50x5") << kFlats << QStringLiteral("—50x5") << QStringList { QStringLiteral("50×5") };
}

void TestTableSearch::openTableFilter()
{
    QFETCH(int, nSubType);
    QFETCH(QString, strTyped);
    QFETCH(QStringList, expected);
    m_pView->loadDisplayData(nSubType);
    search(strTyped);
    QCOMPARE(shown(), expected);
    // Table and hint take turns: when the open table has a match, the table stays and the hint
    // must not appear.
    QVERIFY(!m_pTable->isHidden());
    QVERIFY(m_pHint->isHidden());
}

// Typed in the I-beam table, an HN designation is no "not a national profile":
// the hint offers its table, then the welded item; the link lands on its row.
void TestTableSearch::foundInAnotherTable()
{
    search(QStringLiteral("HN400×200"));
    QVERIFY(m_pTable->isHidden());
    QTextBrowser* pSecond = m_pHint->secondTextView();
    QVERIFY(!pSecond->isHidden());
    QVERIFY(m_pHint->firstTextView()->isHidden());
    // The browser's text contains word joiners (U+2060), which are invisible but would make the
    // comparison fail, so they are removed first.
    QCOMPARE(pSecond->toPlainText().remove(QChar(0x2060)),
        QStringLiteral("在窄翼缘HN中找到HN400×200×8×13\n或试试焊接H型钢吧~"));
    // The two links are told apart by their address: #found leads to the table with the match, ###
    // to the welded item.
    QVERIFY(pSecond->toHtml().contains(QStringLiteral("href=\"#found\"")));
    QVERIFY(pSecond->toHtml().contains(QStringLiteral("href=\"###\"")));

    QSignalSpy weldJumps(m_pView, &VelSMDataViewWidget::sigJumpToCheckHanjieItemByID);
    // Emitting the browser's signal stands in for a click, which would need the link's position in
    // the laid-out text.
    emit pSecond->anchorClicked(QUrl(QStringLiteral("#found")));
    // The #found link must not start the welded jump as well.
    QCOMPARE(weldJumps.count(), 0);
    QCOMPARE(m_jumps, (QList<QPair<int, int>> { qMakePair(11, kHn) }));
    QVERIFY(!m_pTable->isHidden());
    QCOMPARE(shown(), QStringList { QStringLiteral("HN400×200×8×13") });
    QCOMPARE(m_pTable->currentIndex().row(), 0);

    // Without a related welded item the way there stands alone.
    m_pView->loadDisplayData(kPipes);
    m_pView->slotCurrentXingCaiID(12);
    search(QStringLiteral("I25a"));
    // I25a loses its mark and is found as 25a. Section 12 has no welded section linked to it, so
    // the second line of the hint is missing.
    QCOMPARE(pSecond->toPlainText().remove(QChar(0x2060)), QStringLiteral("在热轧工字钢中找到25a"));
    emit pSecond->anchorClicked(QUrl(QStringLiteral("###")));
    QCOMPARE(weldJumps.count(), 1);
}

void TestTableSearch::conditions_data()
{
    QTest::addColumn<int>("nSubType");
    QTest::addColumn<QString>("strTyped");
    QTest::addColumn<QStringList>("expected");
    QTest::addColumn<QString>("strRemark");

    // Wx is 875, 1090 and 1430 for these three, with masses of 60.0, 67.6 and 80.4. The remark
    // repeats the condition and counts against all ten rows of the table.
    QTest::newRow(">=, lightest first") << kBeams << QStringLiteral("Wx>=800") << words(QStringLiteral("36a 40a 45a"))
                                        << QStringLiteral("满足 Wx>=800 的有 3 行（共 10 行），按理论重量从轻到重");
    // Several conditions must all hold, and both limits are included. The masses 37.5, 38.1, 41.2
    // and 42.0 put 25a before 24b, which differs from the table's own order and so proves the
    // sort.
    QTest::newRow("two: 25a lighter than 24b")
        << kBeams << QStringLiteral("h>=240 h<=250") << words(QStringLiteral("24a 25a 24b 25b"))
        << QStringLiteral("满足 h>=240 h<=250 的有 4 行（共 10 行），按理论重量从轻到重");
    // Ix>20000 leaves 40a and 45a; h<=400 then keeps 40a, whose h is exactly 400.
    QTest::newRow("> and <=") << kBeams << QStringLiteral("Ix>20000 h<=400") << QStringList { QStringLiteral("40a") }
                              << QStringLiteral("满足 Ix>20000 h<=400 的有 1 行（共 10 行），按理论重量从轻到重");
    QTest::newRow("< and >") << kBeams << QStringLiteral("G<50 Wx>300") << words(QStringLiteral("24a 25a 24b 25b"))
                             << QStringLiteral("满足 G<50 Wx>300 的有 4 行（共 10 行），按理论重量从轻到重");
    QTest::newRow("=") << kBeams << QStringLiteral("b=116") << words(QStringLiteral("24a 25a"))
                       << QStringLiteral("满足 b=116 的有 2 行（共 10 行），按理论重量从轻到重");
    QTest::newRow("<") << kBeams << QStringLiteral("A<36") << words(QStringLiteral("10 20a"))
                       << QStringLiteral("满足 A<36 的有 2 行（共 10 行），按理论重量从轻到重");
    // One column alone matches wx when case is ignored, so it is accepted. The remark shows the
    // name as typed.
    QTest::newRow("wx: the identifier in another case")
        << kBeams << QStringLiteral("wx>1000") << words(QStringLiteral("40a 45a"))
        << QStringLiteral("满足 wx>1000 的有 2 行（共 10 行），按理论重量从轻到重");
    // 15.9 and 17.7 pass. Read as Ix, the same condition would let all ten rows through, the
    // smallest Ix being 245.
    QTest::newRow("ix is the radius of gyration")
        << kBeams << QStringLiteral("ix>15") << words(QStringLiteral("40a 45a"))
        << QStringLiteral("满足 ix>15 的有 2 行（共 10 行），按理论重量从轻到重");
    // The counterpart: 245 is the Ix of row 10, while as ix the condition would hold for all rows.
    QTest::newRow("Ix is the moment of inertia")
        << kBeams << QStringLiteral("Ix<=245") << QStringList { QStringLiteral("10") }
        << QStringLiteral("满足 Ix<=245 的有 1 行（共 10 行），按理论重量从轻到重");
    // Full-width letters, signs and digits are turned into ordinary ones, and the remark shows the
    // converted form.
    QTest::newRow("full-width signs") << kBeams << QStringLiteral("Ｗｘ＞＝１０００")
                                      << words(QStringLiteral("40a 45a"))
                                      << QStringLiteral("满足 Wx>=1000 的有 2 行（共 10 行），按理论重量从轻到重");
    // No match is not a fault: the table stays visible with no rows, and the remark has its own
    // wording.
    QTest::newRow("no row meets them") << kBeams << QStringLiteral("Wx>99999") << QStringList()
                                       << QStringLiteral("没有满足 Wx>99999 的行（共 10 行）");
    // H=400 holds for two of the three beams; B>=200 leaves the one with 200.
    QTest::newRow("H of the H-beams; B and b differ")
        << kHn << QStringLiteral("H=400 B>=200") << QStringList { QStringLiteral("HN400×200×8×13") }
        << QStringLiteral("满足 H=400 B>=200 的有 1 行（共 3 行），按理论重量从轻到重");
    // The label is 外径D(mm), so the symbol is found behind the Chinese name. Diameters 17.2 and
    // 21.3 pass.
    QTest::newRow("symbol after a Chinese name")
        << kPipes << QStringLiteral("D>15") << words(QStringLiteral("Φ17.2×2.5 Φ21.3×2.8"))
        << QStringLiteral("满足 D>15 的有 2 行（共 4 行），按理论重量从轻到重");
}

void TestTableSearch::conditions()
{
    QFETCH(int, nSubType);
    QFETCH(QString, strTyped);
    QFETCH(QStringList, expected);
    QFETCH(QString, strRemark);
    m_pView->loadDisplayData(nSubType);
    search(strTyped);
    QCOMPARE(shown(), expected);
    QVERIFY(!m_pTable->isHidden());
    QVERIFY(m_pHint->isHidden());
    QCOMPARE(remarkLabel()->text(), strRemark);
    // Sorted by the mass per metre.
    const int nSorted = m_pTable->horizontalHeader()->sortIndicatorSection();
    // Found by its label because the mass column's place varies: index 4 for the I-beams and
    // pipes, 3 for the HN beams.
    QVERIFY(m_pTable->model()->headerData(nSorted, Qt::Horizontal).toString().startsWith(QStringLiteral("理论重量")));
    // The header's arrow and the model's sort column are separate state, and they have to agree.
    QCOMPARE(m_pView->tableModel()->sortColumn(), nSorted);
}

void TestTableSearch::conditionFaults_data()
{
    QTest::addColumn<int>("nSubType");
    QTest::addColumn<QString>("strTyped");
    QTest::addColumn<QString>("strTip");

    QTest::newRow("unknown column") << kBeams << QStringLiteral("Wz>1")
                                    << QStringLiteral("未知列: Wz；可用: A, G, Ix, ix, Wx, h, b");
    // One unknown name rejects the whole input; the valid Wx>1 is not applied on its own.
    QTest::newRow("unknown among known ones")
        << kBeams << QStringLiteral("Wx>1 Wz>1") << QStringLiteral("未知列: Wz；可用: A, G, Ix, ix, Wx, h, b");
    // Case is not ignored without limit: h is not taken for H here, although wx does find Wx in
    // the I-beam table.
    QTest::newRow("h and H differ where both are columns")
        << kHn << QStringLiteral("h>1") << QStringLiteral("未知列: h；可用: G, Wx, H, B");
    // The letter o stands among the digits. The message quotes the condition as typed and gives an
    // example of the right form.
    QTest::newRow("malformed number") << kBeams << QStringLiteral("Wx>=8o0")
                                      << QStringLiteral("无法识别的条件: Wx>=8o0；写法如 Wx>=800 h<=400");
    QTest::newRow("no number") << kBeams << QStringLiteral("Wx>=")
                               << QStringLiteral("无法识别的条件: Wx>=；写法如 Wx>=800 h<=400");
    // IX equals neither name exactly and matches both once case is ignored, so the user is asked
    // to choose instead of one being picked.
    QTest::newRow("either Ix or ix") << kBeams << QStringLiteral("IX>1")
                                     << QStringLiteral("列名不明确: IX；可指: Ix, ix");
    // The column exists but holds texts such as DN6, so it gets a message of its own and is
    // missing from the list of usable names.
    QTest::newRow("a column of texts") << kPipes << QStringLiteral("DN>10")
                                       << QStringLiteral("非数值列: DN；可用: G, D, t");
}

// The table stays as the search before left it: rows, order, remark.
void TestTableSearch::conditionFaults()
{
    QFETCH(int, nSubType);
    QFETCH(QString, strTyped);
    QFETCH(QString, strTip);
    m_pView->loadDisplayData(nSubType);
    // A first search gives the table a state that a reload would not have. For the I-beams G>30
    // leaves eight of ten rows in order of mass, so a fault that reset the table would show.
    search(QStringLiteral("G>30"));
    const QStringList before = shown();
    const QString strRemark = remarkLabel()->text();
    search(strTyped);
    QCOMPARE(tipLabel()->text(), strTip);
    QCOMPARE(shown(), before);
    QCOMPARE(remarkLabel()->text(), strRemark);
    // The next search that reads clears the fault.
    search(QStringLiteral("G>40"));
    QCOMPARE(tipLabel()->text(), QStringLiteral("小贴士：双击或者ctrl+c可以复制数据哦~"));
}

// Sixty numeric columns make a list of names far too long for the tip line, which must then be
// cut.
void TestTableSearch::longListShortened()
{
    QStringList labels { QStringLiteral("型号") };
    QStringList cells { QStringLiteral("W1") };
    for (int i = 0; i < 60; ++i) {
        labels << QStringLiteral("Wq%1(cm³)").arg(i);
        cells << QString::number(i);
    }
    // A library of its own keeps the wide table out of the shared catalogue. Library, manager and
    // view are declared in this order so that each is destroyed before the one it points to.
    FakeCommonIntf library;
    library.addSection(20, 1, QStringLiteral("宽表"), 1);
    library.addSubType(2001, 20, QStringLiteral("宽表"), 1);
    library.addNormTable(2001, labels, { cells });
    VelSMDataMgr dataMgr(&library);
    VelSMDataViewWidget view(nullptr, &dataMgr);
    view.loadDisplayData(2001);
    view.findChild<VelSMLineEdit*>()->setText(QStringLiteral("Wz>1"));
    QTest::keyClick(view.findChild<VelSMLineEdit*>(), Qt::Key_Return);
    const QLabel* pTip = infoLabels(&view).value(1);
    QVERIFY(pTip);
    QVERIFY2(pTip->text().startsWith(QStringLiteral("未知列: Wz；可用: Wq0, Wq1, ")), qPrintable(pTip->text()));
    // The cut falls after a whole name and its comma, never inside a name.
    QVERIFY(pTip->text().endsWith(QStringLiteral(", …")));
    // Measured in the label's own font, since the limit is a width in pixels and not a number of
    // characters.
    QVERIFY(pTip->fontMetrics().horizontalAdvance(pTip->text()) <= pTip->width());
}

void TestTableSearch::standardOrderBack()
{
    const QStringList standard = words(QStringLiteral("10 20a 20b 24a 24b 25a 25b 36a 40a 45a"));
    // Three ways lead out of a condition search: an empty search, a search for a designation, and
    // loading the table again. Each has to bring back both the standard order and the table's own
    // remark.
    search(QStringLiteral("h>=240 h<=250"));
    QCOMPARE(shown(), words(QStringLiteral("24a 25a 24b 25b")));
    search(QString());
    QCOMPARE(shown(), standard);
    QCOMPARE(remarkLabel()->text(), kBeamRemark);
    // A section of -1 means that the header shows no sort arrow.
    QCOMPARE(m_pTable->horizontalHeader()->sortIndicatorSection(), -1);

    search(QStringLiteral("G>40"));
    search(QStringLiteral("2"));
    // Back in catalogue order, 24b stands before 25a again; order of mass would have them the
    // other way round.
    QCOMPARE(shown(), words(QStringLiteral("20a 20b 24a 24b 25a 25b")));
    QCOMPARE(remarkLabel()->text(), kBeamRemark);

    search(QStringLiteral("G>40"));
    m_pView->loadDisplayData(kBeams);
    QCOMPARE(shown(), standard);
    QCOMPARE(remarkLabel()->text(), kBeamRemark);
}

void TestTableSearch::headerSorting_data()
{
    QTest::addColumn<int>("nSubType");
    QTest::addColumn<int>("nColumn");
    QTest::addColumn<int>("nClicks");
    QTest::addColumn<QStringList>("expected");

    const QStringList standard = words(QStringLiteral("10 20a 20b 24a 24b 25a 25b 36a 40a 45a"));
    // In column 7, Wx, order by value happens to equal the standard order. Compared as text, 1090
    // would come before 237.
    QTest::newRow("numbers ascending, by value") << kBeams << 7 << 1 << standard;
    QTest::newRow("numbers descending") << kBeams << 7 << 2
                                        << words(QStringLiteral("45a 40a 36a 25b 25a 24b 24a 20b 20a 10"));
    // The third click ends the cycle of ascending, descending and unsorted.
    QTest::newRow("back to the standard order") << kBeams << 7 << 3 << standard;
    QTest::newRow("by mass: 25a before 24b")
        << kBeams << 4 << 1 << words(QStringLiteral("10 20a 20b 24a 25a 24b 25b 36a 40a 45a"));
    // Around 10 the values show the numeric comparison: 10.2 for 25a comes before 9.94 for 25b,
    // which a text comparison would reverse.
    QTest::newRow("ix descending") << kBeams << 6 << 2
                                   << words(QStringLiteral("45a 40a 36a 25a 25b 24a 24b 20a 20b 10"));
    // DN15, DN10, DN8, DN6. A plain text comparison, descending, would begin with DN8.
    QTest::newRow("text column, digits by value")
        << kPipes << 1 << 2 << words(QStringLiteral("Φ21.3×2.8 Φ17.2×2.5 Φ13.5×2.5 Φ10.2×2.0"));
    QTest::newRow("the designation column stays in place") << kBeams << 0 << 1 << standard;
}

void TestTableSearch::headerSorting()
{
    QFETCH(int, nSubType);
    QFETCH(int, nColumn);
    QFETCH(int, nClicks);
    QFETCH(QStringList, expected);
    m_pView->loadDisplayData(nSubType);
    // Taken before the first click, to be compared after the sort.
    const int nWidth = m_pTable->columnWidth(nColumn);
    for (int i = 0; i < nClicks; ++i)
        clickHeader(nColumn);
    QCOMPARE(shown(), expected);
    QHeaderView* pHeader = m_pTable->horizontalHeader();
    // Clicks repeat in threes and column 0 never sorts. One click gives 1 and two give 2, both
    // sorted; three give 0, which is unsorted.
    const bool bSorted = nColumn > 0 && nClicks % 3 != 0;
    QCOMPARE(pHeader->sortIndicatorSection(), bSorted ? nColumn : -1);
    if (bSorted)
        QCOMPARE(pHeader->sortIndicatorOrder(), nClicks == 1 ? Qt::AscendingOrder : Qt::DescendingOrder);
    // Sorting keeps the columns' widths: they were fitted with room for the indicator.
    QCOMPARE(m_pTable->columnWidth(nColumn), nWidth);
    // A sort keeps the rows a search left.
    if (nSubType != kBeams)
        return;
    // The condition search moves the sort to the mass column, so the next click on column 7 starts
    // its cycle afresh whatever was clicked before. Two clicks give descending Wx: 402, 381, 250,
    // 237, 49.0.
    search(QStringLiteral("G<40"));
    clickHeader(7);
    clickHeader(7);
    QCOMPARE(shown(), words(QStringLiteral("25a 24a 20b 20a 10")));
}

void TestTableSearch::copyFormats()
{
    search(QStringLiteral("2"));
    // Among the six rows left by the search, row 1 is 20b and column 4 its mass, 31.1.
    m_pTable->setCurrentIndex(m_pTable->model()->index(1, 4));
    // Row and table copies begin with the labels, units included, separated by tabs and ended by a
    // newline. The single cell is copied bare.
    const QString strHeader
        = QStringLiteral("型号\th(mm)\tb(mm)\t截面面积(cm²)\t理论重量(kg/m)\tIx(cm⁴)\tix(cm)\tWx(cm³)\n");
    QClipboard* pClipboard = QGuiApplication::clipboard();

    action(QStringLiteral("复制单元格"))->trigger();
    QCOMPARE(pClipboard->text(), QStringLiteral("31.1"));
    QCOMPARE(tipLabel()->text(), kCopiedTip);

    action(QStringLiteral("复制整行"))->trigger();
    QCOMPARE(pClipboard->text(), strHeader + QStringLiteral("20b\t200\t102\t39.55\t31.1\t2500\t7.96\t250\n"));

    // The whole table means the rows shown: the six that match 2, not all ten.
    action(QStringLiteral("复制整表"))->trigger();
    QString strTable = strHeader;
    for (const char* pLine :
        { "20a\t200\t100\t35.55\t27.9\t2370\t8.15\t237", "20b\t200\t102\t39.55\t31.1\t2500\t7.96\t250",
            "24a\t240\t116\t47.71\t37.5\t4570\t9.77\t381", "24b\t240\t118\t52.51\t41.2\t4800\t9.57\t400",
            "25a\t250\t116\t48.51\t38.1\t5020\t10.2\t402", "25b\t250\t118\t53.51\t42.0\t5280\t9.94\t423" })
        strTable += QString::fromUtf8(pLine) + QLatin1Char('\n');
    QCOMPARE(pClipboard->text(), strTable);

    // Ctrl+Shift+C copies the row as the menu does; double-click still the cell alone.
    pClipboard->clear();
    m_pTable->setFocus();
    // The current cell is still the one set at the start, in row 20b.
    QTest::keyClick(m_pTable, Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);
    QCOMPARE(pClipboard->text(), strHeader + QStringLiteral("20b\t200\t102\t39.55\t31.1\t2500\t7.96\t250\n"));
    const QRect cell = m_pTable->visualRect(m_pTable->model()->index(0, 2));
    // A plain click first puts the current cell on row 0, as it would be in a real double-click.
    QTest::mouseClick(m_pTable->viewport(), Qt::LeftButton, Qt::NoModifier, cell.center());
    QTest::mouseDClick(m_pTable->viewport(), Qt::LeftButton, Qt::NoModifier, cell.center());
    QCOMPARE(pClipboard->text(), QStringLiteral("100"));
}

// Right-clicking a cell makes it current and offers the four entries; without a
// current cell only the table entries apply.
void TestTableSearch::contextMenu()
{
    QStringList entries;
    QList<bool> enabled;
    // The menu runs its own event loop and holds up the code that opened it. The timer is
    // therefore started beforehand; it fires inside that loop, reads the entries and closes the
    // menu so that the test can go on.
    QTimer::singleShot(0, this, [&] {
        QMenu* pMenu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        // With no menu open the lists stay empty, and the comparisons after the event fail.
        if (!pMenu)
            return;
        for (QAction* pAction : pMenu->actions()) {
            entries << pAction->text();
            enabled << pAction->isEnabled();
        }
        pMenu->close();
    });
    const QRect cell = m_pTable->visualRect(m_pTable->model()->index(3, 5));
    // A context menu event carries the position twice, relative to the viewport and on the screen.
    QContextMenuEvent event(QContextMenuEvent::Mouse, cell.center(), m_pTable->viewport()->mapToGlobal(cell.center()));
    QApplication::sendEvent(m_pTable->viewport(), &event);
    QCOMPARE(entries, words(QStringLiteral("复制单元格 复制整行 复制整表 导出CSV…")));
    QCOMPARE(enabled, (QList<bool> { true, true, true, true }));
    QCOMPARE(m_pTable->currentIndex(), m_pTable->model()->index(3, 5));

    // This search leaves no rows and therefore no current cell.
    search(QStringLiteral("Wx>99999"));
    entries.clear();
    enabled.clear();
    QTimer::singleShot(0, this, [&] {
        QMenu* pMenu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        if (!pMenu)
            return;
        for (QAction* pAction : pMenu->actions())
            enabled << pAction->isEnabled();
        pMenu->close();
    });
    // Opened directly, since there is no cell left to right-click.
    m_pTable->showContextMenu(m_pTable->mapToGlobal(QPoint(100, 100)));
    // With no rows at all the two table entries are disabled as well, there being nothing to copy
    // or export.
    QCOMPARE(enabled, (QList<bool> { false, false, false, false }));
}

void TestTableSearch::exportCsv()
{
    QTemporaryDir dir;
    const QString strPath = dir.filePath(QStringLiteral("工字钢.csv"));
    QString strSuggested;
    // Replaces the file dialog. An empty path counts as cancelled, so a call with the wrong parent
    // writes no file and the test fails when opening it.
    VelSMDataViewWidget::setSaveFileChooser([&](QWidget* pParent, const QString& strOffered) {
        strSuggested = strOffered;
        return pParent == m_pView ? strPath : QString();
    });
    search(QStringLiteral("Wx>=800"));
    action(QStringLiteral("导出CSV…"))->trigger();
    // The suggested name comes from the sub-type, 热轧工字钢, and not from the section, 工字钢.
    QVERIFY(strSuggested.endsWith(QStringLiteral("/热轧工字钢.csv")));
    QFile file(strPath);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    // The UTF-8 byte order mark, three bytes that the reads below skip with mid(3).
    QVERIFY(bytes.startsWith("\xEF\xBB\xBF"));
    const QStringList lines = QString::fromUtf8(bytes.mid(3)).split(QStringLiteral("\r\n"));
    // Each label is split over two lines, h(mm) giving h and mm. The designation has no unit, so
    // the second line begins with a comma. The empty last string shows that the final row also
    // ends in CRLF.
    QCOMPARE(lines,
        (QStringList { QStringLiteral("型号,h,b,截面面积,理论重量,Ix,ix,Wx"),
            QStringLiteral(",mm,mm,cm²,kg/m,cm⁴,cm,cm³"), QStringLiteral("36a,360,136,76.44,60.0,15800,14.4,875"),
            QStringLiteral("40a,400,142,86.07,67.6,21700,15.9,1090"),
            QStringLiteral("45a,450,150,102.4,80.4,32200,17.7,1430"), QString() }));
    QCOMPARE(tipLabel()->text(), QStringLiteral("小贴士：已导出 3 行到 工字钢.csv"));

    // The next export suggests the same folder, and replaces the file whole.
    search(QStringLiteral("I10"));
    action(QStringLiteral("导出CSV…"))->trigger();
    // The folder is remembered from the last export, but the name is again the sub-type's and not
    // the 工字钢.csv chosen before.
    QCOMPARE(strSuggested, dir.filePath(QStringLiteral("热轧工字钢.csv")));
    // Opened again by path, because this handle belongs to the file as it was before the second
    // export and has been read to its end.
    file.close();
    QVERIFY(file.open(QIODevice::ReadOnly));
    // mid(2) skips the two header lines. A single row remains, so nothing of the first export's
    // three is left.
    QCOMPARE(QString::fromUtf8(file.readAll().mid(3)).split(QStringLiteral("\r\n")).mid(2),
        (QStringList { QStringLiteral("10,100,68,14.33,11.3,245,4.14,49.0"), QString() }));
}

void TestTableSearch::exportCancelled()
{
    QTemporaryDir dir;
    int nAsked = 0;
    // Returns an empty path, the answer of a dialog that was cancelled.
    VelSMDataViewWidget::setSaveFileChooser([&](QWidget*, const QString&) {
        ++nAsked;
        return QString();
    });
    // Catches message boxes from here on; cancelling must raise none, and the tip must stay as it
    // was.
    ModalBoxCatcher catcher;
    const QString strTip = tipLabel()->text();
    action(QStringLiteral("导出CSV…"))->trigger();
    QCOMPARE(nAsked, 1);
    QCOMPARE(QDir(dir.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries), QStringList());
    QCOMPARE(catcher.texts(), QStringList());
    QCOMPARE(tipLabel()->text(), strTip);
}

void TestTableSearch::exportFails_data()
{
    QTest::addColumn<QString>("strWhere");
    // The folders above the file do not exist, and the export must not create them.
    QTest::newRow("no such folder") << QStringLiteral("missing/folder/表.csv");
    QTest::newRow("a folder in the file's place") << QStringLiteral("taken.csv");
}

// The box says so; nothing is left behind, a folder in the way stays as it was.
void TestTableSearch::exportFails()
{
    QFETCH(QString, strWhere);
    QTemporaryDir dir;
    // Made for both data rows. In the second, taken.csv is itself a folder, and the one inside it
    // shows afterwards whether it was touched.
    QVERIFY(QDir(dir.path()).mkpath(QStringLiteral("taken.csv/inside")));
    const QString strPath = dir.filePath(strWhere);
    VelSMDataViewWidget::setSaveFileChooser([&](QWidget*, const QString&) { return strPath; });
    // Has to exist before the export starts, because a modal box would otherwise wait for a user.
    ModalBoxCatcher catcher;
    action(QStringLiteral("导出CSV…"))->trigger();
    QCOMPARE(catcher.boxes().size(), 1);
    // The message names the path with the platform's separators, so the expected text is converted
    // too.
    QVERIFY2(
        catcher.texts().first().startsWith(QStringLiteral("导出失败，无法写入 ") + QDir::toNativeSeparators(strPath)),
        qPrintable(catcher.texts().first()));
    QVERIFY(catcher.boxes().first().bHasParent);
    // No partly written or temporary file may remain, and no missing folder may have been created.
    QCOMPARE(QDir(dir.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries),
        QStringList { QStringLiteral("taken.csv") });
    QCOMPARE(QDir(dir.filePath(QStringLiteral("taken.csv"))).entryList(QDir::NoDotAndDotDot | QDir::AllEntries),
        QStringList { QStringLiteral("inside") });
}

// The moc output is included below it because the class with Q_OBJECT is declared in a .cpp file,
// not in a header.
TESSALY_TEST_MAIN(TestTableSearch)
#include "tst_tablesearch.moc"
