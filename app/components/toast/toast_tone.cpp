/*
 * Maps each tone to its colour, icon and duration in one table, look(), which the three public
 * functions read from. A new tone needs its case there.
 */
#include "components/toast/toast_tone.h"

namespace oz {

namespace {

struct ToneLook {
    // Read with its alpha, so the leading FF is what makes the colour opaque.
    QRgb color;
    ToastIcon icon;
    std::chrono::milliseconds duration;
};

ToneLook look(ToastTone tone)
{
    using std::chrono::seconds;
    switch (tone) {
    case ToastTone::success:
        return {0xFF2B8A57, ToastIcon::tickCircle, seconds(3)};
    case ToastTone::error:
        return {0xFFC0392B, ToastIcon::exclamationCircle, seconds(6)};
    case ToastTone::warning:
        return {0xFFD08A1A, ToastIcon::warningTriangle, seconds(3)};
    case ToastTone::info:
        return {0xFF2F6FDB, ToastIcon::infoCircle, seconds(3)};
    }
    // Reached only by a value outside the four tones, which then looks like info.
    return {0xFF2F6FDB, ToastIcon::infoCircle, seconds(3)};
}

} // namespace

QColor toastColor(ToastTone tone)
{
    return QColor::fromRgba(look(tone).color);
}

ToastIcon defaultToastIcon(ToastTone tone)
{
    return look(tone).icon;
}

std::chrono::milliseconds defaultToastDuration(ToastTone tone)
{
    return look(tone).duration;
}

} // namespace oz
