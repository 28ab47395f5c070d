#pragma once
// The value conversions of the books wire, handed to every row's fromJson and toJson by the
// services: a date-time arrives as a day key (20240229 is local midnight of 29 February 2024)
// or as ISO-8601 text (converted to local time) and leaves as ISO-8601 text in UTC ending in
// "Z"; an integer field takes any JSON number, a real one truncated toward zero. Stateless:
// one constant instance, wireSerializer(), serves everywhere.
#include "accounting/src/data/row_serializer.h"

namespace oz::accounting {

class WireSerializer final : public RowSerializer
{
public:
    [[nodiscard]] qint64 readInteger(const tk::JsonNode &json) const override;
    [[nodiscard]] QDateTime readDateTime(const tk::JsonNode &json) const override;
    [[nodiscard]] tk::Json writeDateTime(const QDateTime &dateTime) const override;
};

[[nodiscard]] const WireSerializer &wireSerializer();

} // namespace oz::accounting
