/*
 * Both overloads go through openWithFallback, which turns to the fallback browser only after
 * QDesktopServices::openUrl has returned false.
 */
#include "LumBrowser.h"

#include "TessPlatform.h"

#include <QDesktopServices>
#include <QUrl>

namespace {

void openWithFallback(const QUrl& url, const QString& strFallbackAddress)
{
    if (!QDesktopServices::openUrl(url))
        TessPlatform::openUrlInFallbackBrowser(strFallbackAddress);
}

} // namespace

void LumBrowser::open(const QUrl& url)
{
    openWithFallback(url, url.toString());
}

void LumBrowser::open(const QString& strAddress)
{
    openWithFallback(QUrl(strAddress, QUrl::TolerantMode), strAddress);
}
