/*
 * Maps each tone to its background, text and dot colours, read from AcColors at each call; a
 * stored result keeps the old colours after a palette change.
 */
#include "accounting/src/ui/kit/ac_tone.h"

#include "accounting/src/ui/kit/ac_colors.h"

namespace oz::accounting {

AcToneColors AcToneColors::of(AcTone tone)
{
    switch (tone) {
    case AcTone::neutral:
        return {AcColors::slate100(), AcColors::slate500(), AcColors::slate400()};
    case AcTone::info:
        return {AcColors::blue50(), AcColors::blue(), AcColors::blue()};
    case AcTone::positive:
        return {AcColors::green50(), AcColors::green700(), AcColors::green()};
    case AcTone::warning:
        return {AcColors::amber50(), AcColors::amber700(), AcColors::amber()};
    case AcTone::negative:
        return {AcColors::red50(), AcColors::red700(), AcColors::red()};
    }
    // Reached only by a value outside the enum, which gets the neutral colours.
    return {AcColors::slate100(), AcColors::slate500(), AcColors::slate400()};
}

} // namespace oz::accounting
