// Qt's own texts come in Simplified Chinese under any system locale (the
// tests run under C.UTF-8): standard buttons, line-edit menus, file dialogs.
#include "TestMain.h"
#include "VelQtTranslation.h"

#include <QAction>
#include <QDialogButtonBox>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>

// All cases share the one translator installed in initTestCase, so what they check is the effect
// of that single call on texts Qt supplies by itself.
class TestQtTranslation : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void standardButtons_data();
    void standardButtons();
    void lineEditMenu();
    void fileDialog();
    void numbersStayC();
};

void TestQtTranslation::initTestCase()
{
    // With the system locale at C, Chinese texts can only come from the install call below, not
    // from the machine's own language.
    QCOMPARE(QLocale::system().name(), QStringLiteral("C"));
    QVERIFY2(VelQtTranslation::install(qApp), "Qt's zh_CN translation (qttranslations5-l10n) is not installed");
}

void TestQtTranslation::standardButtons_data()
{
    QTest::addColumn<int>("nButton");
    QTest::addColumn<QString>("strText");
    QTest::newRow("OK") << int(QDialogButtonBox::Ok) << QStringLiteral("确定");
    QTest::newRow("Cancel") << int(QDialogButtonBox::Cancel) << QStringLiteral("取消");
    QTest::newRow("Save") << int(QDialogButtonBox::Save) << QStringLiteral("保存");
    QTest::newRow("Close") << int(QDialogButtonBox::Close) << QStringLiteral("关闭");
    QTest::newRow("Yes") << int(QDialogButtonBox::Yes) << QStringLiteral("是(&Y)");
}

void TestQtTranslation::standardButtons()
{
    QFETCH(int, nButton);
    QFETCH(QString, strText);
    QDialogButtonBox box { QDialogButtonBox::StandardButtons(nButton) };
    // The box is built from this one flag, so button() finds it. The "&" in a text such as "是(&Y)"
    // marks the keyboard mnemonic and is part of what is compared.
    QCOMPARE(box.button(QDialogButtonBox::StandardButton(nButton))->text(), strText);
}

void TestQtTranslation::lineEditMenu()
{
    QLineEdit edit;
    QMenu* pMenu = edit.createStandardContextMenu();
    QStringList texts;
    for (QAction* pAction : pMenu->actions()) {
        // An entry's text may carry its shortcut after a tab: "撤消(&U)\tCtrl+Z" is cut to "撤消(&U)".
        // Separators have no text to compare.
        if (!pAction->isSeparator())
            texts << pAction->text().section(QLatin1Char('\t'), 0, 0);
    }
    // The caller owns this menu. It goes before QCOMPARE, which returns from the method on a
    // mismatch and would skip a later delete.
    delete pMenu;
    QCOMPARE(texts,
        (QStringList { QStringLiteral("撤消(&U)"), QStringLiteral("重做(&R)"), QStringLiteral("剪切(&T)"),
            QStringLiteral("复制(&C)"), QStringLiteral("粘贴(&P)"), QStringLiteral("删除"), QStringLiteral("全选") }));
}

void TestQtTranslation::fileDialog()
{
    // translate() returns the English source when no translator knows the text, so a missing
    // catalogue shows up here as "Look in:".
    QCOMPARE(QCoreApplication::translate("QFileDialog", "Look in:"), QStringLiteral("查找范围："));
}

void TestQtTranslation::numbersStayC()
{
    // Only texts change: numbers keep "." as their decimal point.
    QCOMPARE(QLocale().toString(12.5), QStringLiteral("12.5"));
}

TESSALY_TEST_MAIN(TestQtTranslation)
#include "tst_qttranslation.moc"
