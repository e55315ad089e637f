#pragma once

#include <QGenericPlugin>

// Loaded into a program under test through QT_QPA_GENERIC_PLUGINS, so that the
// program itself stays as it ships. When the first top-level window without a
// parent widget has been exposed and painted, it writes the monotonic times of
// the application object's making and of that paint, and the peak resident
// memory, to the file named by TESSALY_BENCH_PAINT_REPORT, and ends the process
// at once.
class FirstPaintPlugin : public QGenericPlugin
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID QGenericPluginFactoryInterface_iid FILE "FirstPaintPlugin.json")
public:
    QObject* create(const QString& strKey, const QString& strSpecification) override;
};
