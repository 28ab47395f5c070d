/*
 * Gives each price source its label and tone and builds the badges for a quote's lines. The look
 * is separate from the widget, so it can be had without creating a badge.
 */
#include "accounting/src/ui/kit/quote_line_badges.h"

namespace oz::accounting {

AcBadgeLook priceSourceBadgeLook(LinePriceSource source)
{
    switch (source) {
    case LinePriceSource::base:
        return {QStringLiteral("Base rate"), AcTone::info};
    case LinePriceSource::option:
        return {QStringLiteral("Option rate"), AcTone::info};
    case LinePriceSource::manual:
        return {QStringLiteral("Manual price"), AcTone::neutral};
    case LinePriceSource::overridden:
        return {QStringLiteral("Overridden"), AcTone::warning};
    }
    // Reached only by a value outside the enum, which then looks like a manual price.
    return {QStringLiteral("Manual price"), AcTone::neutral};
}

AcBadge *priceSourceBadge(LinePriceSource source)
{
    // Created without a parent, as are the other badges here, so the caller has to place it in a
    // layout or otherwise own it.
    return new AcBadge(priceSourceBadgeLook(source));
}

AcBadge *reviewBadge()
{
    auto *badge = new AcBadge(QStringLiteral("Needs review"), AcTone::warning);
    badge->setToolTip(QStringLiteral("Estimated price: check it before sending the quote"));
    return badge;
}

AcBadge *taskChangedBadge()
{
    auto *badge = new AcBadge(QStringLiteral("Task changed since quoted"), AcTone::negative);
    badge->setToolTip(QStringLiteral("A task on this line changed after it was quoted"));
    return badge;
}

} // namespace oz::accounting
