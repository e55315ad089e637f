/*
 * Fills the tab with one picture label and passes the label's click on as its own clicked signal.
 */
#include "VelSMCartoonWindow.h"

#include "TessPixmap.h"
#include "ZClickLabel.h"

VelSMCartoonWindow::VelSMCartoonWindow(QWidget* parent)
    : QMainWindow(parent)
{
    setCursor(Qt::PointingHandCursor);
    m_pPictureLabel = new ZClickLabel(this);
    m_pPictureLabel->setFixedSize(42, 120);
    m_pPictureLabel->setPixmap(TessPixmap::load(QStringLiteral(":/Image/Image/28.png")));
    // No layout places the label, so its position and size are fixed by hand.
    m_pPictureLabel->move(0, 0);
    connect(m_pPictureLabel, &ZClickLabel::clicked, this, &VelSMCartoonWindow::clicked);
}
