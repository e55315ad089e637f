#pragma once

#include <QString>

#include <functional>
#include <optional>

class QUrl;
class QWidget;

// What the program needs from the operating system, behind one small interface.
namespace TessPlatform {

// Asks the window system to keep the top-level window above all others (or no
// longer). Window flags are not touched. Returns false where the platform has
// no such notion (for example the offscreen platform).
bool setWindowTopMost(QWidget* pWindow, bool bTopMost);

// Hands the address to the desktop's own opener, never through a shell: on
// Linux xdg-open with the address as its one argument, whose exit status is
// awaited in the background; on Windows the desktop services, then the
// shell's "OPEN" of IEXPLORE.EXE. onFailure runs later, from the event loop,
// when the opener could not be started or could not open the address.
void openUrlOnDesktop(const QUrl& url, std::function<void()> onFailure);

// Whether the machine has a working network connection: on Linux some
// non-loopback interface that is up and running, on Windows IsNetworkAlive.
bool isNetworkAlive();

// Fixes the answer of isNetworkAlive for tests, so that code which decides on
// the network can be tried both ways on any machine; nullopt restores the probe.
void setNetworkAliveOverride(std::optional<bool> alive);

// Keeps the memory allocator to one arena for every thread (glibc gives each
// new thread an arena of its own, which keeps its pages after the thread's few
// allocations are freed). The program's threads allocate little and seldom.
// To be called first thing in main, before any thread starts; nothing on Windows.
void shareOneAllocatorArena();

// File name of a shared library built from the target baseName
// ("libTesscore.so" here, "Tesscore.dll" on Windows).
QString sharedLibraryFileName(const QString& strBaseName);

// Full path (native separators) of that library in the program's own directory.
QString programLibraryPath(const QString& strBaseName);

} // namespace TessPlatform
