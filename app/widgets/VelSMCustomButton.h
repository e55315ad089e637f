#pragma once

#include "ZStripButtonBase.h"

// The image-strip button of ZCustomButton with a sticky selected look: once
// clicked it shows its pressed frame while idle, until setSelected(false).
class VelSMCustomButton : public ZStripButtonBase<VelSMCustomButton>
{
    Q_OBJECT
public:
    explicit VelSMCustomButton(QWidget* parent = nullptr);
    // White text, the push button's own focus policy, and the strip set up as
    // by setImage when strPath is not empty.
    VelSMCustomButton(const QString& strPath, int nFrameCount, QWidget* parent = nullptr);
    ~VelSMCustomButton() override;

    void setSelected(bool b);
    bool isSelected() const { return m_bSelected; }
    void setHovered(bool b);

    bool selectedLook() const { return m_bSelected; }

signals:
    void signalEnter();
    void signalLeave();

private slots:
    void onClicked();

private:
    bool m_bSelected = false;
};
