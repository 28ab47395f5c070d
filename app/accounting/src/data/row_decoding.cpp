#include "accounting/src/data/row_decoding.h"

#include "core/wire/json_value.h"

namespace oz::accounting {

void requireList(const tk::Json &json, const char *what)
{
    if (!json.is_array())
        throw DecodeError(what, {}, std::string("must be a list, got ") + jsonKindName(json));
}

} // namespace oz::accounting
