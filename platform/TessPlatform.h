#pragma once

#include <QString>

#include <optional>

class QWidget;

// What the program needs from the operating system, behind one small interface.
namespace TessPlatform {

// Asks the window system to keep the top-level window above all others (or no
// longer). Window flags are not touched. Returns false where the platform has
// no such notion (for example the offscreen platform).
bool setWindowTopMost(QWidget* pWindow, bool bTopMost);

// Opens strUrl in a browser when the desktop's own URL handling failed: on
// Linux a browser launcher ("x-www-browser", found on PATH) started with the
// address as its one argument, never through a shell; on Windows the shell's
// "OPEN" of IEXPLORE.EXE. Returns false when nothing could be started.
bool openUrlInFallbackBrowser(const QString& strUrl);

// Whether the machine has a working network connection: on Linux some
// non-loopback interface that is up and running, on Windows IsNetworkAlive.
bool isNetworkAlive();

// Fixes the answer of isNetworkAlive for tests, so that code which decides on
// the network can be tried both ways on any machine; nullopt restores the probe.
void setNetworkAliveOverride(std::optional<bool> alive);

// File name of a shared library built from the target baseName
// ("libTesscore.so" here, "Tesscore.dll" on Windows).
QString sharedLibraryFileName(const QString& strBaseName);

// Full path (native separators) of that library in the program's own directory.
QString programLibraryPath(const QString& strBaseName);

} // namespace TessPlatform
