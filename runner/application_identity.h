#pragma once
// The program's name, organisation, version and build number, set on the application object
// at start: QSettings, QStandardPaths and the package-info plug-in all read them from there.
inline constexpr const char *kApplicationName = "Ozmira";
inline constexpr const char *kPackageName = "ozmira";
inline constexpr const char *kVersion = OZ_VERSION;
inline constexpr const char *kBuildNumber = OZ_BUILD_NUMBER;

void applyApplicationIdentity();
