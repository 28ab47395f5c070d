/*
 * Turns a failure into a JSON error report and posts it through a transport of its own, taking
 * only the base URL from the REST client. report() launches logError(), which awaits the version,
 * then builds the body and the request and sends them. The version is the one value kept between
 * reports.
 */
#include "core/api/api_logger.h"

#include "core/api/api_client.h"
#include "core/api/http_transport.h"

#include <toolkit/async/launch.h>
#include <toolkit/async/unhandled_error.h>
#include <toolkit/channels/host_channels.h>
#include <toolkit/channels/method_channel.h>

#include <QCoreApplication>
#include <QDateTime>
#include <QDebug>
#include <QLocale>

#include <exception>

namespace oz {
namespace {

std::optional<QString> &storedVersion()
{
    static std::optional<QString> version;
    return version;
}

QString localTimestamp()
{
    return QDateTime::currentDateTime().toString(QString::fromUtf8("yyyy-MM-ddTHH:mm:ss.zzz"));
}

std::optional<QString> versionOf(const tk::Json &packageInfo)
{
    // A reply that is no object takes the end iterator too, so the check below covers both it and
    // an object without the key.
    const auto version = packageInfo.is_object() ? packageInfo.find("version") : packageInfo.end();
    if (version == packageInfo.end() || !version->is_string())
        return std::nullopt;
    return QString::fromStdString(version->get<std::string>());
}

// Built outside the coroutine: g++ 12 miscompiles braced lists of string literals in one.
tk::Json errorReport(const QString &message, const QString &stackTrace, const std::optional<QString> &version)
{
    return {
        {"level", "error"},
        {"message", message.toStdString()},
        {"stack", stackTrace.toStdString()},
        {"context", nullptr},
        {"timestamp", localTimestamp().toStdString()},
        {"appVersion", version ? tk::Json(version->toStdString()) : tk::Json(nullptr)},
        {"device", (AppLogger::kDeviceWord + QStringLiteral(", local_name: ") + QLocale().name()).toStdString()},
    };
}

// To the base URL itself, and without the bearer header: a report carries no session token.
HttpRequest reportRequest(const tk::Json &report)
{
    // http() throws while the base URL is unset; logError() calls this inside its try, so that
    // ends as a log line.
    return {.method = "POST",
            .url = QUrl(ApiClient::http().baseUrl()),
            .headers = {{QStringLiteral("Content-Type"), QStringLiteral("application/json")}},
            .body = QByteArray::fromStdString(report.dump())};
}

} // namespace

QCoro::Task<std::optional<QString>> AppLogger::appVersion()
{
    // Only a version that was found ends the asking: after a failed call or a reply without one
    // the slot stays empty, and the next report asks again.
    if (!storedVersion()) {
        try {
            const tk::Json info = co_await tk::MethodChannel(tk::host::kPackageInfo)
                                      .invokeMethod(QString::fromUtf8("getAll"));
            storedVersion() = versionOf(info);
        } catch (const std::exception &) {
            // Without a version the report still goes out.
        }
    }
    co_return storedVersion();
}

QCoro::Task<> AppLogger::logError(QString message, QString stackTrace)
{
    // One transport serves the reports, since destroying a transport abandons the requests it
    // still has under way.
    static HttpTransport transport;
    try {
        const std::optional<QString> version = co_await appVersion();
        HttpRequest request = reportRequest(errorReport(message, stackTrace, version));
        // The status is not looked at, so a report the server refuses leaves no log line.
        co_await transport.send(std::move(request));
    } catch (const std::exception &error) {
        qInfo().noquote() << "Error report not sent:" << error.what();
    }
}

void AppLogger::report(QString message, std::exception_ptr failure)
{
    tk::launch(QCoreApplication::instance(), logError(std::move(message), tk::describeError(failure)));
}

} // namespace oz
