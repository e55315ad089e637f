/*
 * Gives the test process its own HOME and XDG folders and fixed locale, DPI and platform settings.
 * prepare() must run before the application object is made, as Qt reads the platform settings
 * there.
 */
#include "TestEnvironment.h"

#include <QDir>
#include <QLocale>
#include <QStandardPaths>

#include <cstdlib>
#include <filesystem>
#include <string>

#include <sys/stat.h>
#include <unistd.h>

namespace {

std::string makeTempDir(const char* pPattern)
{
    const char* pTmp = std::getenv("TMPDIR");
    std::string strTemplate = std::string(pTmp && *pTmp ? pTmp : "/tmp") + "/" + pPattern + "-XXXXXX";
    if (!mkdtemp(strTemplate.data()))
        return std::string();
    chmod(strTemplate.c_str(), 0700);
    return strTemplate;
}

void setIfEmpty(const char* pName, const char* pValue)
{
    const char* pOld = std::getenv(pName);
    // A value that is set but empty counts as unset.
    if (!pOld || !*pOld)
        setenv(pName, pValue, 1);
}

// The folder of this process's HOME and XDG folders, removed when it exits.
std::string& processRoot()
{
    static std::string s_strRoot;
    return s_strRoot;
}

void removeProcessRoot()
{
    std::error_code error;
    std::filesystem::remove_all(processRoot(), error);
}

} // namespace

void TestEnvironment::prepare()
{
    const std::string strRoot = makeTempDir("tessaly-test");
    if (!strRoot.empty()) {
        // The exit handler is registered once; a further prepare() deletes the previous folder
        // instead. Calling processRoot() before atexit also matters: the static string is then
        // built first and so destroyed after the handler has used it.
        if (processRoot().empty())
            std::atexit(removeProcessRoot);
        else
            removeProcessRoot();
        processRoot() = strRoot;
        // Mode 0700 is what the XDG rules ask of the runtime directory.
        for (const char* pName : { "runtime", "home", "cache", "config", "data" })
            mkdir((strRoot + "/" + pName).c_str(), 0700);
        setenv("XDG_RUNTIME_DIR", (strRoot + "/runtime").c_str(), 1);
        setenv("HOME", (strRoot + "/home").c_str(), 1);
        setenv("XDG_CACHE_HOME", (strRoot + "/cache").c_str(), 1);
        setenv("XDG_CONFIG_HOME", (strRoot + "/config").c_str(), 1);
        setenv("XDG_DATA_HOME", (strRoot + "/data").c_str(), 1);
    }
    setenv("LANG", "C.UTF-8", 1);
    setenv("LC_ALL", "C.UTF-8", 1);
    setenv("QT_FONT_DPI", "96", 1);
    setenv("QT_XCB_GL_INTEGRATION", "none", 1);
    const char* pDisplay = std::getenv("DISPLAY");
    // Without an X display the offscreen platform is used, unless the caller already chose one.
    if (!pDisplay || !*pDisplay)
        setIfEmpty("QT_QPA_PLATFORM", "offscreen");
}

void TestEnvironment::finish()
{
    QLocale::setDefault(QLocale::c());
    QStandardPaths::setTestModeEnabled(true);
}
