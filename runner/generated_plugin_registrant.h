#pragma once
// Registers the platform plug-ins, in their fixed order, with the program's registry.
namespace tk {
class PluginRegistry;
}

void RegisterGeneratedPlugins(tk::PluginRegistry &registry);
