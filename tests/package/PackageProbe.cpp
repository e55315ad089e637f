// Loaded into the installed program with LD_PRELOAD by check-package.sh: once
// the main window is up it picks a profile category as a click would, reads the
// table that loads, writes what it saw (and the window icon's sizes and the
// menu entry the program names) to $TESSALY_PROBE_REPORT and quits. It
// knows the program only through its widgets, so it tests the package's own
// program, library and catalogue.
#include <QAbstractButton>
#include <QAbstractItemModel>
#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QTableView>
#include <QTimer>

namespace {

const QString kProfile = QStringLiteral("工字钢");
constexpr int kPollMs = 50;
constexpr int kGiveUpMs = 30000;

void report(const QString& strText)
{
    QFile file(qEnvironmentVariable("TESSALY_PROBE_REPORT"));
    if (file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        file.write(strText.toUtf8());
    QCoreApplication::exit(strText.startsWith(QLatin1String("rows ")) ? 0 : 3);
}

// The picture button of the operate button captioned kProfile.
QAbstractButton* profileButton()
{
    for (QWidget* pWidget : QApplication::allWidgets()) {
        if (!pWidget->isVisible() || qstrcmp(pWidget->metaObject()->className(), "VelOperateButton") != 0)
            continue;
        const QLabel* pCaption = pWidget->findChild<QLabel*>();
        if (pCaption && pCaption->text() == kProfile)
            return pWidget->findChild<QAbstractButton*>();
    }
    return nullptr;
}

QTableView* visibleTable()
{
    for (QWidget* pWidget : QApplication::allWidgets()) {
        auto* pTable = qobject_cast<QTableView*>(pWidget);
        if (pTable && pTable->isVisible() && pTable->model())
            return pTable;
    }
    return nullptr;
}

void step(int nWaitedMs, bool bClicked)
{
    if (nWaitedMs > kGiveUpMs) {
        report(bClicked ? QStringLiteral("no table after choosing ") + kProfile
                        : QStringLiteral("no operate button ") + kProfile);
        return;
    }
    if (!bClicked) {
        if (QAbstractButton* pButton = profileButton()) {
            pButton->click();
            bClicked = true;
        }
    } else if (QTableView* pTable = visibleTable()) {
        const QAbstractItemModel* pModel = pTable->model();
        if (pModel->rowCount() > 0) {
            QStringList iconSizes;
            for (const QSize& size : QGuiApplication::windowIcon().availableSizes())
                iconSizes.append(QString::number(size.width()));
            report(QStringLiteral("rows %1 first %2 icon %3 desktop %4\n")
                       .arg(pModel->rowCount())
                       .arg(pModel->index(0, 0).data().toString(), iconSizes.join(QLatin1Char(',')),
                           QGuiApplication::desktopFileName()));
            return;
        }
    }
    QTimer::singleShot(kPollMs, [nWaitedMs, bClicked]() { step(nWaitedMs + kPollMs, bClicked); });
}

void startProbe()
{
    if (qEnvironmentVariableIsEmpty("TESSALY_PROBE_REPORT"))
        return;
    QTimer::singleShot(0, []() { step(0, false); });
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(startProbe)
