/*
 * Asks the path provider channel for one of three folders. The public functions differ only in the
 * method they call and the error they fail with; folderOf makes the call and checks the answer.
 */
#include "toolkit/channels/host_folders.h"

#include "toolkit/channels/host_channels.h"
#include "toolkit/channels/method_channel.h"
#include "toolkit/channels/platform_exception.h"

namespace tk::host {

namespace {

QCoro::Task<QString> folderOf(QString method, QString failureCode, QString failureText)
{
    const MethodChannel channel(kPathProvider);
    QCoro::Task<Json> asked = channel.invokeMethod(method);
    const Json folder = co_await asked;
    // Null, any other non-text answer and an empty text all count as no folder, so a caller never
    // receives an empty path. Errors thrown by the call itself pass through with their own code.
    if (!folder.is_string() || folder.get<std::string>().empty())
        throw PlatformException(failureCode, failureText);
    co_return QString::fromStdString(folder.get<std::string>());
}

} // namespace

QCoro::Task<QString> applicationDocumentsFolder()
{
    return folderOf(QStringLiteral("getApplicationDocumentsDirectory"), QStringLiteral("noDocumentsFolder"),
                    QStringLiteral("The documents folder could not be determined"));
}

QCoro::Task<QString> temporaryFolder()
{
    return folderOf(QStringLiteral("getTemporaryDirectory"), QStringLiteral("noTemporaryFolder"),
                    QStringLiteral("The temporary folder could not be determined"));
}

QCoro::Task<QString> picturesFolder()
{
    return folderOf(QStringLiteral("getPicturesDirectory"), QStringLiteral("noPicturesFolder"),
                    QStringLiteral("The pictures folder could not be determined"));
}

} // namespace tk::host
