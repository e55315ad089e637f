// The program's own command line: which command lines answer without a window
// and what they print.
#include "ProgramCommandLine.h"

#include <QTest>

// Lets Action be stored in a QVariant, which addColumn() and QFETCH need to carry it through the
// test table.
Q_DECLARE_METATYPE(ProgramCommandLine::Action)

class TestCommandLine : public QObject
{
    Q_OBJECT
private slots:
    void parse_data();
    void parse();
    void texts();
};

void TestCommandLine::parse_data()
{
    using Action = ProgramCommandLine::Action;
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<Action>("action");

    QTest::newRow("none") << QStringList() << Action::StartProgram;
    QTest::newRow("--version") << QStringList { QStringLiteral("--version") } << Action::PrintVersion;
    QTest::newRow("-v") << QStringList { QStringLiteral("-v") } << Action::PrintVersion;
    QTest::newRow("--help") << QStringList { QStringLiteral("--help") } << Action::PrintHelp;
    QTest::newRow("-h") << QStringList { QStringLiteral("-h") } << Action::PrintHelp;
    // The version option comes first here, so help wins by rank and not by position.
    QTest::newRow("help wins over version")
        << QStringList { QStringLiteral("--version"), QStringLiteral("--help") } << Action::PrintHelp;
    // An option the parser does not know leads to a normal start, not to an error, and the next
    // row shows that this outweighs a valid --version.
    QTest::newRow("unknown option") << QStringList { QStringLiteral("--bogus") } << Action::StartProgram;
    QTest::newRow("version with an unknown option")
        << QStringList { QStringLiteral("--version"), QStringLiteral("--bogus") } << Action::StartProgram;
    QTest::newRow("Qt's own option") << QStringList { QStringLiteral("-platform"), QStringLiteral("offscreen") }
                                     << Action::StartProgram;
    QTest::newRow("a file name") << QStringList { QStringLiteral("型钢.txt") } << Action::StartProgram;
    QTest::newRow("version with a value") << QStringList { QStringLiteral("--version=2") } << Action::StartProgram;
    // What follows -- counts as a plain argument, so --version loses its meaning as an option.
    QTest::newRow("after the end of options")
        << QStringList { QStringLiteral("--"), QStringLiteral("--version") } << Action::StartProgram;
}

void TestCommandLine::parse()
{
    QFETCH(QStringList, arguments);
    QFETCH(ProgramCommandLine::Action, action);
    // parse() takes the whole argument list with the program's name first, as
    // QCoreApplication::arguments() gives it; the rows leave that name out.
    arguments.prepend(QStringLiteral("/usr/bin/tessaly"));
    QCOMPARE(ProgramCommandLine::parse(arguments), action);
}

void TestCommandLine::texts()
{
    using Action = ProgramCommandLine::Action;
    // The macro must expand to a string literal, since it is joined with its neighbours at compile
    // time. The expected name is capitalised although tessaly is passed in, while the help line
    // below has the lower-case form.
    QCOMPARE(ProgramCommandLine::text(Action::PrintVersion, QStringLiteral("tessaly")),
        QStringLiteral("Tessaly " TESSALY_PRODUCT_VERSION "\n"));
    const QString strHelp = ProgramCommandLine::text(Action::PrintHelp, QStringLiteral("tessaly"));
    QVERIFY2(strHelp.startsWith(QStringLiteral("用法：tessaly [选项]\n")), qPrintable(strHelp));
    QVERIFY2(strHelp.contains(QStringLiteral("  -h, --help ")), qPrintable(strHelp));
    QVERIFY2(strHelp.contains(QStringLiteral("  -v, --version ")), qPrintable(strHelp));
    QCOMPARE(ProgramCommandLine::text(Action::StartProgram, QStringLiteral("tessaly")), QString());
}

// No application object is created, so parse() and text() have to work without one.
QTEST_APPLESS_MAIN(TestCommandLine)
#include "tst_commandline.moc"
