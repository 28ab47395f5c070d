#pragma once
// The failure of a repository that carries a message, as opposed to a bare text thrown as the
// error itself. what() is the message; textForm() is how the error reads when shown whole.
#include <QString>

#include <stdexcept>

namespace oz {

class GeneralError final : public std::runtime_error
{
public:
    explicit GeneralError(const QString &message);

    [[nodiscard]] QString message() const { return QString::fromUtf8(what()); }
    // "Exception: " followed by the message.
    [[nodiscard]] QString textForm() const { return QStringLiteral("Exception: ") + message(); }
};

} // namespace oz
