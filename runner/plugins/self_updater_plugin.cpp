/*
 * Hands an installation over to a bash script that outlives the application. One "startInstall"
 * call sets up the process, starts it detached, answers with its pid and queues the application's
 * exit. A failed start throws before the answer, so the exit is not queued either.
 */
#include "runner/plugins/self_updater_plugin.h"

#include "toolkit/channels/call_arguments.h"

#include <QCoreApplication>
#include <QDir>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTimer>

void SelfUpdaterPlugin::registerWith(const tk::Registrar &registrar)
{
    new SelfUpdaterPlugin(registrar);
}

SelfUpdaterPlugin::SelfUpdaterPlugin(const tk::Registrar &registrar)
    : ChannelPlugin(registrar, QStringLiteral("ozmira/self_updater"))
{
}

void SelfUpdaterPlugin::handle(const tk::MethodCall &call, const tk::MethodResult &result)
{
    if (call.method != QLatin1String("startInstall")) {
        result.notImplemented();
        return;
    }
    QProcess script;
    script.setProgram(QStringLiteral("bash"));
    // The script reads these as $1 to $4 after its own path. Each entry is passed as one argument
    // with no shell splitting, so a folder name with spaces arrives whole.
    script.setArguments({tk::stringArgument(call, "script"), tk::stringArgument(call, "version"),
                         tk::stringArgument(call, "bundle"), QCoreApplication::applicationDirPath(),
                         QString::number(QCoreApplication::applicationPid())});
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // insert replaces the inherited PATH and leaves the other variables as they were.
    environment.insert(QStringLiteral("PATH"), QString::fromLatin1(kSearchPath));
    script.setProcessEnvironment(environment);
    script.setWorkingDirectory(QDir::currentPath());
    script.setStandardInputFile(QProcess::nullDevice());
    script.setStandardOutputFile(QProcess::nullDevice());
    script.setStandardErrorFile(QProcess::nullDevice());
    qint64 pid = 0;
    // `script` is destroyed when this method returns; a detached process does not depend on it and
    // runs on.
    if (!script.startDetached(&pid))
        throw tk::PlatformException(QStringLiteral("startFailed"), script.errorString());
    result.success({{"pid", pid}});
    // After the answer has gone out: the application ends at once, the script runs on.
    QTimer::singleShot(0, QCoreApplication::instance(), [] { QCoreApplication::exit(0); });
}
