/*
 * Makes the books' loading placeholder: acSkeleton builds a PulseLight of the asked size and
 * points it at one sweep shared by all the boxes it makes.
 */
#include "accounting/src/ui/kit/ac_skeleton.h"

#include "accounting/src/ui/kit/ac_colors.h"

#include <chrono>

namespace oz::accounting {
namespace {

constexpr std::chrono::milliseconds kSweepPeriod(1250);
constexpr qreal kCorner = 5;

} // namespace

const SkeletonSweep &acSkeletonSweep()
{
    // Static, so the address given to setSweep stays valid after the call.
    static const SkeletonSweep sweep{.fill = &AcColors::slate100, .band = &AcColors::surfaceAlt, .period = kSweepPeriod};
    return sweep;
}

PulseLight *acSkeleton(int width, int height, QWidget *parent)
{
    auto *box = new PulseLight(width, height, kCorner, ScreenTheme::current(), parent);
    box->setObjectName(QStringLiteral("acSkeleton"));
    box->setSweep(&acSkeletonSweep());
    return box;
}

} // namespace oz::accounting
