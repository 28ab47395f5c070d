#pragma once
// Awaits a holder's load whose failure the holder has put into its state already (a load phase
// its pages render): a page's intent that starts the load then ends quietly either way, and a
// failure is neither dropped nor told twice.
//
//   auto fetch = awaitKeepingFailure(this, fetchReport(period));
//   co_await fetch;
#include <QCoro/QCoroTask>

class QObject;

namespace oz {

[[nodiscard]] QCoro::Task<> awaitKeepingFailure(QObject *holder, QCoro::Task<> load);

} // namespace oz
