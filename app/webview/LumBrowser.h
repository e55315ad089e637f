#pragma once

class QUrl;

namespace LumBrowser {

// The desktop's handler for the address first, the platform's fallback browser
// when that fails; a failure of the fallback is not reported.
void open(const QUrl& url);

} // namespace LumBrowser
