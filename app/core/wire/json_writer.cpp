#include "core/wire/json_writer.h"

namespace oz {

JsonWriter &JsonWriter::addWire(std::string_view key, tk::Json value)
{
    // Appends without the ordered map's search for an existing key: a record writes each key once.
    auto &entries = static_cast<std::vector<tk::Json::object_t::value_type> &>(m_json.get_ref<tk::Json::object_t &>());
    entries.emplace_back(std::string(key), std::move(value));
    return *this;
}

} // namespace oz
