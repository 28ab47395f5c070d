#pragma once
// What the budgets page and its dialogs ask of the books: create or rename a budget, delete
// it, set one account's twelve monthly amounts, and fill a budget from a year's actuals. This
// header also brings the budget records the page shows.
#include "accounting/src/services/budget_service.h"

#include <toolkit/state/ref.h>

#include <QCoro/QCoroTask>
#include <QString>

#include <optional>
#include <vector>

namespace oz::accounting {

// A stored budget is renamed, otherwise one is made for `fiscalYear`; the budget's id.
[[nodiscard]] QCoro::Task<QString> saveBudget(tk::Ref ref, std::optional<Budget> stored, QString name, int fiscalYear);
[[nodiscard]] QCoro::Task<> removeBudget(tk::Ref ref, QString budgetId);
// The account's amounts for the budget's twelve months, in the fiscal year's order.
[[nodiscard]] QCoro::Task<> setBudgetAmounts(tk::Ref ref, QString budgetId, QString accountId, std::vector<qint64> months);
[[nodiscard]] QCoro::Task<> fillBudget(tk::Ref ref, QString budgetId, int sourceFiscalYear, double upliftPercent);

} // namespace oz::accounting
