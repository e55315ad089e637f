#pragma once

#include <functional>

class QString;
class QUrl;

// The one way every link of the program leaves it: the desktop's own opener
// (TessPlatform::openUrlOnDesktop). When nothing can open the address, a small
// box ("无法打开链接") says so and shows the address with a button that copies
// it; it does not block the program. Whether a
// link of web content may leave at all is decided before (LumLinkDecision.h).
namespace LumBrowser {

void open(const QUrl& url);

// The same for an address written as text, parsed tolerantly.
void open(const QString& strAddress);

// Stands in for the desktop's opener (tests): it receives every address and
// calls onFailure when it could not open it. An empty function restores the
// desktop's opener.
using Opener = std::function<void(const QUrl& url, std::function<void()> onFailure)>;
void setOpener(Opener opener);

} // namespace LumBrowser
