#include "core/wire/json_reader.h"

namespace oz {

JsonReader::JsonReader(const tk::Json &json, std::string_view record) : JsonReader(json, nullptr, record) {}

JsonReader::JsonReader(const tk::Json &json, const JsonReader *parent, std::string_view name)
    : m_json(json), m_parent(parent), m_name(name)
{
    if (!json.is_object())
        throw DecodeError(path(), {}, std::string("must be an object, got ") + jsonKindName(json));
}

std::string JsonReader::path() const
{
    if (!m_parent)
        return std::string(m_name);
    return m_parent->path() + "." + std::string(m_name);
}

const tk::Json *JsonReader::find(std::string_view key) const
{
    // A linear scan of the ordered object without building a key string: records are small.
    for (const auto &[name, value] : m_json.get_ref<const tk::Json::object_t &>()) {
        if (name == key)
            return &value;
    }
    return nullptr;
}

JsonReader JsonReader::object(std::string_view key) const
{
    const tk::Json *value = find(key);
    if (!value)
        fail(key, "is missing");
    if (!value->is_object())
        fail(key, std::string("must be an object, got ") + jsonKindName(*value));
    return {*value, this, key};
}

std::optional<JsonReader> JsonReader::optionalObject(std::string_view key) const
{
    const tk::Json *value = find(key);
    if (!value || value->is_null())
        return std::nullopt;
    if (!value->is_object())
        fail(key, std::string("must be an object, got ") + jsonKindName(*value));
    return JsonReader(*value, this, key);
}

void JsonReader::fail(std::string_view key, const std::string &problem) const
{
    throw DecodeError(path(), std::string(key), problem);
}

std::string JsonReader::entryPath(std::string_view key, std::size_t index) const
{
    return path() + "." + std::string(key) + "[" + std::to_string(index) + "]";
}

} // namespace oz
