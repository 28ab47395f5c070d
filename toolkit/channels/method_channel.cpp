#include "toolkit/channels/method_channel.h"

#include <QCoreApplication>
#include <QHash>
#include <QMetaObject>

#include <coroutine>
#include <optional>
#include <variant>

namespace tk {

namespace {

// Handlers by channel name. The runner's plug-ins and the application library share it
// through this shared library.
QHash<QString, MethodCallHandler> &handlers()
{
    static QHash<QString, MethodCallHandler> table;
    return table;
}

} // namespace

using Answer = std::optional<std::variant<Json, PlatformException>>;

// One call in flight. The invoking coroutine owns it; every copy of the call's MethodResult
// keeps it alive too, so that a late answer finds it even after the caller has resumed.
struct PendingCall {
    QString channel;
    QString method;
    Answer *slot = nullptr; // lives in the awaiting coroutine's frame
    bool answered = false;
    std::coroutine_handle<> waiter;

    void settle(std::variant<Json, PlatformException> value)
    {
        if (answered)
            return;
        answered = true;
        *slot = std::move(value);
        if (waiter) {
            // Resume on the event loop, never inside the plug-in's own call stack.
            QMetaObject::invokeMethod(QCoreApplication::instance(), [handle = waiter] { handle.resume(); },
                                      Qt::QueuedConnection);
        }
    }

    [[nodiscard]] PlatformException notImplemented() const
    {
        return PlatformException(PlatformException::kNotImplemented,
                                 QStringLiteral("Method \"%1\" on channel \"%2\" is not implemented").arg(method, channel));
    }
};

// What the copies of one MethodResult share. When the last copy goes unanswered, nobody can
// answer any more, so the call fails as not implemented.
struct MethodResult::State {
    explicit State(std::shared_ptr<PendingCall> pending) : call(std::move(pending)) {}
    State(const State &) = delete;
    State &operator=(const State &) = delete;
    ~State() { call->settle(call->notImplemented()); }

    std::shared_ptr<PendingCall> call;
};

MethodResult::MethodResult(std::shared_ptr<State> state) : m_state(std::move(state)) {}

void MethodResult::success(Json value) const
{
    m_state->call->settle(std::move(value));
}

void MethodResult::error(QString code, QString message, Json details) const
{
    m_state->call->settle(PlatformException(std::move(code), std::move(message), std::move(details)));
}

void MethodResult::notImplemented() const
{
    m_state->call->settle(m_state->call->notImplemented());
}

MethodChannel::MethodChannel(QString name) : m_name(std::move(name)) {}

void MethodChannel::setMethodCallHandler(MethodCallHandler handler) const
{
    if (handler)
        handlers().insert(m_name, std::move(handler));
    else
        handlers().remove(m_name);
}

namespace {

// Suspends until the call is answered; the answer is already there when the plug-in answered
// before returning.
struct AnswerAwaiter {
    PendingCall *call;

    bool await_ready() const noexcept { return call->answered; }
    void await_suspend(std::coroutine_handle<> handle) const noexcept { call->waiter = handle; }
    void await_resume() const noexcept {}
};

} // namespace

QCoro::Task<Json> MethodChannel::invokeMethod(QString method, Json arguments) const
{
    const auto handler = handlers().value(m_name);
    if (!handler)
        throw PlatformException(PlatformException::kNotImplemented,
                                QStringLiteral("No plug-in answers channel \"%1\"").arg(m_name));

    Answer answer;
    const auto call = std::make_shared<PendingCall>();
    call->channel = m_name;
    call->method = method;
    call->slot = &answer;
    handler(MethodCall{std::move(method), std::move(arguments)}, MethodResult(std::make_shared<MethodResult::State>(call)));
    co_await AnswerAwaiter{call.get()};

    if (auto *failure = std::get_if<PlatformException>(&*answer))
        throw *failure;
    co_return std::get<Json>(std::move(*answer));
}

} // namespace tk
