#pragma once

#include <QWidget>

class QLabel;
class QVBoxLayout;
class VelSMCustomButton;

// One category of an operate row: a 32 x 32 picture button over its caption.
// The picture button's selected state is the category's checked state.
class VelOperateButton : public QWidget {
    Q_OBJECT
public:
    VelOperateButton(const QString& strImgPath, int nImgCount, const QString& strText, QWidget* parent = nullptr);

    void setItemID(int nID) { m_nID = nID; }
    int itemID() const { return m_nID; }
    void setChecked(bool b);
    bool isChecked() const;
    void setIconDisabled(bool b);
    void setHovered(bool b);

    VelSMCustomButton* icon() const { return m_pIcon; }

signals:
    void checked(int nID);
    void signalEnter(int nID);

public slots:
    void ButtonClicked();
    void ButtonEnter();

private:
    VelSMCustomButton* m_pIcon = nullptr;
    QLabel* m_pCaption = nullptr;
    QVBoxLayout* m_pLayout = nullptr;
    int m_nID = 0;
};
