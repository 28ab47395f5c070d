#pragma once
// What the chart of accounts asks of the books: save an account (a new one, or changes to one)
// and delete one. The server refuses a code already taken and an account that has postings.
#include "accounting/src/services/chart_service.h"

#include <toolkit/state/ref.h>

#include <QCoro/QCoroTask>
#include <QString>

namespace oz::accounting {

// The account's id.
[[nodiscard]] QCoro::Task<QString> saveChartAccount(tk::Ref ref, AccountInput account);
[[nodiscard]] QCoro::Task<> deleteChartAccount(tk::Ref ref, QString accountId);

} // namespace oz::accounting
