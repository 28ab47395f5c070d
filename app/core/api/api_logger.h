#pragma once
// Reports unexpected failures to the server: one JSON POST to the base URL itself, without the
// session token. Reporting never fails its caller.
#include <QCoro/QCoroTask>
#include <QString>

#include <exception>
#include <optional>

namespace oz {

class AppLogger final
{
public:
    // The device word of every report, naming the UI toolkit.
    static inline const QString kDeviceWord = QStringLiteral("qt");

    [[nodiscard]] static QCoro::Task<> logError(QString message, QString stackTrace);
    // Sends `failure` under `message` without waiting: the report outlives whoever failed.
    static void report(QString message, std::exception_ptr failure);

private:
    // The application's version, asked of the platform until it has answered once.
    [[nodiscard]] static QCoro::Task<std::optional<QString>> appVersion();
};

} // namespace oz
