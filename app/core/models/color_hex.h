#pragma once
// Record colours to and from the "#RRGGBB" / "#AARRGGBB" texts of the wire and the theme.
#include "core/models/record_color.h"

#include <QtCore/QString>

#include <optional>

namespace oz {

struct ColorHexExtension final {
    // "#" and the red, green and blue bytes as six upper-case hexadecimal digits; alpha dropped.
    [[nodiscard]] static QString toHex(RecordColor color);
};

struct HexColorExtension final {
    // Six digits are opaque, eight carry the alpha first; one leading "#" is optional. Anything
    // else (other lengths, non-hexadecimal text) gives none and never fails.
    [[nodiscard]] static std::optional<RecordColor> toColor(const QString &text);
};

// Hexadecimal digits only, as an unsigned number; none for an empty or non-hexadecimal text.
[[nodiscard]] std::optional<quint64> parseHexDigits(QStringView digits);

} // namespace oz
