#pragma once

#include "StagedProgram.h"
#include "TestEnvironment.h"

#include <QApplication>
#include <QTest>

// main() of a GUI test in the fixed test environment.
#define TESSALY_TEST_MAIN(TestObject)                                                                                  \
    int main(int argc, char* argv[])                                                                                   \
    {                                                                                                                  \
        TestEnvironment::prepare();                                                                                    \
        QApplication app(argc, argv);                                                                                  \
        TestEnvironment::finish();                                                                                     \
        TestObject tc;                                                                                                 \
        return QTest::qExec(&tc, argc, argv);                                                                          \
    }

// The same, run from a copy of the test program in a fresh temporary program
// directory (QCoreApplication::applicationDirPath()), where the test may put
// its own Section.db, pictures and libraries.
#define TESSALY_STAGED_TEST_MAIN(TestObject)                                                                           \
    int main(int argc, char* argv[])                                                                                   \
    {                                                                                                                  \
        if (!StagedProgram::isStaged())                                                                                \
            return StagedProgram::runStagedCopy(argc, argv);                                                           \
        TestEnvironment::prepare();                                                                                    \
        QApplication app(argc, argv);                                                                                  \
        TestEnvironment::finish();                                                                                     \
        TestObject tc;                                                                                                 \
        return QTest::qExec(&tc, argc, argv);                                                                          \
    }
