#include "accounting/src/data/schema/books_row.h"

namespace oz::accounting {

namespace {

const tk::Json::object_t &objectOf(const tk::Json &json, const char *rowTypeName)
{
    if (!json.is_object())
        throw DecodeError(rowTypeName, {}, std::string("must be an object, got ") + jsonKindName(json));
    return json.get_ref<const tk::Json::object_t &>();
}

} // namespace

RowObject::RowObject(const tk::Json &json, const char *rowTypeName)
    : m_object(objectOf(json, rowTypeName)), m_rowTypeName(rowTypeName)
{
}

const tk::Json *RowObject::find(std::string_view key)
{
    const std::size_t size = m_object.size();
    for (std::size_t step = 0; step < size; ++step) {
        const std::size_t at = (m_next + step) % size;
        // Not m_object[at]: the map's own operator[] takes a key and hides the vector's.
        const auto &[name, value] = *(m_object.begin() + std::ptrdiff_t(at));
        if (name == key) {
            m_next = at + 1;
            return &value;
        }
    }
    return nullptr;
}

void RowObject::fail(std::string_view key, const std::string &problem) const
{
    throw DecodeError(m_rowTypeName, std::string(key), problem);
}

} // namespace oz::accounting
