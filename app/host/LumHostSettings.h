#pragma once

#include <QString>

// The host workbench's settings that the program reads (never writes), and
// the version resources of program files.
namespace LumHostSettings {

// Host keys, spelt as the program has always spelt them; the registry compares
// key paths without regard to letter case, so they name one key.
extern const QString kHostKey; // "HKEY_CURRENT_USER\SoftWare\Corvane\Lum"
extern const QString kHostKeyTitle; // "HKEY_CURRENT_USER\Software\Corvane\Lum"
extern const QString kHostKeyUpper; // "HKEY_CURRENT_USER\SOFTWARE\Corvane\Lum"
extern const QString kHostDebugKey; // "HKEY_CURRENT_USER\SOFTWARE\Corvane\Lum\Debug"
extern const QString kMachineHostKey; // "HKEY_LOCAL_MACHINE\SOFTWARE\Corvane\Lum"

// UserName, read anew on every call ("" when missing).
QString readHostUserName();

// ChannelVersion of the machine, else the user's Version. A non-empty answer
// is kept for the life of the process; an empty one is asked again next time.
QString readHostVersion();

// Empties the host-version cache, so that tests can start each case afresh.
void forgetHostVersion();

// The host edition "tag" (2 release, 1 preview, otherwise test; 0 when missing).
int readHostEditionTag();

// The folder name under the host's Core folder: Version, "1" when empty.
QString readHostCoreVersion();

// The host's installation directory (Path), "" when missing.
QString readHostInstallPath();

// Full path of the host's start program (StartPath), "" when missing.
QString readHostStartPath();

// DebugMode, false when missing.
bool readHostDebugMode();

// The FileVersion string of the file's version resource, under the first entry
// of its translation table; "" for a missing file, no resource, no translation
// table or no such string. A relative name is looked up in the program's own
// directory, never in the current one; a bare program name also under its
// platform file name (TessalyMain.exe on Windows).
QString readFileVersion(const QString& strFile);

// The product version of the file's version resource as "a.b.c.d";
// "1.0.0.8" when the file does not exist, "0.0.0.0" when it has no resource.
QString readProductVersion(const QString& strFile);

} // namespace LumHostSettings
