#include "accounting/src/ui/kit/ac_empty_state.h"

#include "accounting/src/ui/kit/ac_colors.h"
#include "core/theme/accounting_tokens.h"
#include "core/theme/theme_tokens.h"

namespace oz::accounting {

const EmptyStateStyle &acEmptyStateStyle()
{
    static const EmptyStateStyle style{
        .margin = space::k32,
        .tileSide = 44,
        .tileRadius = radius::ac::kControl,
        .iconSide = 21,
        .titleGap = space::k12,
        .messageGap = 5,
        .messageWidth = 400,
        .tileFill = &AcColors::surfaceAlt,
        .tileFrame = &AcColors::line,
        .iconInk = &AcColors::slate400,
        .titleFont = &type::ac::sectionTitle,
        .titleInk = &AcColors::ink,
        .messageFont = &type::ac::muted,
        .messageInk = &AcColors::slate500,
    };
    return style;
}

EmptyState *acEmptyState(AcIcon icon, const QString &title, const QString &message, QWidget *parent)
{
    auto *empty = new EmptyState(acKitIcon(icon), title, message, acEmptyStateStyle(), parent);
    empty->setObjectName(QStringLiteral("acEmptyState"));
    return empty;
}

} // namespace oz::accounting
