/*
 * Writes an allocation as a JSON object, its amount as an integer.
 */
#include "accounting/src/domain/allocation_input.h"

namespace oz::accounting {

tk::Json AllocationInput::toJson() const
{
    return {{"documentId", documentId.toStdString()}, {"amountMinor", amountMinor}};
}

} // namespace oz::accounting
