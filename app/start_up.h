#pragma once
// The application's start-up, in order: the process locale (English, United States), the
// environment file ".env" from the given assets folder (AppAssets::folder() in the program),
// the theme, the window manager, the window preparation (not awaited), and the session scope
// as the root view, each session's view made by `buildRoot` (the application layer's own, see
// app_start.h). A missing or empty ".env" stops it before any window is prepared, with the
// loader's message.
#include "core/app_routes/session_scope.h"

#include <QCoro/QCoroTask>
#include <QString>

namespace tk {
class EngineView;
}

namespace oz {

[[nodiscard]] QCoro::Task<> startUp(tk::EngineView *view, QString assets, SessionScope::Builder buildRoot);

} // namespace oz
