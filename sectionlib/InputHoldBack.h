#pragma once

#include <QObject>
#include <QPointer>

#include <memory>
#include <vector>

class QEvent;

// Holds back the user's input while it lives: key, mouse, wheel, touch,
// shortcut and input-method events that would be delivered in the meantime
// (an evaluation that lets the event loop run) are kept and posted again, in
// their order, when it goes. So nothing the user does mid-evaluation can start
// another evaluation or change what the running one reads.
class InputHoldBack : public QObject
{
    Q_OBJECT
public:
    InputHoldBack();
    ~InputHoldBack() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct HeldEvent
    {
        QPointer<QObject> receiver;
        std::unique_ptr<QEvent> event;
    };
    std::vector<HeldEvent> m_held;
};
