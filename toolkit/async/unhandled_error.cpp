/*
 * Passes failures to one process-wide handler, or to the log while none is set.
 */
#include "toolkit/async/unhandled_error.h"

#include <QDebug>

namespace tk {

namespace {

UnhandledErrorHandler &currentHandler()
{
    // Created on first use, so it is ready even for a call made during static initialization.
    static UnhandledErrorHandler handler;
    return handler;
}

} // namespace

void reportUnhandled(std::exception_ptr error, const QString &where)
{
    if (const auto &handler = currentHandler()) {
        handler(error, where);
        return;
    }
    qCritical().noquote() << "Unhandled error in" << where << ":" << describeError(error);
}

UnhandledErrorHandler setUnhandledErrorHandler(UnhandledErrorHandler handler)
{
    return std::exchange(currentHandler(), std::move(handler));
}

QString describeError(std::exception_ptr error)
{
    if (!error)
        return QStringLiteral("No error");
    try {
        // Standard C++ shows what an exception_ptr holds only by rethrowing it; the last catch
        // takes types outside std::exception.
        std::rethrow_exception(error);
    } catch (const std::exception &exception) {
        return QString::fromUtf8(exception.what());
    } catch (...) {
        return QStringLiteral("Unknown error");
    }
}

} // namespace tk
