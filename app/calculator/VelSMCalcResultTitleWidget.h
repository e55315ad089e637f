#pragma once

#include <QWidget>

class VelSMCustomButton;

// The calculator's title row: the calculate button between two lines. The
// button is enabled by every "ready" and density change, disabled by a click.
class VelSMCalcResultTitleWidget : public QWidget
{
    Q_OBJECT
public:
    explicit VelSMCalcResultTitleWidget(QWidget* parent = nullptr);

    VelSMCustomButton* calcButton() const { return m_pCalcButton; }

signals:
    void sigCalcButtonClicked();

public slots:
    void slotReadyToCalc();
    void slotSetCalcBtnToUnable();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    VelSMCustomButton* m_pCalcButton = nullptr;
};
