#pragma once
// The seventeen platform plug-ins the program registers, by key, in the order it registers them.
#include <QStringList>

namespace oz::test {

inline const QStringList kPluginOrder = {
    "SystemColorsPlugin",   "SelfUpdaterPlugin",  "FilePickerPlugin",  "FileSelectorPlugin",    "TextRecognitionPlugin",
    "NativeControlsPlugin", "WindowUtilsPlugin",  "CameraPlugin",      "PackageInfoPlugin",     "PathProviderPlugin",
    "PrintingPlugin",       "ScreenPlugin",       "PreferencesPlugin", "SqliteLibrariesPlugin", "UrlLauncherPlugin",
    "VideoPlayerPlugin",    "WindowManagerPlugin"};

} // namespace oz::test
