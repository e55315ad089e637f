#include "LumWebPage.h"

#include <QInputDialog>
#include <QLabel>
#include <QMessageBox>
#include <QNetworkRequest>

LumWebPage::LumWebPage(QObject* parent)
    : QWebPage(parent)
{
}

bool LumWebPage::acceptNavigationRequest(QWebFrame* frame, const QNetworkRequest& request, NavigationType type)
{
    emit sigNavigationRequest(request.url());
    return QWebPage::acceptNavigationRequest(frame, request, type);
}

void LumWebPage::javaScriptAlert(QWebFrame* /*frame*/, const QString& msg)
{
    QMessageBox box(view());
    box.setWindowTitle(QStringLiteral("提示"));
    box.setTextFormat(Qt::PlainText);
    box.setText(msg);
    box.addButton(QStringLiteral("确定"), QMessageBox::AcceptRole);
    box.exec();
}

bool LumWebPage::javaScriptConfirm(QWebFrame* /*frame*/, const QString& msg)
{
    QMessageBox box(view());
    box.setWindowTitle(QStringLiteral("确认"));
    box.setTextFormat(Qt::PlainText);
    box.setText(msg);
    box.addButton(QStringLiteral("确定"), QMessageBox::AcceptRole);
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
