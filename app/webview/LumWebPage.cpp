#include "LumWebPage.h"

#include "LumLinkDecision.h"

#include <QEvent>
#include <QInputDialog>
#include <QLabel>
#include <QMessageBox>
#include <QNetworkRequest>

namespace {

// A script's message shown as it is, never as markup.
void prepareScriptBox(QMessageBox& box, const QString& strTitle, const QString& strMessage)
{
    box.setWindowTitle(strTitle);
    box.setTextFormat(Qt::PlainText);
    box.setText(strMessage);
    box.addButton(QStringLiteral("确定"), QMessageBox::AcceptRole);
}

} // namespace

LumWebPage::LumWebPage(QObject* parent)
    : QWebPage(parent)
{
}

bool LumWebPage::answersUserInput() const
{
    return m_lastUserInput.isValid() && m_lastUserInput.elapsed() <= kUserInputWindowMs;
}

void LumWebPage::keepToSite(const QUrl& site)
{
    m_site = site;
}

bool LumWebPage::event(QEvent* event)
{
    // The view hands the page the input it received from the window system;
    // a page's script can make none of these.
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::TouchBegin:
    case QEvent::TouchEnd:
        if (event->spontaneous())
            m_lastUserInput.start();
        break;
    default:
        break;
    }
    return QWebPage::event(event);
}

bool LumWebPage::acceptNavigationRequest(QWebFrame* frame, const QNetworkRequest& request, NavigationType type)
{
    const QUrl url = request.url();
    emit sigNavigationRequest(url);
    // A delegated link is only reported here (false); the restriction is for what would be shown.
    if (!QWebPage::acceptNavigationRequest(frame, request, type))
        return false;
    if (m_site.isEmpty() || LumWeb::isWithinSite(url, m_site))
        return true;
    emit sigNavigationRefused(url);
    return false;
}

void LumWebPage::javaScriptAlert(QWebFrame* /*frame*/, const QString& msg)
{
    QMessageBox box(view());
    prepareScriptBox(box, QStringLiteral("提示"), msg);
    box.exec();
}

bool LumWebPage::javaScriptConfirm(QWebFrame* /*frame*/, const QString& msg)
{
    QMessageBox box(view());
    prepareScriptBox(box, QStringLiteral("确认"), msg);
    // The reject button is also the escape button, so the close button means "取消".
    box.addButton(QStringLiteral("取消"), QMessageBox::RejectRole);
    // With custom buttons the result is the index of the button pressed.
    return box.exec() == 0;
}

bool LumWebPage::javaScriptPrompt(
    QWebFrame* /*frame*/, const QString& msg, const QString& defaultValue, QString* result)
{
    QInputDialog dialog(view());
    dialog.setWindowTitle(QStringLiteral("提示"));
    // The label is the line edit's buddy: a single "&" would underline the next letter.
    dialog.setLabelText(QString(msg).replace(QLatin1Char('&'), QStringLiteral("&&")));
    if (auto* pLabel = dialog.findChild<QLabel*>())
        pLabel->setTextFormat(Qt::PlainText);
    dialog.setTextEchoMode(QLineEdit::Normal);
    dialog.setTextValue(defaultValue);
    dialog.setOkButtonText(QStringLiteral("确定"));
    dialog.setCancelButtonText(QStringLiteral("取消"));
    const bool bAccepted = dialog.exec() == QDialog::Accepted;
    if (bAccepted && result)
        *result = dialog.textValue();
    return bAccepted;
}
