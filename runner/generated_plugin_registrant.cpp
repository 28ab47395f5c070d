#include "runner/generated_plugin_registrant.h"

#include <toolkit/channels/plugin_registry.h>

void RegisterGeneratedPlugins(tk::PluginRegistry &registry)
{
    (void)registry;
}
