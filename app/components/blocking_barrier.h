#pragma once
// The barrier behind a dialog that must be answered: the barrier colour of the theme, the same in
// both looks, and clicks beside the dialog do nothing.
#include <toolkit/navigation/modal_barrier.h>

#include <QString>

namespace oz {

[[nodiscard]] tk::BarrierOptions blockingBarrier(const QString &accessibleName);

} // namespace oz
