#include "LumBrowser.h"

#include "TessPlatform.h"

#include <QDesktopServices>
#include <QUrl>

void LumBrowser::open(const QUrl& url)
{
    if (!QDesktopServices::openUrl(url))
        TessPlatform::openUrlInFallbackBrowser(url.toString());
}
