#pragma once
// A comparable form of a print spec's size, so the specs editor can tell specs of one size apart
// from others however the size was typed ("120 X 80 CM" and "120×80 cm" are the same).
#include <QtCore/QString>

#include <optional>

namespace oz {

class PrintSpec;

struct SizeNormalization final {
    // "120.0 x 80.0 cm"; the trimmed lower-case text when no "W x H" is found; none without a size.
    [[nodiscard]] static std::optional<QString> normalizeSize(const PrintSpec &spec);
};

} // namespace oz
