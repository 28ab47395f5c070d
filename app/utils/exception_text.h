#pragma once
// A failure as text and back: the message a screen shows for a caught exception, and the throw
// that turns a reply's message into a failure of the awaiting coroutine.
#include <QString>

#include <exception>
#include <stdexcept>

namespace oz {

[[nodiscard]] inline QString textOf(const std::exception &error)
{
    return QString::fromUtf8(error.what());
}

[[noreturn]] inline void failWithText(const QString &text)
{
    throw std::runtime_error(text.toStdString());
}

} // namespace oz
