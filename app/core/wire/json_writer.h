#pragma once
// Writing one JSON object of a record, keys in the order they are added (the order the wire
// expects). A none is written as null by `add`; `addUnlessNone` and `addIf` leave the key out.
//
//   return JsonWriter().add("id", id).add("name", name).addUnlessNone("saleProductId", saleProductId).take();
#include "core/wire/inline_list.h"
#include "core/wire/json_value.h"

#include <toolkit/json/json.h>

#include <optional>
#include <string_view>
#include <type_traits>
#include <vector>

namespace oz {

template<class T>
struct IsOptional : std::false_type {};
template<class T>
struct IsOptional<std::optional<T>> : std::true_type {};
template<class T>
struct IsList : std::false_type {};
template<class T>
struct IsList<std::vector<T>> : std::true_type {};
template<class T, std::size_t N>
struct IsList<InlineList<T, N>> : std::true_type {};

// One value in its wire form: none as null, a list as an array of its entries, a record by its
// own toJson.
template<class T>
[[nodiscard]] tk::Json toWire(const T &value)
{
    if constexpr (IsOptional<T>::value) {
        return value ? toWire(*value) : tk::Json();
    } else if constexpr (IsList<T>::value) {
        tk::Json array = tk::Json::array();
        array.get_ref<tk::Json::array_t &>().reserve(value.size());
        for (const auto &entry : value)
            array.push_back(toWire(entry));
        return array;
    } else if constexpr (requires { value.toJson(); }) {
        return value.toJson(); // a nested record
    } else if constexpr (std::is_convertible_v<const T &, const char *>) {
        return tk::Json(std::string(value));
    } else {
        return JsonValue<T>::write(value);
    }
}

class JsonWriter final
{
public:
    JsonWriter() : m_json(tk::Json::object()) {}

    template<class T>
    JsonWriter &add(std::string_view key, const T &value)
    {
        return addWire(key, toWire(value));
    }
    template<class T>
    JsonWriter &addUnlessNone(std::string_view key, const std::optional<T> &value)
    {
        return value ? add(key, *value) : *this;
    }
    template<class T>
    JsonWriter &addIf(bool condition, std::string_view key, const T &value)
    {
        return condition ? add(key, value) : *this;
    }
    // An object with the single key "id", the wire's usual reference to another record.
    template<class T>
    JsonWriter &addReference(std::string_view key, const T &id)
    {
        return addWire(key, JsonWriter().add("id", id).take());
    }

    // A list of such references: [{"id": ...}, ...].
    template<class T>
    JsonWriter &addReferences(std::string_view key, const std::vector<T> &ids)
    {
        tk::Json array = tk::Json::array();
        for (const T &id : ids)
            array.push_back(JsonWriter().add("id", id).take());
        return addWire(key, std::move(array));
    }

    JsonWriter &addWire(std::string_view key, tk::Json value);
    [[nodiscard]] tk::Json take() { return std::move(m_json); }

private:
    tk::Json m_json;
};

} // namespace oz
