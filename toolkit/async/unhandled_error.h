#pragma once
// The last stop of a failure nobody else handles (a launched task without a handler, a stream
// error without an onError, a throwing listener): it is logged with qCritical, never dropped.
// Tests install a handler to see such failures.
#include <QString>

#include <exception>
#include <functional>

namespace tk {

using UnhandledErrorHandler = std::function<void(std::exception_ptr error, const QString &where)>;

void reportUnhandled(std::exception_ptr error, const QString &where);

// Replaces the process-wide handler; an empty one restores logging. Returns the previous one.
UnhandledErrorHandler setUnhandledErrorHandler(UnhandledErrorHandler handler);

// what() of a std::exception, or a fixed text for anything else.
[[nodiscard]] QString describeError(std::exception_ptr error);

} // namespace tk
