#pragma once
// The records of a JSON list that is a reply, or the one payload of a reply's envelope: each
// entry decoded by `decode(const tk::JsonNode &)`, in place in the parsed text, and built in its
// slot of the list. A value that is no list fails as DecodeError(record, field, "is not a list");
// an entry's own DecodeError goes on as it is, so a screen shows the failing record's text.
//
//   decodeReply(body, "Reply", [](const tk::JsonNode &reply) {
//       return decodeListOf(reply, "Material list", &MaterialModel::fromJson);
//   });
//   decodeListOf(r.required<tk::JsonNode>("members"), "MemberList", "members", &Member::fromJson);
#include "core/wire/decode_error.h"
#include "core/wire/json_reader.h"

#include <toolkit/json/json_node.h>

#include <vector>

namespace oz {

template<class Decode>
[[nodiscard]] auto decodeListOf(const tk::JsonNode &list, const char *record, const char *field, Decode &&decode)
{
    if (!list.isList())
        throw DecodeError(record, field, "is not a list");
    std::vector<DecodedType<Decode>> items;
    items.reserve(list.size());
    for (const tk::JsonNode entry : list)
        items.emplace_back(DecodedInPlace<Decode>{decode, entry});
    return items;
}

// A reply that is itself the list: the field named is the body.
template<class Decode>
[[nodiscard]] auto decodeListOf(const tk::JsonNode &list, const char *record, Decode &&decode)
{
    return decodeListOf(list, record, "body", decode);
}

} // namespace oz
