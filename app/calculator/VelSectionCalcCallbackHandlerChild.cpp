/*
 * Compares a message with the exact, case-sensitive text "ready" and emits sigResultParamReady on
 * a match; other texts have no effect here.
 */
#include "VelSectionCalcCallbackHandlerChild.h"

VelSectionCalcCallbackHandlerChild::VelSectionCalcCallbackHandlerChild(QObject* parent)
    : VelSectionCalcCallbackHandler(parent)
{
}

void VelSectionCalcCallbackHandlerChild::onCalcMessage(const std::string& strMessage)
{
    if (QString::fromStdString(strMessage) == QLatin1String("ready"))
        emit sigResultParamReady();
}
