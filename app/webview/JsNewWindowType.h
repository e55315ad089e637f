#pragma once

#include <QMetaType>

// How a script's window.open is served; the host answers through
// sigQueryCanShowWindow / sigQueryJSNewWindowType.
enum JsNewWindowType {
    JsNewWindowRefuse = 0,
    JsNewWindowShow = 1,
    JsNewWindowShowAndReport = 3,
    JsNewWindowCaptureUrl = 4,
};

Q_DECLARE_METATYPE(JsNewWindowType)
