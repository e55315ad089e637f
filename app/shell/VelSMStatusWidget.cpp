#include "VelSMStatusWidget.h"

VelSMStatusWidget::VelSMStatusWidget(QWidget* parent)
    : QWidget(parent)
{
}

void VelSMStatusWidget::setShowWindowImage(const QString& strPath)
{
    m_strShowWindowImage = strPath;
}
