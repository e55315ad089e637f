/*
 * Answers the network question from a process-wide override or the probe, and builds library paths
 * beside the executable.
 */
#include "TessPlatform.h"

#include "NetworkProbe.h"

#include <QCoreApplication>
#include <QDir>

namespace {

std::optional<bool>& networkAliveOverride()
{
    static std::optional<bool> s_alive;
    return s_alive;
}

} // namespace

bool TessPlatform::isNetworkAlive()
{
    const std::optional<bool>& alive = networkAliveOverride();
    // Tests whether an override is present, not its value, so a set false also skips the probe.
    return alive ? *alive : probeNetworkAlive();
}

void TessPlatform::setNetworkAliveOverride(std::optional<bool> alive)
{
    networkAliveOverride() = alive;
}

QString TessPlatform::programLibraryPath(const QString& strBaseName)
{
    return QDir::toNativeSeparators(QCoreApplication::applicationDirPath()) + QDir::separator()
        + sharedLibraryFileName(strBaseName);
}
