/*
 * Sends an address either to a replaceable opener or to the desktop, and gives both the same
 * failure callback, which shows a message box with the address to copy.
 */
#include "LumBrowser.h"

#include "TessPlatform.h"

#include <QAbstractButton>
#include <QApplication>
#include <QClipboard>
#include <QMessageBox>
#include <QPushButton>
#include <QUrl>

namespace {

LumBrowser::Opener& openerOverride()
{
    // Created on first use, so it is ready whenever open or setOpener is first called.
    static LumBrowser::Opener s_opener;
    return s_opener;
}

// Enough of a long address to recognise it; the copy button takes all of it.
QString shownAddress(const QString& strAddress)
{
    const int kShownLength = 300;
    // An address of 450 characters is shown as its first 300 and an ellipsis.
    return strAddress.size() <= kShownLength ? strAddress : strAddress.left(kShownLength) + QStringLiteral("…");
}

// Not modal for the program: the user may go on working and copy later.
void showOpenFailure(const QString& strAddress)
{
    auto* pBox = new QMessageBox(QApplication::activeWindow());
    // show() returns at once, so the box outlives this function and deletes itself when closed.
    pBox->setAttribute(Qt::WA_DeleteOnClose);
    pBox->setWindowModality(Qt::NonModal);
    pBox->setIcon(QMessageBox::Information);
    pBox->setWindowTitle(QStringLiteral("无法打开链接"));
    // Keeps markup in an address from being rendered.
    pBox->setTextFormat(Qt::PlainText);
    pBox->setText(QStringLiteral("没有能打开这个链接的浏览器。请复制下面的地址，在浏览器中打开：\n\n")
        + shownAddress(strAddress));
    pBox->setTextInteractionFlags(Qt::TextSelectableByMouse);
    QPushButton* pCopy = pBox->addButton(QStringLiteral("复制地址"), QMessageBox::AcceptRole);
    pBox->addButton(QStringLiteral("关闭"), QMessageBox::RejectRole);
    pBox->setDefaultButton(pCopy);
    // The lambda holds its own copy of the full address, since it runs after this function has
    // returned.
    QObject::connect(
        pCopy, &QAbstractButton::clicked, pBox, [strAddress]() { QGuiApplication::clipboard()->setText(strAddress); });
    pBox->show();
}

} // namespace

void LumBrowser::open(const QUrl& url)
{
    const QString strAddress = url.toString();
    auto onFailure = [strAddress]() { showOpenFailure(strAddress); };
    // An empty std::function tests false, which selects the desktop.
    if (const Opener& opener = openerOverride())
        opener(url, onFailure);
    else
        TessPlatform::openUrlOnDesktop(url, onFailure);
}

void LumBrowser::open(const QString& strAddress)
{
    open(QUrl(strAddress, QUrl::TolerantMode));
}

void LumBrowser::setOpener(Opener opener)
{
    openerOverride() = std::move(opener);
}
