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

struct MethodResult::State {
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

    // Every copy of the result is gone unanswered: nobody can answer any more.
    ~State() { settle(PlatformException(PlatformException::kNotImplemented, notImplementedText())); }

    [[nodiscard]] QString notImplementedText() const
    {
        return QStringLiteral("Method \"%1\" on channel \"%2\" is not implemented").arg(method, channel);
    }
};

MethodResult::MethodResult(std::shared_ptr<State> state) : m_state(std::move(state)) {}

void MethodResult::success(Json value) const
{
    m_state->settle(std::move(value));
}

void MethodResult::error(QString code, QString message, Json details) const
{
    m_state->settle(PlatformException(std::move(code), std::move(message), std::move(details)));
}

void MethodResult::notImplemented() const
{
    m_state->settle(PlatformException(PlatformException::kNotImplemented, m_state->notImplementedText()));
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

// Suspends until the call is answered. It gives up the caller's share of the state as it
// suspends, so that a plug-in dropping every copy of its result answers "not implemented".
struct AnswerAwaiter {
    std::shared_ptr<MethodResult::State> state;

    bool await_ready() const noexcept { return state->answered; }
    void await_suspend(std::coroutine_handle<> handle) noexcept
    {
        state->waiter = handle;
        state.reset();
    }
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
    auto state = std::make_shared<MethodResult::State>();
    state->channel = m_name;
    state->method = method;
    state->slot = &answer;
    handler(MethodCall{std::move(method), std::move(arguments)}, MethodResult(state));
    // A named awaiter, not a temporary: GCC 12 destroys a temporary aggregate awaiter twice
    // when the co_await does not suspend, which frees the shared state twice.
    AnswerAwaiter awaiter{std::move(state)};
    co_await awaiter;

    if (auto *failure = std::get_if<PlatformException>(&*answer))
        throw *failure;
    co_return std::get<Json>(std::move(*answer));
}

} // namespace tk
