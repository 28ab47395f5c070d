/*
 * Builds the JSON that saves a contact. The price list is forced to null for a supplier, whatever
 * the field holds, while a contact that is both customer and supplier still sends its own.
 */
#include "accounting/src/domain/contact_input.h"

#include "accounting/src/data/wire_args.h"

namespace oz::accounting {

tk::Json ContactInput::toJson() const
{
    return {
        {"id", optTextArg(id)},
        {"kind", std::string(nameOf(kind))},
        {"name", name.toStdString()},
        {"email", email.toStdString()},
        {"phone", phone.toStdString()},
        {"address", address.toStdString()},
        {"taxNumber", taxNumber.toStdString()},
        {"paymentTermsDays", paymentTermsDays},
        {"priceListId", kind == ContactKind::supplier ? tk::Json(nullptr) : optTextArg(priceListId)},
        {"notes", notes.toStdString()},
        {"isActive", isActive},
    };
}

} // namespace oz::accounting
