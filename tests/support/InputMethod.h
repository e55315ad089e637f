#pragma once

#include <QString>

class QWidget;

// Text as an input method hands it to a widget: one commit, as a Chinese input
// method sends full-width characters (QTest's key clicks know Latin keys only).
namespace InputMethod {

void commit(QWidget* pWidget, const QString& strText);

} // namespace InputMethod
