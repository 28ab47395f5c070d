#include "runner/generated_plugin_registrant.h"

#include "runner/plugins/barcode_scanner_plugin.h"
#include "runner/plugins/file_picker_plugin.h"
#include "runner/plugins/file_selector_plugin.h"
#include "runner/plugins/native_controls_plugin.h"
#include "runner/plugins/package_info_plugin.h"
#include "runner/plugins/path_provider_plugin.h"
#include "runner/plugins/preferences_plugin.h"
#include "runner/plugins/printing_plugin.h"
#include "runner/plugins/screen_plugin.h"
#include "runner/plugins/self_updater_plugin.h"
#include "runner/plugins/system_colors_plugin.h"
#include "runner/plugins/text_recognition_plugin.h"
#include "runner/plugins/url_launcher_plugin.h"
#include "runner/plugins/video_player_plugin.h"
#include "runner/plugins/window_manager_plugin.h"
#include "runner/plugins/window_utils_plugin.h"
#include "toolkit/channels/plugin_registry.h"

namespace {

using Registration = void (*)(const tk::Registrar &);

struct GeneratedPlugin {
    QString key;
    Registration registerWith; // null: the registrar is asked for and released unused
};

// SQLite is linked into the program itself, so its entry has nothing to register.
const QList<GeneratedPlugin> kPlugins = {
    {QStringLiteral("SystemColorsPlugin"), &SystemColorsPlugin::registerWith},
    {QStringLiteral("SelfUpdaterPlugin"), &SelfUpdaterPlugin::registerWith},
    {QStringLiteral("FilePickerPlugin"), &FilePickerPlugin::registerWith},
    {QStringLiteral("FileSelectorPlugin"), &FileSelectorPlugin::registerWith},
    {QStringLiteral("TextRecognitionPlugin"), &TextRecognitionPlugin::registerWith},
    {QStringLiteral("NativeControlsPlugin"), &NativeControlsPlugin::registerWith},
    {QStringLiteral("WindowUtilsPlugin"), &WindowUtilsPlugin::registerWith},
    {QStringLiteral("BarcodeScannerPlugin"), &BarcodeScannerPlugin::registerWith},
    {QStringLiteral("PackageInfoPlugin"), &PackageInfoPlugin::registerWith},
    {QStringLiteral("PathProviderPlugin"), &PathProviderPlugin::registerWith},
    {QStringLiteral("PrintingPlugin"), &PrintingPlugin::registerWith},
    {QStringLiteral("ScreenPlugin"), &ScreenPlugin::registerWith},
    {QStringLiteral("PreferencesPlugin"), &PreferencesPlugin::registerWith},
    {QStringLiteral("SqliteLibrariesPlugin"), nullptr},
    {QStringLiteral("UrlLauncherPlugin"), &UrlLauncherPlugin::registerWith},
    {QStringLiteral("VideoPlayerPlugin"), &VideoPlayerPlugin::registerWith},
    {QStringLiteral("WindowManagerPlugin"), &WindowManagerPlugin::registerWith},
};

} // namespace

void RegisterGeneratedPlugins(tk::PluginRegistry &registry)
{
    for (const GeneratedPlugin &plugin : kPlugins) {
        const tk::Registrar registrar = registry.registrarForPlugin(plugin.key);
        if (plugin.registerWith)
            plugin.registerWith(registrar);
    }
}
