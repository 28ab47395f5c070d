/*
 * Lets the JSON parser's JsonParseError leave as a DecodeError that carries the caller's record
 * name along with the parser's message.
 */
#include "core/wire/parse_body.h"

#include <toolkit/json/json_parse_error.h>

namespace oz {

std::shared_ptr<const tk::JsonDocument> parseBody(const QByteArray &body, const std::string &record)
{
    try {
        return tk::JsonDocument::parse(std::string_view(body.constData(), std::size_t(body.size())));
    } catch (const tk::JsonParseError &error) {
        throw DecodeError(record, {}, error.what());
    }
}

} // namespace oz
