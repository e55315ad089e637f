/*
 * Re-runs the test executable from a temporary directory and fills program directories with
 * copies. The first process copies itself, marks the environment, forks and waits; the copy finds
 * the mark through isStaged() and is meant to run the tests instead of staging again. Paths taken
 * from applicationDirPath() then lie in the temporary directory, so the copy functions that use it
 * belong in the staged process.
 */
#include "StagedProgram.h"

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include <sys/wait.h>
#include <unistd.h>

namespace {
const char* const kStagedVariable = "TESSALY_TEST_STAGED";
}

bool StagedProgram::isStaged()
{
    const char* pValue = std::getenv(kStagedVariable);
    return pValue && *pValue;
}

int StagedProgram::runStagedCopy(int argc, char* argv[])
{
    namespace fs = std::filesystem;
    std::error_code error;
    // The link names the running file itself, whereas argv[0] may be relative or a bare name.
    const fs::path self = fs::read_symlink("/proc/self/exe", error);
    if (error) {
        std::fprintf(stderr, "cannot find the test program: %s\n", error.message().c_str());
        return 1;
    }
    std::string strTemplate = (fs::temp_directory_path() / "tessaly-stage-XXXXXX").string();
    // mkdtemp replaces the XXXXXX in place, so strTemplate holds the real directory name from here
    // on.
    if (!mkdtemp(strTemplate.data())) {
        std::perror("mkdtemp");
        return 1;
    }
    const fs::path copy = fs::path(strTemplate) / self.filename();
    fs::copy_file(self, copy, error);
    if (error) {
        std::fprintf(stderr, "cannot copy the test program: %s\n", error.message().c_str());
        return 1;
    }
    // Set before the fork so that the child inherits it through execv.
    setenv(kStagedVariable, "1", 1);
    int nStatus = 0;
    const pid_t child = fork();
    if (child == 0) {
        argv[0] = const_cast<char*>(copy.c_str());
        (void)argc;
        execv(copy.c_str(), argv);
        // Reached only when execv failed. _exit ends the child without running the exit handlers
        // and buffer flushes that belong to the parent.
        std::perror("execv");
        _exit(127);
    }
    if (child < 0 || waitpid(child, &nStatus, 0) < 0) {
        std::perror("fork");
        return 1;
    }
    // The child has ended by now, so its files can go. A failure to remove them does not change
    // the result.
    fs::remove_all(strTemplate, error);
    if (WIFEXITED(nStatus))
        return WEXITSTATUS(nStatus);
    std::fprintf(stderr, "the staged test program died (signal %d)\n", WIFSIGNALED(nStatus) ? WTERMSIG(nStatus) : 0);
    return 1;
}

QString StagedProgram::copyInto(const QString& strProgram, const QString& strDir)
{
    const QString strCopy = QDir(strDir).filePath(QFileInfo(strProgram).fileName());
    QFile::remove(strCopy);
    if (!QFile::copy(strProgram, strCopy))
        return QString();
    QFile(strCopy).setPermissions(QFile(strProgram).permissions());
    return strCopy;
}

QString StagedProgram::copyBuiltCatalogue(const QString& strBuiltDir, const QString& strLibraryFileName)
{
    const QString strTo = QCoreApplication::applicationDirPath();
    for (const QString& strName : { strLibraryFileName, QStringLiteral("Section.db") }) {
        // QFile::copy does not overwrite, so a library or Section.db already in the directory, for
        // example from StagedCatalogue::stage, makes this return an error.
        if (!QFile::copy(strBuiltDir + QLatin1Char('/') + strName, strTo + QLatin1Char('/') + strName))
            return QStringLiteral("cannot copy ") + strName;
    }
    const QString strImages = strBuiltDir + QStringLiteral("/images");
    QDirIterator it(strImages, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString strFile = it.next();
        // Keeps the subfolders: with strImages "/b/images", the file "/b/images/x/1.png" goes to
        // "images/x/1.png" beside the program.
        const QString strTarget = strTo + QStringLiteral("/images") + strFile.mid(strImages.size());
        QDir().mkpath(QFileInfo(strTarget).absolutePath());
        if (!QFile::copy(strFile, strTarget))
            return QStringLiteral("cannot copy ") + strFile;
    }
    return QString();
}
