#pragma once

#include <QWidget>

// The strip at the bottom of the main window: credit line, version and the
// entry that opens and closes the side web window.
class VelSMStatusWidget : public QWidget {
    Q_OBJECT
public:
    explicit VelSMStatusWidget(QWidget* parent = nullptr);

    void setShowWindowImage(const QString& strPath);
    QString showWindowImage() const { return m_strShowWindowImage; }

signals:
    void sigShowWindowButtonClicked();

private:
    QString m_strShowWindowImage;
};
