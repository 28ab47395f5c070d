/*
 * Fills both texts of the exception: UTF-8 for what(), the QString itself for message().
 */
#include "accounting/src/data/remote/accounting_exception.h"

namespace oz::accounting {

AccountingException::AccountingException(QString message, AccountingOutcome outcome)
    : std::runtime_error(message.toStdString()), m_message(std::move(message)), m_outcome(outcome)
{
}

} // namespace oz::accounting
