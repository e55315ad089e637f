#pragma once

#include <QString>
#include <QStringList>

// The program's own command line. Only a command line made of its own options
// answers without a window: --version prints the product version, --help a short
// usage. Anything else (no arguments, Qt's own options, unknown options, file
// names) starts the program as usual. It works before any application object
// exists, so a terminal without a display can ask too.
class ProgramCommandLine
{
public:
    enum class Action { StartProgram, PrintVersion, PrintHelp };

    // The action for a command line whose first entry is the program.
    static Action parse(const QStringList& arguments);

    // The text that action prints (empty for StartProgram).
    static QString text(Action action, const QString& strProgram);

    // Parses argv and prints the answer on standard output; true when the
    // program should end there.
    static bool answer(int argc, char* argv[]);
};
