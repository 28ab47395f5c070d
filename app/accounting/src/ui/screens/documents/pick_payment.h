#pragma once
// "Which payment?": one card per payment on account; choosing a card answers with it, "Cancel"
// or closing the dialog with none.
//
//   const std::optional<OnAccountPayment> payment = co_await tk::guarded(this, pickPayment(this, payments, money));
#include "accounting/src/domain/money.h"
#include "accounting/src/intents/document_intents.h"

#include <toolkit/async/future.h>

#include <optional>
#include <vector>

class QWidget;

namespace oz::accounting {

[[nodiscard]] tk::Future<std::optional<OnAccountPayment>> pickPayment(const QWidget *context,
                                                                      const std::vector<OnAccountPayment> &payments,
                                                                      const Money &money);

} // namespace oz::accounting
