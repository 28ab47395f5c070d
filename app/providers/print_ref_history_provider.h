#pragma once
// The remembered print references of this user, for the views: the process-wide history
// (kept in the preferences, erased at sign-out) offers the best matches of a typed text,
// remembers a committed reference and forgets one.
#include <QCoro/QCoroTask>
#include <QString>
#include <QStringList>

namespace oz {

// At most 8 remembered references containing `typed` (case ignored), best first.
[[nodiscard]] QCoro::Task<QStringList> suggestPrintRefs(QString typed);
// Counts one more use of the reference; a blank one is not remembered.
[[nodiscard]] QCoro::Task<> recordPrintRef(QString ref);
[[nodiscard]] QCoro::Task<> forgetPrintRef(QString ref);

} // namespace oz
