#pragma once
// A colour as the records carry it: alpha, red, green and blue in one 32-bit 0xAARRGGBB value
// (the layout of QRgb), so that the records need no GUI library. Views turn it into a QColor
// with toQColor (core/theme/record_colors.h).
#include <QtCore/QtGlobal>

namespace oz {

class RecordColor final
{
public:
    constexpr RecordColor() = default;
    constexpr explicit RecordColor(quint32 argb) : m_argb(argb) {}

    // Opaque.
    [[nodiscard]] static constexpr RecordColor fromRgb(int red, int green, int blue)
    {
        return RecordColor(0xFF000000u | quint32(red & 0xFF) << 16 | quint32(green & 0xFF) << 8 | quint32(blue & 0xFF));
    }

    // The whole value, alpha first, as QColor::rgba() gives it.
    [[nodiscard]] constexpr quint32 rgba() const { return m_argb; }
    [[nodiscard]] constexpr int alpha() const { return int(m_argb >> 24); }

    friend constexpr bool operator==(RecordColor, RecordColor) = default;

private:
    quint32 m_argb = 0xFF000000u;
};

} // namespace oz
