#pragma once

#include "VelCommonIntf.h"

// Turns the section picture's "ready" message into a signal.
class VelSectionCalcCallbackHandlerChild : public VelSectionCalcCallbackHandler
{
    Q_OBJECT
public:
    explicit VelSectionCalcCallbackHandlerChild(QObject* parent = nullptr);

    void onCalcMessage(const std::string& strMessage) override;

signals:
    void sigResultParamReady();
};
