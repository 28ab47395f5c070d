/*
 * Writes the install script from the app's assets into the update's workspace, checks the bundle's
 * signature and asks the host over a method channel to start the script. The signature check comes
 * right before the request, so a bundle that fails it never reaches the host. Failures up to that
 * point throw, while a PlatformException from the host becomes a false result.
 */
#include "self_update/start_update.h"

#include "core/assets/app_assets.h"
#include "self_update/update_signature.h"

#include <toolkit/channels/method_channel.h>

#include <QDebug>
#include <QDir>
#include <QFile>
#include <QSaveFile>

#include <stdexcept>

namespace oz {
namespace {

QByteArray scriptText()
{
    QFile asset(AppAssets::file(StartUpdate::kScriptAsset));
    if (!asset.open(QIODevice::ReadOnly))
        throw std::runtime_error(QStringLiteral("Cannot read the install script: %1").arg(asset.errorString()).toStdString());
    return asset.readAll();
}

QString writeScript(const QString &workspace)
{
    const QString path = QDir(workspace).filePath(QStringLiteral("install_update.sh"));
    QSaveFile script(path);
    // Read before the target is opened, so an unreadable asset throws with nothing written to the
    // workspace.
    const QByteArray text = scriptText();
    // A short write counts as a failure. QSaveFile writes to a temporary file and puts it at
    // `path` only on commit, so a half-written script never appears there.
    if (!script.open(QIODevice::WriteOnly) || script.write(text) != text.size() || !script.commit())
        throw std::runtime_error(QStringLiteral("Cannot write the install script: %1").arg(script.errorString()).toStdString());
    if (!QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner))
        throw std::runtime_error("Cannot make the install script executable");
    return path;
}

tk::Json installArguments(const QString &script, const UnpackedUpdate &update)
{
    return {{"script", script.toStdString()}, {"version", update.version.toStdString()}, {"bundle", update.folder.toStdString()}};
}

} // namespace

// Both arguments are taken by value because the coroutine frame must own them across the co_await.
QCoro::Task<bool> StartUpdate::run(UnpackedUpdate update, QByteArray publicKey)
{
    const QString script = writeScript(update.workspace);
    if (!UpdateSignature::verify(update.folder, update.version, update.signature, publicKey))
        throw std::runtime_error("The update's signature does not match this application's publisher");
    tk::Json answer;
    try {
        const tk::MethodChannel channel(kChannel);
        QCoro::Task<tk::Json> started = channel.invokeMethod(QStringLiteral("startInstall"), installArguments(script, update));
        answer = co_await started;
    } catch (const tk::PlatformException &error) {
        qInfo().noquote() << QStringLiteral("Error starting script: ") + error.message();
        co_return false;
    }
    // The pid serves the log line alone: an answer without an integer pid logs "unknown" and the
    // call still returns true.
    const auto pid = answer.is_object() ? answer.find("pid") : answer.end();
    qInfo().noquote() << QStringLiteral("Process started with PID: ") +
                             (pid != answer.end() && pid->is_number_integer() ? QString::number(pid->get<qint64>()) : QStringLiteral("unknown"));
    co_return true;
}

} // namespace oz
