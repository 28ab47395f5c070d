#pragma once
// A named channel between the application and the host's plug-ins. The plug-in side sets a
// handler; the application side invokes methods and awaits their answer. All on the GUI thread.
//
//   tk::MethodChannel channel(QStringLiteral("ozmira/preferences"));
//   channel.setMethodCallHandler([](const tk::MethodCall &call, tk::MethodResult result) {
//       result.success(call.arguments);
//   });
//   tk::Json value = co_await channel.invokeMethod(QStringLiteral("getString"), {{"key", "a"}});
#include "toolkit/json/json.h"
#include "toolkit/channels/platform_exception.h"

#include <QCoro/QCoroTask>
#include <QString>

#include <functional>
#include <memory>

namespace tk {

struct MethodCall {
    QString method;
    Json arguments;
};

// The answer to one call. Copies share one answer: the first of success, error or
// notImplemented counts and later ones are ignored. Dropping every copy unanswered answers
// "not implemented", so that a caller never waits for ever.
class MethodResult
{
public:
    struct State;
    explicit MethodResult(std::shared_ptr<State> state);

    void success(Json value = nullptr) const;
    void error(QString code, QString message, Json details = nullptr) const;
    void notImplemented() const;

private:
    std::shared_ptr<State> m_state;
};

using MethodCallHandler = std::function<void(const MethodCall &call, MethodResult result)>;

class MethodChannel
{
public:
    explicit MethodChannel(QString name);

    [[nodiscard]] const QString &name() const { return m_name; }

    // Replaces the handler of this channel's name for the whole process; an empty handler
    // removes it.
    void setMethodCallHandler(MethodCallHandler handler) const;

    // Throws PlatformException: the plug-in's error, or kNotImplemented when no handler is set
    // or the handler does not know the method.
    [[nodiscard]] QCoro::Task<Json> invokeMethod(QString method, Json arguments = nullptr) const;

private:
    QString m_name;
};

} // namespace tk
