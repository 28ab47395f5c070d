#include "core/wire/json_reader.h"

#include <toolkit/json/json_key_order.h>

#include <array>
#include <cstdint>

namespace oz {
namespace {

// Below this many members a walk over the object is as quick as laying out the index.
constexpr std::size_t kIndexedFrom = 3;

// The key order of the last record of each kind read on this thread, the kind told by where its
// name's literal lies. Kinds that share a place take turns; that costs speed, never an answer.
struct Place {
    const char *name = nullptr;
    std::size_t length = 0;
    tk::JsonKeyOrder order;
};
using Places = std::array<Place, 64>;

// The table is reached through a plain pointer, which needs no guard: a thread-local with a
// destructor is checked for its first use at every access, and each check is a look-up of the
// thread's block (a call, the library being loaded at run time). The owner, which frees the table
// at the thread's end, is reached once a thread.
constinit thread_local Places *threadPlaces = nullptr;

struct PlacesOwner {
    Places places;
    PlacesOwner() { threadPlaces = &places; }
    PlacesOwner(const PlacesOwner &) = delete;
    PlacesOwner &operator=(const PlacesOwner &) = delete;
    ~PlacesOwner() { threadPlaces = nullptr; }
};

Places &placesOfThisThread()
{
    if (Places *const places = threadPlaces)
        return *places;
    thread_local PlacesOwner owner;
    return owner.places;
}

tk::JsonKeyOrder &keyOrderOf(std::string_view record)
{
    Places &places = placesOfThisThread();
    Place &place = places[(std::uintptr_t(record.data()) >> 3) % places.size()];
    if (place.name != record.data() || place.length != record.size()) {
        place.name = record.data();
        place.length = record.size();
    }
    return place.order;
}

} // namespace

JsonReader::JsonReader(tk::JsonNode json, std::string_view record) : JsonReader(std::move(json), nullptr, record) {}

JsonReader::JsonReader(tk::JsonNode json, const JsonReader *parent, std::string_view name)
    : m_json(std::move(json)), m_parent(parent), m_name(name)
{
    if (!m_json.isObject())
        throw DecodeError(path(), {}, std::string("must be an object, got ") + jsonKindName(m_json));
}

std::optional<tk::JsonNode> JsonReader::findBeforeIndex(std::string_view key) const
{
    if (!m_walked && m_json.size() >= kIndexedFrom)
        return m_index.emplace(m_json, &keyOrderOf(m_name)).find(key);
    m_walked = true;
    return m_json.find(key);
}

std::string JsonReader::path() const
{
    if (!m_parent)
        return std::string(m_name);
    return m_parent->path() + "." + std::string(m_name);
}

JsonReader JsonReader::object(std::string_view key) const
{
    const std::optional<tk::JsonNode> value = find(key);
    if (!value)
        fail(key, "is missing");
    if (!value->isObject())
        fail(key, std::string("must be an object, got ") + jsonKindName(*value));
    return {*value, this, key};
}

std::optional<JsonReader> JsonReader::optionalObject(std::string_view key) const
{
    const std::optional<tk::JsonNode> value = find(key);
    if (!value || value->isNull())
        return std::nullopt;
    if (!value->isObject())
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
