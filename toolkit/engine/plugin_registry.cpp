/*
 * Records each requested key and hands back a registrar tied to the one shared view.
 */
#include "toolkit/engine/plugin_registry.h"

#include <QLoggingCategory>

namespace tk {

Q_LOGGING_CATEGORY(lcPlugins, "ozmira.plugins", QtWarningMsg)

PluginRegistry::PluginRegistry(QWidget *view) : m_view(view) {}

Registrar PluginRegistry::registrarForPlugin(const QString &key)
{
    // A key asked for twice is listed twice.
    m_keys.append(key);
    qCDebug(lcPlugins).noquote() << "registrar for" << key;
    return Registrar(key, m_view);
}

} // namespace tk
