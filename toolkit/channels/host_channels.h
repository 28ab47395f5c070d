#pragma once
// The names of the channels the host's plug-ins answer, shared by the runner's plug-ins, the
// application and the tests' fake host, and what the preferences channel accepts as a value.
#include "toolkit/json/json.h"

#include <QString>

namespace tk::host {

inline const QString kWindowManager = QStringLiteral("ozmira/window_manager");
inline const QString kPreferences = QStringLiteral("ozmira/preferences");
inline const QString kPathProvider = QStringLiteral("ozmira/path_provider");
inline const QString kPackageInfo = QStringLiteral("ozmira/package_info");
inline const QString kUrlLauncher = QStringLiteral("ozmira/url_launcher");
inline const QString kScreen = QStringLiteral("ozmira/screen");
inline const QString kFileSelector = QStringLiteral("ozmira/file_selector");
// "previewPdf" with "path": shows that PDF file in a preview the user prints from.
inline const QString kPrinting = QStringLiteral("ozmira/printing");
// "recognizeText" with "path": the whole recognised text of that image file.
inline const QString kTextRecognition = QStringLiteral("ozmira/text_recognition");
// "takePhoto": the path of one photo of the rear camera, or null; "pickImages": the paths of
// images picked from the photo library, in order.
inline const QString kCamera = QStringLiteral("ozmira/camera");

// A string, bool, integer, real or list of strings: what the preferences store keeps.
[[nodiscard]] bool isPreferenceValue(const Json &value);

} // namespace tk::host
