/*
 * Walks a fixed table of plug-in keys and registration functions, and hands each function the
 * registrar that the registry gives for its key. An entry holds a plug-in class's own static
 * registerWith, a closure that creates an UnimplementedPlugin on a named channel, or nothing. The
 * table is built during static initialisation, not by the call that reads it, so its initialisers
 * must not need the application object.
 */
#include "runner/generated_plugin_registrant.h"

#include "runner/plugins/camera_plugin.h"
#include "runner/plugins/file_selector_plugin.h"
#include "runner/plugins/package_info_plugin.h"
#include "runner/plugins/path_provider_plugin.h"
#include "runner/plugins/preferences_plugin.h"
#include "runner/plugins/printing_plugin.h"
#include "runner/plugins/screen_plugin.h"
#include "runner/plugins/self_updater_plugin.h"
#include "runner/plugins/text_recognition_plugin.h"
#include "runner/plugins/unimplemented_plugin.h"
#include "runner/plugins/url_launcher_plugin.h"
#include "runner/plugins/window_manager_plugin.h"
#include "toolkit/engine/plugin_registry.h"

#include <functional>

namespace {

using Registration = std::function<void(const tk::Registrar &)>;

struct GeneratedPlugin {
    QString key;
    Registration registerWith; // empty: the registrar is asked for and released unused
};

Registration unimplemented(QString channel)
{
    // The closure owns its channel name, because the parameter is gone by the time the registry
    // loop runs it. Calling it leaves the captured name unchanged.
    return [channel = std::move(channel)](const tk::Registrar &registrar) { new UnimplementedPlugin(registrar, channel); };
}

// Seventeen, in this order.
// SQLite comes with the application library, so its entry has nothing to register.
const QList<GeneratedPlugin> kPlugins = {
    {QStringLiteral("SystemColorsPlugin"), unimplemented(QStringLiteral("ozmira/system_colors"))},
    {QStringLiteral("SelfUpdaterPlugin"), &SelfUpdaterPlugin::registerWith},
    {QStringLiteral("FilePickerPlugin"), unimplemented(QStringLiteral("ozmira/file_picker"))},
    {QStringLiteral("FileSelectorPlugin"), &FileSelectorPlugin::registerWith},
    {QStringLiteral("TextRecognitionPlugin"), &TextRecognitionPlugin::registerWith},
    {QStringLiteral("NativeControlsPlugin"), unimplemented(QStringLiteral("ozmira/native_controls"))},
    {QStringLiteral("WindowUtilsPlugin"), unimplemented(QStringLiteral("ozmira/window_utils"))},
    {QStringLiteral("CameraPlugin"), &CameraPlugin::registerWith},
    {QStringLiteral("PackageInfoPlugin"), &PackageInfoPlugin::registerWith},
    {QStringLiteral("PathProviderPlugin"), &PathProviderPlugin::registerWith},
    {QStringLiteral("PrintingPlugin"), &PrintingPlugin::registerWith},
    {QStringLiteral("ScreenPlugin"), &ScreenPlugin::registerWith},
    {QStringLiteral("PreferencesPlugin"), &PreferencesPlugin::registerWith},
    {QStringLiteral("SqliteLibrariesPlugin"), nullptr},
    {QStringLiteral("UrlLauncherPlugin"), &UrlLauncherPlugin::registerWith},
    {QStringLiteral("VideoPlayerPlugin"), unimplemented(QStringLiteral("ozmira/video_player"))},
    {QStringLiteral("WindowManagerPlugin"), &WindowManagerPlugin::registerWith},
};

} // namespace

void RegisterGeneratedPlugins(tk::PluginRegistry &registry)
{
    for (const GeneratedPlugin &plugin : kPlugins) {
        // Asked for before the function is looked at, so the registry sees every key in table
        // order, SqliteLibrariesPlugin included.
        const tk::Registrar registrar = registry.registrarForPlugin(plugin.key);
        // A nullptr entry makes an empty std::function, and calling one would throw
        // std::bad_function_call.
        if (plugin.registerWith)
            plugin.registerWith(registrar);
    }
}
