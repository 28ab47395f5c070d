#pragma once
// The books' loading placeholder: the kit's light placeholder (PulseLight) in the books' sweep,
// a light band crossing a rounded box from left to right once every 1250 ms, stepped on the
// toolkit clock (a test drives it with tk::FakeClock). Nothing here asks the platform to
// reduce motion: the sweep always runs.
#include "components/skeletons/pulse.h"

namespace oz::accounting {

[[nodiscard]] const SkeletonSweep &acSkeletonSweep();

[[nodiscard]] PulseLight *acSkeleton(int width, int height, QWidget *parent = nullptr);

} // namespace oz::accounting
