#include "HostRegistry.h"

#include "RegHive.h"

#include <QDir>
#include <QFile>
#include <QHash>
#include <QMutex>
#include <QStringList>

#include <cerrno>
#include <ctime>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

// The registry of a Linux host: one text file per hive in the format of the
// Windows registry editor's .reg files (see docs/host-registry.md).
// HKEY_CURRENT_USER lives in the user's configuration directory, and
// HKEY_LOCAL_MACHINE in the system configuration directories, where the first
// directory whose file holds the key answers for it.
//
// A hive is read again only when its file changes (size or time): every usage
// event looks values up. Only a regular file of a modest size is read; anything
// else (a device, a pipe, a huge file) is ignored with one warning.

namespace {

const QString kCurrentUser = QStringLiteral("HKEY_CURRENT_USER");
const QString kLocalMachine = QStringLiteral("HKEY_LOCAL_MACHINE");

// A host's hive holds a few dozen lines.
constexpr qint64 kMaxHiveBytes = 1024 * 1024;
// File times are coarse: a file changed this shortly before it was read may
// change again unseen within the same time stamp, so it is read again.
constexpr qint64 kSettledNs = 2'000'000'000;

QString hiveFile(const QString& strConfigDir, const QString& strHive)
{
    return strConfigDir + QStringLiteral("/tessaly/registry/") + strHive + QStringLiteral(".reg");
}

QString configHome()
{
    const QString strHome = qEnvironmentVariable("XDG_CONFIG_HOME");
    if (strHome.isEmpty() || QDir::isRelativePath(strHome))
        return QDir::homePath() + QStringLiteral("/.config");
    return strHome;
}

QStringList configDirs()
{
    QStringList dirs;
    const QStringList entries = qEnvironmentVariable("XDG_CONFIG_DIRS").split(QLatin1Char(':'), Qt::SkipEmptyParts);
    for (const QString& strEntry : entries) {
        if (QDir::isAbsolutePath(strEntry))
            dirs.append(strEntry);
    }
    if (dirs.isEmpty())
        dirs.append(QStringLiteral("/etc/xdg"));
    return dirs;
}

qint64 nanoseconds(const timespec& time)
{
    return qint64(time.tv_sec) * 1'000'000'000 + time.tv_nsec;
}

// What tells one state of a file from another.
struct FileStamp
{
    dev_t device = 0;
    ino_t inode = 0;
    mode_t mode = 0;
    off_t size = 0;
    qint64 modified = 0;

    static FileStamp of(const struct stat& info)
    {
        return FileStamp { info.st_dev, info.st_ino, info.st_mode, info.st_size, nanoseconds(info.st_mtim) };
    }
    bool operator==(const FileStamp& other) const
    {
        return device == other.device && inode == other.inode && mode == other.mode && size == other.size
            && modified == other.modified;
    }
};

struct CachedHive
{
    FileStamp stamp;
    bool bSettled = false;
    RegHive hive;
};

QMutex& cacheMutex()
{
    static QMutex mutex;
    return mutex;
}

QHash<QString, CachedHive>& cache()
{
    static QHash<QString, CachedHive> hives;
    return hives;
}

void warnIgnored(const QString& strFile, const char* pszReason)
{
    qWarning("Host registry: %s ignored: %s", qPrintable(strFile), pszReason);
}

// Why a file of this kind is not read; null when it is.
const char* refusal(const struct stat& info)
{
    if (!S_ISREG(info.st_mode))
        return "not a regular file";
    if (info.st_size > kMaxHiveBytes)
        return "larger than 1 MiB";
    return nullptr;
}

// The file's bytes when it is a regular file within the size limit; why not otherwise.
bool readHiveBytes(const QByteArray& path, struct stat* pInfo, QByteArray* pData, const char** ppszReason)
{
    if ((*ppszReason = refusal(*pInfo)))
        return false;
    // Not blocking, and examined again once open: a pipe put in the hive's place
    // meanwhile must not hold the program before its window.
    const int fd = ::open(path.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        *ppszReason = "cannot be opened";
        return false;
    }
    bool bRead = false;
    *ppszReason = ::fstat(fd, pInfo) != 0 ? "cannot be examined" : refusal(*pInfo);
    if (!*ppszReason) {
        pData->resize(int(kMaxHiveBytes) + 1);
        qint64 nTotal = 0;
        for (;;) {
            const ssize_t nRead = ::read(fd, pData->data() + nTotal, size_t(pData->size() - nTotal));
            if (nRead < 0 && errno == EINTR)
                continue;
            if (nRead <= 0)
                break;
            nTotal += nRead;
            if (nTotal == pData->size())
                break;
        }
        pData->resize(int(nTotal));
        bRead = nTotal <= kMaxHiveBytes;
        *ppszReason = bRead ? nullptr : "larger than 1 MiB";
    }
    ::close(fd);
    return bRead;
}

// The hive in strFile, read when the file is new or changed since it was last read.
RegHive hiveAt(const QString& strFile)
{
    const QByteArray path = QFile::encodeName(strFile);
    struct stat info;
    const QMutexLocker locker(&cacheMutex());
    if (::stat(path.constData(), &info) != 0) {
        cache().remove(strFile);
        return RegHive();
    }
    auto it = cache().find(strFile);
    if (it != cache().end() && it->bSettled && it->stamp == FileStamp::of(info))
        return it->hive;

    CachedHive entry;
    QByteArray data;
    const char* pszReason = nullptr;
    if (readHiveBytes(path, &info, &data, &pszReason))
        entry.hive = RegHive::parse(data);
    entry.stamp = FileStamp::of(info);
    timespec now {};
    clock_gettime(CLOCK_REALTIME, &now);
    entry.bSettled = nanoseconds(now) - entry.stamp.modified >= kSettledNs;
    // One warning for each state of an ignored file, not one per lookup.
    const bool bWarned = it != cache().end() && it->stamp == entry.stamp;
    if (pszReason && !bWarned)
        warnIgnored(strFile, pszReason);
    cache().insert(strFile, entry);
    return entry.hive;
}

} // namespace

QVariant HostRegistry::value(const QString& strKeyPath, const QString& strName)
{
    const QString strHiveKey = RegHive::foldedKeyPath(strKeyPath);
    const QString strHive = strHiveKey.section(QLatin1Char('\\'), 0, 0);
    if (strHive == kCurrentUser.toCaseFolded())
        return hiveAt(hiveFile(configHome(), kCurrentUser)).value(strHiveKey, strName);
    if (strHive == kLocalMachine.toCaseFolded()) {
        const QStringList dirs = configDirs();
        for (const QString& strDir : dirs) {
            const RegHive hive = hiveAt(hiveFile(strDir, kLocalMachine));
            if (hive.holdsKey(strHiveKey))
                return hive.value(strHiveKey, strName);
        }
    }
    return QVariant();
}
