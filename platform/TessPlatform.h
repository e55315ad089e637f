#pragma once

#include <QString>

class QWidget;

// What the program needs from the operating system, behind one small interface.
namespace TessPlatform {

// Asks the window system to keep the top-level window above all others (or no
// longer). Window flags are not touched. Returns false where the platform has
// no such notion (for example the offscreen platform).
bool setWindowTopMost(QWidget* pWindow, bool bTopMost);

// File name of a shared library built from the target baseName
// ("libTesscore.so" here, "Tesscore.dll" on Windows).
QString sharedLibraryFileName(const QString& strBaseName);

} // namespace TessPlatform
