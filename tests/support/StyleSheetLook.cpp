/*
 * Grabs the area twice, with the style sheet swapped in between, and restores the widget's own
 * sheet before comparing.
 */
#include "StyleSheetLook.h"

#include <QCoreApplication>
#include <QImage>
#include <QPixmap>
#include <QWidget>

namespace {

QImage grabLaidOut(QWidget* pArea)
{
    // Pending layout requests are delivered first, or the grab could show the old geometry.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    return pArea->grab().toImage();
}

} // namespace

bool StyleSheetLook::matches(QWidget* pWidget, const QString& strStyleSheet)
{
    QWidget* pArea = pWidget->parentWidget() ? pWidget->parentWidget() : pWidget;
    const QImage now = grabLaidOut(pArea);
    const QString strOwn = pWidget->styleSheet();
    pWidget->setStyleSheet(strStyleSheet);
    const QImage before = grabLaidOut(pArea);
    pWidget->setStyleSheet(strOwn);
    // Two null images would compare equal.
    return !now.isNull() && now == before;
}
