/*
 * Answers camera calls with file dialogs. Each dialog blocks until the user is done, so the result
 * is given before handle() returns, and cancelling is an ordinary answer, not an error.
 */
#include "runner/plugins/camera_plugin.h"

#include "toolkit/channels/host_channels.h"

#include <QFileDialog>

namespace {

const QString kCameraImageFilter = QStringLiteral("Photos (*.jpg *.jpeg *.png *.webp)");

} // namespace

void CameraPlugin::registerWith(const tk::Registrar &registrar)
{
    // Nothing keeps the pointer because the base class makes the engine view the parent, which
    // deletes it.
    new CameraPlugin(registrar);
}

CameraPlugin::CameraPlugin(const tk::Registrar &registrar) : ChannelPlugin(registrar, tk::host::kCamera)
{
}

void CameraPlugin::handle(const tk::MethodCall &call, const tk::MethodResult &result)
{
    if (call.method == QLatin1String("takePhoto")) {
        const QString path = QFileDialog::getOpenFileName(view(), QStringLiteral("Photo of the page"), QString(), kCameraImageFilter);
        result.success(path.isEmpty() ? tk::Json(nullptr) : tk::Json(path.toStdString()));
    } else if (call.method == QLatin1String("pickImages")) {
        // Starts as an array so that cancelling answers an empty list, not null.
        tk::Json chosen = tk::Json::array();
        for (const QString &path : QFileDialog::getOpenFileNames(view(), QStringLiteral("Photos of the invoice"), QString(), kCameraImageFilter))
            chosen.push_back(path.toStdString());
        result.success(std::move(chosen));
    } else {
        result.notImplemented();
    }
}
