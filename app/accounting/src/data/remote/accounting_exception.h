#pragma once
// The one failure of the accounting module: a sentence the user can be shown as it stands,
// from the books server's own "message" or a fixed text about the connection. Screens show
// message(); nothing else is attached to it.
#include <QString>

#include <stdexcept>

namespace oz::accounting {

class AccountingException final : public std::runtime_error
{
public:
    explicit AccountingException(QString message);

    [[nodiscard]] const QString &message() const { return m_message; }

private:
    QString m_message;
};

} // namespace oz::accounting
