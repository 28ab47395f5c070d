/*
 * Finds a row's members by key in a JSON object and reports failures as a DecodeError naming the
 * row type. Searches share a cursor, so keys requested in stored order take one comparison each.
 */
#include "accounting/src/data/schema/books_row.h"

namespace oz::accounting {

namespace {

const tk::JsonNode &objectOf(const tk::JsonNode &json, const char *rowTypeName)
{
    if (!json.isObject())
        throw DecodeError(rowTypeName, {}, std::string("must be an object, got ") + jsonKindName(json));
    return json;
}

} // namespace

// objectOf runs before members() is taken, so a non-object throws here.
RowObject::RowObject(const tk::JsonNode &json, const char *rowTypeName)
    : m_members(objectOf(json, rowTypeName).members()), m_rowTypeName(rowTypeName), m_next(m_members.begin())
{
}

std::optional<tk::JsonNode> RowObject::find(std::string_view key)
{
    // From the member after the last one found to the end, then from the start up to it.
    for (const auto &[from, to] : {std::pair{m_next, m_members.end()}, std::pair{m_members.begin(), m_next}}) {
        for (tk::JsonNode::MemberIterator at = from; at != to; ++at) {
            const auto [name, value] = *at;
            if (name == key) {
                // With members a, b, c, finding a leaves the cursor at b; finding c then leaves it
                // at the end, and the next search restarts from a.
                m_next = ++at;
                return value;
            }
        }
    }
    return std::nullopt;
}

void RowObject::fail(std::string_view key, const std::string &problem) const
{
    throw DecodeError(m_rowTypeName, std::string(key), problem);
}

} // namespace oz::accounting
