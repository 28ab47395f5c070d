#include "core/wire/json_value.h"

namespace oz {

const char *jsonKindName(const tk::Json &json)
{
    switch (json.type()) {
    case tk::Json::value_t::null: return "null";
    case tk::Json::value_t::boolean: return "a boolean";
    case tk::Json::value_t::number_integer:
    case tk::Json::value_t::number_unsigned: return "an integer";
    case tk::Json::value_t::number_float: return "a real";
    case tk::Json::value_t::string: return "a text";
    case tk::Json::value_t::array: return "a list";
    case tk::Json::value_t::object: return "an object";
    default: return "an unknown value";
    }
}

void throwWrongKind(const char *expected, const tk::Json &got)
{
    throw WireProblem{std::string("must be ") + expected + ", got " + jsonKindName(got)};
}

} // namespace oz
