/*
 * Refuses a reply that is no JSON list, before recordsOf sizes its vector and walks the entries.
 */
#include "accounting/src/data/row_decoding.h"

#include "core/wire/json_value.h"

namespace oz::accounting {

void requireList(const tk::JsonNode &json, const char *what)
{
    if (!json.isList())
        throw DecodeError(what, {}, std::string("must be a list, got ") + jsonKindName(json));
}

} // namespace oz::accounting
