#pragma once
// Prepares the desktop window through the window-manager channel: out of full screen,
// maximised and minimised states, 1280 × 720 that cannot shrink below 1200 × 720, titled
// "quenmar", then shown and focused.
#include <QCoro/QCoroTask>

namespace oz {

[[nodiscard]] QCoro::Task<> prepareWindow();

} // namespace oz
