// The host registry's hive parser on any bytes, and lookups of what it found.
#include "RegHive.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* pData, size_t nSize)
{
    // A deep copy of the input; the fuzzer's buffer itself is never handed to the parser.
    const QByteArray bytes(reinterpret_cast<const char*>(pData), int(nSize));
    const RegHive hive = RegHive::parse(bytes);
    for (const char* pszKey : { "HKEY_CURRENT_USER\\Software\\Corvane\\Lum",
             "HKEY_CURRENT_USER\\Software\\Corvane\\Lum\\Debug", "HKEY_LOCAL_MACHINE\\SOFTWARE\\Corvane\\Lum" }) {
        // Lookups go by the folded path, so the spelling listed above passes through foldedKeyPath
        // before holdsKey and value see it.
        const QString strKey = RegHive::foldedKeyPath(QString::fromLatin1(pszKey));
        if (!hive.holdsKey(strKey))
            continue;
        for (const char* pszName :
            { "UserName", "tag", "Version", "ChannelVersion", "Path", "StartPath", "DebugMode" }) {
            const QVariant value = hive.value(strKey, QString::fromLatin1(pszName));
            // An invalid QVariant passes, so a name may be missing; a valid one must be text or an
            // int.
            if (value.isValid() && value.type() != QVariant::String && value.type() != QVariant::Int)
                __builtin_trap();
        }
    }
    return 0;
}
