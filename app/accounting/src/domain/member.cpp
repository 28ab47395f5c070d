/*
 * Reads a workspace member from JSON through JsonReader, which is asked for text in each field and
 * lets only the colour be absent.
 */
#include "accounting/src/domain/member.h"

#include "accounting/src/data/row_decoding.h"

namespace oz::accounting {

Member Member::fromJson(const tk::Json &json)
{
    const JsonReader reader(json, "Member");
    return {
        .id = reader.required<QString>("id"),
        .name = reader.required<QString>("name"),
        .role = reader.required<QString>("role"),
        .email = reader.required<QString>("email"),
        .color = reader.optional<QString>("color"),
    };
}

} // namespace oz::accounting
