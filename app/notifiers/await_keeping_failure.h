#pragma once
// Awaits a holder's load whose failure the holder has put into its state already (a load phase
// its pages render): a page's intent that starts the load then ends quietly either way, and a
// failure is neither dropped nor told twice. The answer is true once the load completed. Like
// tk::guarded, it ends with tk::ContextDestroyed once `context` (the holder, or the page that
// goes on after it) is gone.
//
//   auto fetch = awaitKeepingFailure(this, fetchReport(period));
//   co_await fetch;
#include <QCoro/QCoroTask>

class QObject;

namespace oz {

[[nodiscard]] QCoro::Task<bool> awaitKeepingFailure(QObject *context, QCoro::Task<> load);

} // namespace oz
