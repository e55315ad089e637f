/*
 * A non-empty environment value, decoded as UTF-8, wins over the address compiled in.
 */
#include "CommunitySite.h"

#include <QByteArray>

QString CommunitySite::baseUrl()
{
    const QByteArray override = qgetenv("TESSALY_COMMUNITY_URL");
    if (!override.isEmpty())
        return QString::fromUtf8(override);
    return QStringLiteral(TESSALY_COMMUNITY_URL_DEFAULT);
}
