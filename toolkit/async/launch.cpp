/*
 * Runs a coroutine that nobody awaits and decides who hears of its failure. launch() starts
 * runLaunched(), whose frame keeps the task, label and handler until the task ends.
 */
#include "toolkit/async/launch.h"

#include "toolkit/async/context_destroyed.h"
#include "toolkit/async/unhandled_error.h"

#include <QObject>
#include <QPointer>

namespace tk {

namespace {

QCoro::Task<> runLaunched(QPointer<QObject> context, QString where, QCoro::Task<> task, ErrorHandler onError)
{
    std::exception_ptr failure;
    try {
        co_await task;
    } catch (const ContextDestroyed &) {
        co_return;
    } catch (...) {
        failure = std::current_exception();
    }
    if (!failure)
        co_return;
    // The QPointer turns null when the context dies, so a handler that captured it is not called.
    if (!context || !onError) {
        reportUnhandled(failure, where);
        co_return;
    }
    try {
        onError(failure);
    } catch (...) {
        reportUnhandled(std::current_exception(), where + QStringLiteral(" (error handler)"));
    }
}

} // namespace

void launch(QObject *context, QCoro::Task<> task, ErrorHandler onError)
{
    // Built before the start, because the context may be gone when a failure needs the label.
    const QString where = context ? QStringLiteral("task of %1").arg(QString::fromUtf8(context->metaObject()->className()))
                                  : QStringLiteral("task without context");
    runLaunched(context, where, std::move(task), std::move(onError));
}

} // namespace tk
