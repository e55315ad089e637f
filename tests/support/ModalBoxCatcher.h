#pragma once

#include <QObject>
#include <QStringList>

// Catches every QMessageBox that is shown while it lives, records what it
// showed and closes it with its default button, so no test blocks on a box.
class ModalBoxCatcher : public QObject
{
    Q_OBJECT
public:
    struct Box
    {
        QString strText;
        QString strTitle;
        bool bHasParent = false;
        int nIcon = 0;
        int nButtonCount = 0;
    };

    explicit ModalBoxCatcher(QObject* parent = nullptr);
    ~ModalBoxCatcher() override;

    QList<Box> boxes() const { return m_boxes; }
    QStringList texts() const;
    void clear() { m_boxes.clear(); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QList<Box> m_boxes;
};
