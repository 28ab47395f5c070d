#pragma once
// The keys every realtime change payload shares: "timestamp" must be a date-time text,
// "changes" an object or null, "changedBy" a text or null; and the rule that a change type's
// wire name is matched exactly, every unknown name meaning "updated".
#include "core/wire/enum_names.h"
#include "core/wire/json_reader.h"

#include <toolkit/json/json.h>

#include <QtCore/QString>

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace oz {

struct ChangeEventFields final {
    // Throws DecodeError unless "timestamp" reads as a date-time and "changes" is an object
    // or null.
    static void checkEnvelope(const JsonReader &reader);
    [[nodiscard]] static std::optional<tk::Json> changes(const JsonReader &reader);
    [[nodiscard]] static std::optional<QString> changedBy(const JsonReader &reader);

    template<class Type, std::size_t N>
    [[nodiscard]] static Type type(const JsonReader &reader, const std::array<std::string_view, N> &wireNames)
    {
        const std::string name = reader.required<QString>("type").toStdString();
        return enumFromTable<Type>(wireNames, std::string_view(name)).value_or(Type::updated);
    }
};

} // namespace oz
