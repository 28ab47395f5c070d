/*
 * Maps a light-mode colour to its dark-mode one in three steps: the mode check, a lookup in a
 * fixed table of opaque colours, and flip for colours the table lacks. The input's alpha is kept
 * on both paths. Results must not be fed back in: 0xFF64748B gives 0xFF94A3B8, which is itself a
 * key and gives 0xFF7D8CA3, so pass tone the light-mode colour once.
 */
#include "core/theme/tone.h"

#include "core/theme/app_theme.h"

#include <QHash>

#include <algorithm>

namespace oz {
namespace {

const QHash<QRgb, QRgb> &darkTable()
{
    // Keys carry alpha 0xFF, the form tone gives every lookup; a key with another alpha would not
    // be found.
    static const QHash<QRgb, QRgb> table = {
        {0xFFFFFFFF, 0xFF151E2E}, {0xFFF8FAFC, 0xFF0B1120}, {0xFFF1F5F9, 0xFF1A2335}, {0xFFE2E8F0, 0xFF263247},
        {0xFFCBD5E1, 0xFF3A475F}, {0xFFF2F2F7, 0xFF0B1120}, {0xFFEDF0F3, 0xFF202B3E}, {0xFFFAFAFB, 0xFF1A2335},
        {0xFF94A3B8, 0xFF7D8CA3}, {0xFF64748B, 0xFF94A3B8}, {0xFF475569, 0xFFAAB6C8}, {0xFF334155, 0xFFCBD5E1},
        {0xFF1E293B, 0xFFE2E8F0}, {0xFF0F172A, 0xFFF1F5F9}, {0xFF166534, 0xFF6EE7B7}, {0xFF15803D, 0xFF86EFAC},
        {0xFF92400E, 0xFFFCD34D}, {0xFFB45309, 0xFFFCD34D}, {0xFF1E40AF, 0xFF93C5FD}, {0xFF2563EB, 0xFF3B82F6},
        {0xFF1D4ED8, 0xFF60A5FA}, {0xFFEFF6FF, 0xFF172A4D}, {0xFFDBEAFE, 0xFF1E3A6E}, {0xFFEF4444, 0xFFF87171},
        {0xFFFEE2E2, 0xFF3B1719}, {0xFFFEF2F2, 0xFF2E1416}, {0xFF10B981, 0xFF34D399}, {0xFFECFDF5, 0xFF0F2A22},
        {0xFFD1FAE5, 0xFF12382C}, {0xFFF59E0B, 0xFFFBBF24}, {0xFFFFFBEB, 0xFF2E2410}, {0xFFFEF3C7, 0xFF3A2C0C},
        {0xFF8B5CF6, 0xFFA78BFA}, {0xFFF5F3FF, 0xFF231B3D}, {0xFFEDE9FE, 0xFF2C2250}, {0xFF991B1B, 0xFFFCA5A5},
        {0xFFB91C1C, 0xFFFCA5A5},
    };
    return table;
}

// A lightness flip in HSL that keeps hue and alpha: greys mirror, pale tints turn deep, deep
// shades turn light, and mid tones stay as they are.
QColor flip(const QColor &color)
{
    const QColor hsl = color.toHsl();
    const float saturation = hsl.hslSaturationF();
    const float lightness = hsl.lightnessF();
    float newSaturation = saturation;
    float newLightness = lightness;
    // Greys mirror into the range 0.06 to 0.94: white (1.0) becomes 0.06 and black (0.0) becomes
    // 0.94, so neither end reaches pure black or white.
    if (saturation < 0.25f) {
        newLightness = std::clamp(1.0f - lightness, 0.0f, 1.0f) * 0.88f + 0.06f;
        newSaturation = saturation * 0.6f;
    } else if (lightness > 0.85f) {
        newLightness = 0.16f;
        newSaturation = saturation * 0.55f;
    } else if (lightness < 0.35f) {
        newLightness = 0.78f;
    } else {
        return color;
    }
    return QColor::fromHslF(hsl.hslHueF(), newSaturation, newLightness, hsl.alphaF()).toRgb();
}

} // namespace

QColor tone(const QColor &color)
{
    if (!AppTheme::isDark())
        return color;
    const auto found = darkTable().constFind(color.rgb() | 0xFF000000u);
    if (found == darkTable().cend())
        return flip(color);
    QColor dark = QColor::fromRgb(*found);
    // fromRgb yields an opaque colour, so the input's alpha is put back here.
    dark.setAlpha(color.alpha());
    return dark;
}

} // namespace oz
