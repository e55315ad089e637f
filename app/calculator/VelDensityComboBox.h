#pragma once

#include <QWidget>

class QLabel;
class QMenu;
class VelSMLineEdit;
class ZCustomButton;

// Looks like a drop-down box: an editable density in kg/m³, an arrow button
// and a menu of four common materials.
class VelDensityComboBox : public QWidget
{
    Q_OBJECT
public:
    explicit VelDensityComboBox(QWidget* parent = nullptr);

    VelSMLineEdit* lineEdit() const { return m_pLineEdit; }
    ZCustomButton* dropDownButton() const { return m_pDropDownButton; }
    QMenu* menu() const { return m_pMenu; }

signals:
    // A menu entry was chosen.
    void sigDensityItemChange();
    // Return in the editor.
    void sigDensityEditChange();

protected:
    void paintEvent(QPaintEvent* event) override;

private slots:
    void onDropDownClicked();
    void onItemClicked();

private:
    QLabel* m_pWhiteEdge = nullptr;
    VelSMLineEdit* m_pLineEdit = nullptr;
    ZCustomButton* m_pDropDownButton = nullptr;
    QMenu* m_pMenu = nullptr;
};
