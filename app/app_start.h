#pragma once
// The application's own start-up: the route table of every session's root view, then the
// start-up steps with App as the root of each session.
#include <QCoro/QCoroTask>
#include <QString>

namespace tk {
class EngineView;
}

namespace oz {

[[nodiscard]] QCoro::Task<> startApp(tk::EngineView *view, QString assets);

} // namespace oz
