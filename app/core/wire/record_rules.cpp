#include "core/wire/record_rules.h"

namespace oz {

CountMap requiredCountMap(const JsonReader &reader, std::string_view key)
{
    const JsonReader counts = reader.object(key);
    CountMap map;
    for (const auto &[name, value] : counts.json().items())
        map.emplace_back(QString::fromStdString(name), counts.as<qint64>(name, value));
    return map;
}

} // namespace oz
