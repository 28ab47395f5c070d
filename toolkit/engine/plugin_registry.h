#pragma once
// Hands out a Registrar per plug-in key and remembers the order in which keys were asked for.
// The engine view is the registry of the running program.
#include "toolkit/engine/registrar.h"

#include <QStringList>

class QWidget;

namespace tk {

class PluginRegistry
{
public:
    explicit PluginRegistry(QWidget *view);
    virtual ~PluginRegistry() = default;

    [[nodiscard]] Registrar registrarForPlugin(const QString &key);
    // Every key asked for so far, in order.
    [[nodiscard]] const QStringList &registeredKeys() const { return m_keys; }

private:
    QWidget *m_view;
    QStringList m_keys;
};

} // namespace tk
