#pragma once
// The unit kind of a material; travels by these names.
#include "core/wire/enum_names.h"

namespace oz {

enum class MeasureType { running_meter, item_quantity, liters, kilograms, square_meter };

template<>
struct EnumNames<MeasureType> {
    static constexpr std::string_view kType = "MeasureType";
    static constexpr std::array<std::string_view, 5> kNames{"running_meter", "item_quantity", "liters", "kilograms", "square_meter"};
};

} // namespace oz
