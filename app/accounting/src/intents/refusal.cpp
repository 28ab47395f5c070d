/*
 * Throws the refusal whenever the optional holds one, even an empty sentence; otherwise does
 * nothing.
 */
#include "accounting/src/intents/refusal.h"

#include "accounting/src/data/remote/accounting_exception.h"

namespace oz::accounting {

void throwIfRefused(const std::optional<QString> &refusal)
{
    if (refusal)
        throw AccountingException(*refusal);
}

} // namespace oz::accounting
