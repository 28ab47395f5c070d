/*
 * Holds one table with the wording, icon and colours of each reason, from which both the chips'
 * looks and the stored note's tag are derived.
 */
#include "screens/materials/write_off_reason.h"

#include "core/theme/theme_tokens.h"
#include "screens/materials/material_icons.h"

namespace oz {

const std::array<WriteOffReasonLook, 5> &writeOffReasons()
{
    // Entries must stand in the enum's order, because lookOf uses the enum value as an index:
    // correction is 2 and finds the third entry. The table is static, so returned references stay
    // valid after the call.
    static const std::array<WriteOffReasonLook, 5> reasons{{
        {WriteOffReason::damaged, QStringLiteral("Damaged"), QStringLiteral("Broken or unusable"), materialIcons::kBrokenImage, colours::kDanger,
         colours::kDangerTint},
        {WriteOffReason::wastage, QStringLiteral("Wastage"), QStringLiteral("Off-cuts, setup, trim"), materialIcons::kSweep, colours::kWarning,
         colours::kWarningSoft},
        {WriteOffReason::correction, QStringLiteral("Correction"), QStringLiteral("Fix a stock count error"), materialIcons::kEditNote,
         colours::kPrimary, colours::kPrimarySoft},
        {WriteOffReason::expired, QStringLiteral("Expired"), QStringLiteral("Past shelf life"), materialIcons::kHourglassOff, colours::kViolet,
         colours::kVioletSoft},
        {WriteOffReason::other, QStringLiteral("Other"), QStringLiteral("Specify in notes"), materialIcons::kDots, colours::kInkMuted,
         colours::kSurfaceMuted},
    }};
    return reasons;
}

const WriteOffReasonLook &lookOf(WriteOffReason reason)
{
    return writeOffReasons()[std::size_t(reason)];
}

QString encodeWriteOff(WriteOffReason reason, const std::optional<QString> &note)
{
    // The tag is built from the displayed label, so rewording a label also changes what is stored.
    QString tag = QStringLiteral("[WRITEOFF:") + lookOf(reason).label.toUpper() + QLatin1Char(']');
    // Without words, wastage gives "[WRITEOFF:WASTAGE]" with no trailing space.
    if (note && !note->isEmpty())
        tag += QLatin1Char(' ') + *note;
    return tag;
}

} // namespace oz
