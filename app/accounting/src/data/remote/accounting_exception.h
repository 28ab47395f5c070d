#pragma once
// The one failure of the accounting module: a sentence the user can be shown as it stands,
// from the books server's own "message" or a fixed text about the connection. Screens show
// message(); besides it, a failure says only whether the server may have done what was asked.
#include <QString>

#include <stdexcept>
#include <utility>

namespace oz::accounting {

// Whether the books may have changed although the call failed: a refusal, or a failure before
// anything was sent, left them as they were; a request that got no answer in time, lost its
// connection or got an answer that could not be read may have been carried out.
enum class AccountingOutcome { unchanged, unknown };

class AccountingException final : public std::runtime_error
{
public:
    // Defined here, so that the domain's records can throw it without linking the client.
    explicit AccountingException(QString message, AccountingOutcome outcome = AccountingOutcome::unchanged)
        : std::runtime_error(message.toStdString()), m_message(std::move(message)), m_outcome(outcome)
    {
    }

    [[nodiscard]] const QString &message() const { return m_message; }
    [[nodiscard]] AccountingOutcome outcome() const { return m_outcome; }

private:
    QString m_message;
    AccountingOutcome m_outcome;
};

} // namespace oz::accounting
