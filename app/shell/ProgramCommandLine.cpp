/*
 * Decides from argv whether the program answers on the terminal or goes on to open its window.
 * answer decodes the arguments, parse turns them into an Action and text supplies the output for
 * it. A true result from answer tells the caller to stop.
 */
#include "ProgramCommandLine.h"

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QFileInfo>

#include <cstdio>

namespace {

// Both parse and text use these objects, so the help lists the same names that the parser accepts.
const QCommandLineOption kHelpOption({ QStringLiteral("h"), QStringLiteral("help") }, QStringLiteral("显示本帮助"));
const QCommandLineOption kVersionOption(
    { QStringLiteral("v"), QStringLiteral("version") }, QStringLiteral("显示版本号"));

// The names "v" and "version" become "-v, --version", 13 characters, which the field width of -16
// pads on the right to 16 so that the descriptions line up.
QString optionLine(const QCommandLineOption& option)
{
    QStringList names;
    for (const QString& strName : option.names())
        names.append((strName.size() == 1 ? QStringLiteral("-") : QStringLiteral("--")) + strName);
    return QStringLiteral("  %1  %2\n").arg(names.join(QStringLiteral(", ")), -16).arg(option.description());
}

} // namespace

ProgramCommandLine::Action ProgramCommandLine::parse(const QStringList& arguments)
{
    QCommandLineParser parser;
    parser.addOption(kHelpOption);
    parser.addOption(kVersionOption);
    // parse(), not process(): process() ends the program on an option it does not know.
    if (!parser.parse(arguments))
        return Action::StartProgram;
    // Help is tested first, so "-h -v" prints the help.
    if (parser.isSet(kHelpOption))
        return Action::PrintHelp;
    if (parser.isSet(kVersionOption))
        return Action::PrintVersion;
    return Action::StartProgram;
}

QString ProgramCommandLine::text(Action action, const QString& strProgram)
{
    switch (action) {
    case Action::PrintVersion:
        // The literals are joined at compile time, so TESSALY_PRODUCT_VERSION must be a string
        // literal.
        return QStringLiteral("Tessaly " TESSALY_PRODUCT_VERSION "\n");
    case Action::PrintHelp:
        return QStringLiteral("用法：%1 [选项]\n"
                              "Tessaly 型钢手册：热轧型钢的规格表，焊接截面的截面积、理论重量和表面积。\n"
                              "不带选项时打开主窗口。\n\n选项：\n")
                   .arg(strProgram)
            + optionLine(kHelpOption) + optionLine(kVersionOption);
    case Action::StartProgram:
        break;
    }
    return QString();
}

bool ProgramCommandLine::answer(int argc, char* argv[])
{
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments.append(QString::fromLocal8Bit(argv[i]));
    const Action action = parse(arguments);
    if (action == Action::StartProgram)
        return false;
    // Only the file name goes into the usage line: "/usr/bin/tessaly" is shown as "tessaly".
    const QString strProgram
        = arguments.isEmpty() ? QStringLiteral("tessaly") : QFileInfo(arguments.first()).fileName();
    // The temporary UTF-8 array lives until the end of this statement, which keeps constData()
    // valid during the call.
    std::fputs(text(action, strProgram).toUtf8().constData(), stdout);
    return true;
}
