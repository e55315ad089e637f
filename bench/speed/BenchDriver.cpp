/*
 * Runs the requested benchmark parts as child processes and merges their output into one report on
 * standard output, while progress and errors go to standard error. run calls prepareHome before
 * anything else, because workers inherit the environment it sets and stageProgramDir builds under
 * the root folder it creates. runWorker turns a worker's tab-separated lines into figures and
 * appends them to m_figures, which printSummary reads once the last part is over. A failed part
 * does not stop the later ones; it only turns the exit code to 1.
 */
#include "BenchDriver.h"

#include "TableGenerator.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>

#include <cstdio>

namespace {

// Flushed line by line, so that the report keeps pace with the progress messages on standard error
// even when standard output is a pipe or a file.
void printLine(const QString& strLine)
{
    std::printf("%s\n", qPrintable(strLine));
    std::fflush(stdout);
}

// Keeps the file's name and sets the source's permissions on the copy, so that a copied program
// can still be executed. QFile::copy never overwrites, so strDir must not yet hold a file of that
// name.
bool copyFile(const QString& strSource, const QString& strDir)
{
    const QString strCopy = QDir(strDir).filePath(QFileInfo(strSource).fileName());
    return QFile::copy(strSource, strCopy) && QFile(strCopy).setPermissions(QFile(strSource).permissions());
}

} // namespace

// Works from left to right; a named option takes the next argument as its value, and a repeated
// option replaces the earlier value. bNumber is the verdict on the current argument. *pOptions is
// filled along the way, so after a false return it may be partly changed.
bool BenchDriver::parse(const QStringList& arguments, Options* pOptions, QString* pError)
{
    for (int i = 0; i < arguments.size(); ++i) {
        const QString& strArgument = arguments.at(i);
        // Past the end of the list value() gives an empty string, which no option accepts, so an
        // option without its value ends in the usage message.
        const QString strValue = arguments.value(i + 1);
        bool bNumber = false;
        if (strArgument == QLatin1String("--rows")) {
            // The first size given replaces the default sizes rather than adding to them. With
            // "--rows 5000,1" the 5000 is appended, the 1 fails the minimum of 2 and the whole
            // command line is refused. A list with no numbers leaves bNumber false and is refused
            // too.
            pOptions->generatedRows.clear();
            for (const QString& strRows : strValue.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
                const int nRows = strRows.toInt(&bNumber);
                bNumber = bNumber && nRows >= 2;
                if (!bNumber)
                    break;
                pOptions->generatedRows.append(nRows);
            }
            ++i;
        } else if (strArgument == QLatin1String("--budget")) {
            pOptions->dBudgetSeconds = strValue.toDouble(&bNumber);
            ++i;
        } else if (strArgument == QLatin1String("--only")) {
            // Only an empty list is refused here. The names themselves are checked in run, which
            // reports an unknown one when its turn comes.
            pOptions->parts = strValue.split(QLatin1Char(','), Qt::SkipEmptyParts);
            bNumber = !pOptions->parts.isEmpty();
            ++i;
        } else {
            // Whatever is not a known option must be the number of rounds, so a misspelt option
            // such as "--row" fails the conversion here and brings up the usage message. Zero
            // converts but is refused, as there would be no round to measure.
            pOptions->nRounds = strArgument.toInt(&bNumber);
            bNumber = bNumber && pOptions->nRounds > 0;
        }
        if (!bNumber) {
            *pError = QStringLiteral("usage: bench_speed [ROUNDS] [--rows N,N...] [--budget SECONDS] "
                                     "[--only tables,search,calculate,trace,startup]");
            return false;
        }
    }
    return true;
}

BenchDriver::BenchDriver(const Options& options)
    : m_options(options)
{
}

// Creates the root folder and points HOME and the XDG variables into it. qputenv changes this
// process's own environment, and QProcess passes that on to the workers, so this has to happen
// before the first of them starts.
bool BenchDriver::prepareHome()
{
    QTemporaryDir root(QDir::tempPath() + QStringLiteral("/tessaly-bench-XXXXXX"));
    if (!root.isValid())
        return false;
    // root is a local object and would delete the folder when this method returns; run removes it
    // at the end instead.
    root.setAutoRemove(false);
    m_strRoot = root.path();
    const struct
    {
        const char* pVariable;
        const char* pFolder;
    } folders[] = { { "HOME", "home" }, { "XDG_CONFIG_HOME", "config" }, { "XDG_DATA_HOME", "data" },
        { "XDG_CACHE_HOME", "cache" }, { "XDG_RUNTIME_DIR", "runtime" } };
    for (const auto& folder : folders) {
        const QString strPath = QDir(m_strRoot).filePath(QString::fromLatin1(folder.pFolder));
        // Qt refuses a run-time folder that others may read.
        if (!QDir().mkpath(strPath)
            || !QFile::setPermissions(strPath, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner))
            return false;
        qputenv(folder.pVariable, QFile::encodeName(strPath));
    }
    // A platform chosen by the caller wins, so the benchmark can also be run on a real display;
    // without one no display is needed.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // The side page asks a closed loopback port: no round reaches the network.
    qputenv("TESSALY_COMMUNITY_URL", "http://127.0.0.1:9");
    return true;
}

// Fills a new folder under the root with this program, the file named by TESSALY_BENCH_TESSCORE
// and a database renamed to Section.db, because a worker looks for its files beside its own
// executable. Returns the path of the copied program, or an empty string once the reason is on
// standard error. strName must be new in this run, since the copies do not overwrite.
QString BenchDriver::stageProgramDir(const QString& strName, int nGeneratedRows)
{
    const QString strDir = QDir(m_strRoot).filePath(strName);
    const QString strDb = QDir(strDir).filePath(QStringLiteral("Section.db"));
    if (!QDir().mkpath(strDir) || !copyFile(QCoreApplication::applicationFilePath(), strDir)
        || !copyFile(QStringLiteral(TESSALY_BENCH_TESSCORE), strDir)
        || !QFile::copy(QStringLiteral(TESSALY_BENCH_SECTION_DB), strDb)) {
        std::fprintf(stderr, "cannot stage a program directory in %s\n", qPrintable(strDir));
        return QString();
    }
    // The generator is given the staged copy, so the source database keeps its content. Zero rows
    // means the catalogue as it is, and an empty string from generate means success.
    if (nGeneratedRows > 0) {
        const QString strError = TableGenerator::generate(strDb, nGeneratedRows);
        if (!strError.isEmpty()) {
            std::fprintf(stderr, "cannot generate the table: %s\n", qPrintable(strError));
            return QString();
        }
    }
    return QDir(strDir).filePath(QFileInfo(QCoreApplication::applicationFilePath()).fileName());
}

// Blocks until the worker ends, so two workers never compete for the processor during a
// measurement. The output is read only after that, which means a part's lines appear together.
bool BenchDriver::runWorker(const QString& strProgram, const QStringList& arguments, const QString& strWhat)
{
    std::fprintf(stderr, "bench_speed: measuring %s ...\n", qPrintable(strWhat));
    QProcess worker;
    worker.start(strProgram, arguments);
    // Long enough for a slow table at many rounds; a hung worker must not hang the run.
    if (!worker.waitForFinished(30 * 60 * 1000)) {
        // The second wait lets QProcess collect the killed process. Its exit status is then a
        // crash, so bDone below becomes false, while the lines it wrote before that are still
        // read.
        worker.kill();
        worker.waitForFinished();
    }
    // Output ending in a newline leaves an empty last element, which the loop skips. A figure line
    // is both stored for the summary and printed as report text; other text, such as a worker's
    // own heading, passes through unchanged.
    const QStringList lines = QString::fromUtf8(worker.readAllStandardOutput()).split(QLatin1Char('\n'));
    for (const QString& strLine : lines) {
        BenchFigure figure;
        if (BenchFigure::fromLine(strLine, &figure)) {
            m_figures.append(figure);
            printLine(figure.toReportText());
        } else if (!strLine.isEmpty()) {
            printLine(strLine);
        }
    }
    const bool bDone = worker.exitStatus() == QProcess::NormalExit && worker.exitCode() == 0;
    // Qt's own warnings are noise beside the figures, unless the worker failed.
    if (!bDone) {
        printLine(QStringLiteral("  (%1 did not complete: no figures)").arg(strWhat));
        std::fprintf(stderr, "%s", worker.readAllStandardError().constData());
    }
    return bDone;
}

// Measures the catalogue first and then each generated size, every one from its own staged folder.
// With the default options the folders are stage, stage-10000 and stage-100000, and three workers
// run one after the other.
bool BenchDriver::runTables()
{
    bool bDone = true;
    // Zero stands for the catalogue. It cannot clash with a requested size, because parse refuses
    // sizes below 2.
    QVector<int> sizes { 0 };
    sizes += m_options.generatedRows;
    for (const int nRows : qAsConst(sizes)) {
        // A blank line separates the sizes; the first needs none, as run has already printed one
        // before the part.
        if (nRows != sizes.first())
            printLine(QString());
        const QString strWhat = nRows > 0 ? QStringLiteral("a generated table of %1 rows").arg(nRows)
                                          : QStringLiteral("the catalogue's largest table and its seamless pipes");
        const QString strProgram
            = stageProgramDir(nRows > 0 ? QStringLiteral("stage-%1").arg(nRows) : QStringLiteral("stage"), nRows);
        // The earlier result comes last in the condition: put first, a failed size would
        // short-circuit the worker call and the remaining sizes would not be measured. The same
        // order is used in run.
        bDone = !strProgram.isEmpty()
            && runWorker(strProgram,
                { QStringLiteral("--worker"), QStringLiteral("table"), QString::number(m_options.nRounds),
                    QString::number(m_options.dBudgetSeconds),
                    nRows > 0 ? QStringLiteral("generated") : QStringLiteral("catalogue") },
                strWhat)
            && bDone;
    }
    return bDone;
}

// Returns 1 when the home cannot be made, a part fails or a part name is unknown. Missed goals
// appear only in the summary.
int BenchDriver::run()
{
    if (!prepareHome()) {
        std::fprintf(stderr, "cannot make the temporary home\n");
        return 1;
    }
    printLine(QStringLiteral("Tessaly speed benchmark: medians of rounds in which floor and subject alternate; "
                             "ratio = subject / floor"));
    printLine(QStringLiteral("temporary HOME and XDG folders under %1; platform %2")
                  .arg(m_strRoot, qEnvironmentVariable("QT_QPA_PLATFORM")));
    // The calculate, trace and startup parts run this executable where it stands; the tables and
    // search parts run a staged copy.
    const QString strSelf = QCoreApplication::applicationFilePath();
    const QString strRounds = QString::number(m_options.nRounds);
    // The quick parts take more rounds for the same steadiness.
    const QString strManyRounds = QString::number(m_options.nRounds * 10);
    bool bDone = true;
    for (const QString& strPart : qAsConst(m_options.parts)) {
        printLine(QString());
        if (strPart == QLatin1String("tables")) {
            bDone = runTables() && bDone;
        } else if (strPart == QLatin1String("search")) {
            // From a staged directory, as the tables: no trace library beside it.
            const QString strProgram = stageProgramDir(QStringLiteral("stage-search"), 0);
            bDone = !strProgram.isEmpty()
                && runWorker(strProgram, { QStringLiteral("--worker"), strPart, strRounds },
                    QStringLiteral("the searches on the catalogue"))
                && bDone;
        } else if (strPart == QLatin1String("calculate")) {
            bDone = runWorker(strSelf, { QStringLiteral("--worker"), strPart, strManyRounds }, strPart) && bDone;
        } else if (strPart == QLatin1String("trace")) {
            bDone = runWorker(strSelf,
                        { QStringLiteral("--worker"), strPart, strManyRounds, QStringLiteral(TESSALY_BENCH_SPURWELL) },
                        strPart)
                && bDone;
        } else if (strPart == QLatin1String("startup")) {
            bDone = runWorker(strSelf,
                        { QStringLiteral("--worker"), strPart, strRounds, QStringLiteral(TESSALY_BENCH_MAIN_PROGRAM),
                            QStringLiteral(TESSALY_BENCH_BARE_WINDOW), QStringLiteral(TESSALY_BENCH_PLUGIN_DIR),
                            m_strRoot },
                        strPart)
                && bDone;
        } else {
            // An unknown name is reported in its place in the report and the remaining parts still
            // run, but the exit code will be 1.
            printLine(QStringLiteral("no part called %1").arg(strPart));
            bDone = false;
        }
    }
    // The root can go only now, since the workers had their home and their staged programs in it.
    printSummary();
    QDir(m_strRoot).removeRecursively();
    return bDone ? 0 : 1;
}

// Depends on the order of m_figures: a detail is named by the last unindented figure before it. If
// "  one request within a frame" misses its goal under "calculate (4 boxes, 5 formulas)", the line
// reads "calculate (4 boxes, 5 formulas), one request within a frame".
void BenchDriver::printSummary() const
{
    int nGoals = 0;
    QStringList missed;
    QString strHeading;
    for (const BenchFigure& figure : m_figures) {
        // Indented figures detail the one above them.
        const bool bDetail = figure.strLabel.startsWith(QLatin1Char(' '));
        // Done before the goal check, because a figure without a goal can still be the heading of
        // details that have one.
        if (!bDetail)
            strHeading = figure.strLabel;
        if (!figure.hasGoal())
            continue;
        ++nGoals;
        if (!figure.isGoalMet())
            missed.append(bDetail ? strHeading + QStringLiteral(", ") + figure.strLabel.trimmed() : figure.strLabel);
    }
    printLine(QString());
    printLine(QStringLiteral("goals met: %1 of %2").arg(nGoals - missed.size()).arg(nGoals));
    for (const QString& strLabel : qAsConst(missed))
        printLine(QStringLiteral("  not met: %1").arg(strLabel));
}
