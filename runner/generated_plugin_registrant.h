#pragma once
// Registers the platform plug-ins with the program's registry, each under its own class name
// and always in the same order.
namespace tk {
class PluginRegistry;
}

void RegisterGeneratedPlugins(tk::PluginRegistry &registry);

