#pragma once

#include <QList>
#include <QStringList>

// Linked into a test in place of the host's trace entry points: every event is
// kept here as its six texts.
QList<QStringList>& recordedUsageEvents();
