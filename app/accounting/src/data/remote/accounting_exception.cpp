#include "accounting/src/data/remote/accounting_exception.h"

namespace oz::accounting {

AccountingException::AccountingException(QString message)
    : std::runtime_error(message.toStdString()), m_message(std::move(message))
{
}

} // namespace oz::accounting
