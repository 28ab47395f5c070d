#pragma once
// What the pages say about money held on account, without a widget: whose it is, which of it can
// settle a document, and the sentences that tell it.
#include "accounting/src/data/schema/trade_document.h"
#include "accounting/src/domain/money.h"
#include "accounting/src/intents/document_intents.h"

#include <QString>

#include <optional>
#include <vector>

namespace oz::accounting {

// The payments of `contactId`, in the given order.
[[nodiscard]] std::vector<OnAccountPayment> onAccountOf(const std::vector<OnAccountPayment> &payments, const QString &contactId);

// The payments that can settle `document`: money received for an open invoice, money paid out
// for an open bill, of the document's contact. None for any other document.
[[nodiscard]] std::vector<OnAccountPayment> settlingPayments(const TradeDocument &document,
                                                             const std::vector<OnAccountPayment> &payments);

[[nodiscard]] qint64 unallocatedSum(const std::vector<OnAccountPayment> &payments);

// "AED 300.00 not yet matched to invoices", one total per direction the payments have
// ("… to invoices · AED 50.00 not yet matched to bills").
[[nodiscard]] QString onAccountSubtitle(const std::vector<OnAccountPayment> &payments, const Money &money);

// "<name> has AED 300.00 on account (a deposit or advance) that can settle this invoice."
[[nodiscard]] QString settlingBannerText(const TradeDocument &document, const std::vector<OnAccountPayment> &payments,
                                         const std::optional<QString> &contactName, const Money &money);

// The day, the reference and, when part of it was matched, "of" the whole amount.
[[nodiscard]] QString onAccountDetails(const OnAccountPayment &payment, const Money &money);

} // namespace oz::accounting
