#pragma once

class QString;
class QUrl;

namespace LumBrowser {

// The desktop's handler for the address first, the platform's fallback browser
// when that fails; a failure of the fallback is not reported.
void open(const QUrl& url);

// The same for an address written as text (parsed tolerantly); the fallback
// browser is handed the text exactly as written.
void open(const QString& strAddress);

} // namespace LumBrowser
