#pragma once

#include <QWidget>

class QLabel;
class ZClickLabel;

// The strip at the bottom of the main window: credit line, version and the
// entry that opens and closes the side web window.
class VelSMStatusWidget : public QWidget
{
    Q_OBJECT
public:
    explicit VelSMStatusWidget(QWidget* parent = nullptr);

    // The arrow beside "了解Velora"; a path that does not load leaves it without a picture.
    void setShowWindowImage(const QString& strPath);
    QString showWindowImage() const { return m_strShowWindowImage; }

    // "版本号:" and the product version of strProgramFile's version resource.
    static QString versionText(const QString& strProgramFile);

    QLabel* creditLabel() const { return m_pCreditLabel; }
    QLabel* separatorLabel() const { return m_pSeparatorLabel; }
    QLabel* versionLabel() const { return m_pVersionLabel; }
    ZClickLabel* windowLabel() const { return m_pWindowLabel; }
    ZClickLabel* arrowLabel() const { return m_pArrowLabel; }

signals:
    void sigShowWindowButtonClicked();

protected:
    void paintEvent(QPaintEvent* event) override;

private slots:
    void slotShowWindowClicked();

private:
    QLabel* m_pCreditLabel = nullptr;
    QLabel* m_pSeparatorLabel = nullptr;
    QLabel* m_pVersionLabel = nullptr;
    ZClickLabel* m_pWindowLabel = nullptr;
    ZClickLabel* m_pArrowLabel = nullptr;
    QString m_strShowWindowImage;
};
