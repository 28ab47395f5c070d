/*
 * Dresses the kit's EmptyState in the books' fonts, sizes and colours. One style object serves
 * every empty state made here, and acEmptyState adds the translated icon and the object name.
 */
#include "accounting/src/ui/kit/ac_empty_state.h"

#include "accounting/src/ui/kit/ac_colors.h"
#include "core/theme/accounting_tokens.h"
#include "core/theme/theme_tokens.h"

namespace oz::accounting {
namespace {

constexpr QMargins kAcEmptyStateMargins(space::k32, space::k32, space::k32, space::k32);

// The books' palette follows the application's look, whatever theme an empty state is given.
template <QColor (*colour)()>
QColor acInk(const EmptyStateStyle::State &)
{
    // Asked for anew at each call, so the style below stores functions and never a colour that
    // could go stale.
    return colour();
}

} // namespace

const EmptyStateStyle &acEmptyStateStyle()
{
    // Built on the first call and handed out by reference from then on; being shared, it must hold
    // nothing that belongs to a single empty state.
    static const EmptyStateStyle style{
        .margins = kAcEmptyStateMargins,
        .tileSide = 44,
        .tileRadius = radius::ac::kControl,
        .iconSide = 21,
        .titleGap = space::k12,
        .messageGap = 5,
        .messageWidth = 400,
        .tileFill = &acInk<&AcColors::surfaceAlt>,
        .tileFrame = &acInk<&AcColors::line>,
        .iconInk = &acInk<&AcColors::slate400>,
        .titleFont = &type::ac::sectionTitle,
        .titleInk = &acInk<&AcColors::ink>,
        .messageFont = &type::ac::muted,
        .messageInk = &acInk<&AcColors::slate500>,
    };
    return style;
}

EmptyState *acEmptyState(AcIcon icon, const QString &title, const QString &message, QWidget *parent)
{
    auto *empty = new EmptyState(acKitIcon(icon), title, message, acEmptyStateStyle(), {}, parent);
    empty->setObjectName(QStringLiteral("acEmptyState"));
    return empty;
}

} // namespace oz::accounting
