#pragma once

#include <QString>
#include <QStringList>

// Host registry contents for tests: hive files in the Linux registry's format
// (docs/host-registry.md) under the test's temporary XDG directories.
namespace RegistryFixture {

// Replaces the user hive ($XDG_CONFIG_HOME) by strRegText; empty text removes it.
void writeUserHive(const QString& strRegText);

// Points XDG_CONFIG_DIRS at one fresh directory per entry of machineRegTexts
// (below strRoot) and writes each entry as that directory's machine hive;
// empty entries leave their directory without a hive.
void writeMachineHives(const QString& strRoot, const QStringList& machineRegTexts);

// The host's user key "HKEY_CURRENT_USER\Software\Corvane\Lum" and machine
// key "HKEY_LOCAL_MACHINE\SOFTWARE\Corvane\Lum" holding strValues (value
// lines); "" for no values.
QString userHostKey(const QString& strValues);
QString machineHostKey(const QString& strValues);

} // namespace RegistryFixture
