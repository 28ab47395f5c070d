#pragma once
// What the tax screen works out of the periods, the settings, the contacts and the sales
// documents before it draws: which periods wait to be filed, which one is due next, which one
// the returns tab shows, and the verdicts of the compliance checks on tax numbers.
//
//   const std::optional<TaxPeriod> next = nextDuePeriod(periods);   // the oldest to file
#include "accounting/src/data/date_span.h"
#include "accounting/src/data/schema/contact.h"
#include "accounting/src/data/schema/trade_document.h"
#include "accounting/src/domain/book_settings.h"
#include "accounting/src/intents/tax_intents.h"

#include <QString>

#include <optional>
#include <vector>

namespace oz::accounting {

// The periods that have ended without a filed return, in the list's order (newest first).
[[nodiscard]] std::vector<TaxPeriod> returnsToFile(const std::vector<TaxPeriod> &periods);

// The oldest period to file, else the current (first) one; none for no periods.
[[nodiscard]] std::optional<TaxPeriod> nextDuePeriod(const std::vector<TaxPeriod> &periods);

// The period of the chosen span while it is listed, else the one next due.
[[nodiscard]] std::optional<TaxPeriod> selectedTaxPeriod(const std::vector<TaxPeriod> &periods, const std::optional<DateSpan> &chosen);

[[nodiscard]] int overdueReturnCount(const std::vector<TaxPeriod> &periods);

// "VAT · Federal Tax Authority (FTA) · quarterly returns, due 28 days after …".
[[nodiscard]] QString taxScreenSubtitle(const BookSettings &settings);

// The contacts, in their order, with a sales invoice past draft (voided ones count) and no tax
// number stored.
[[nodiscard]] std::vector<Contact> invoicedCustomersWithoutTaxNumber(const std::vector<Contact> &contacts,
                                                                     const std::vector<TradeDocument> &salesDocuments);

// "Every invoiced customer has one on file (or none needed)", or how many lack one and the first
// three names.
[[nodiscard]] QString customerTaxNumberDetail(const std::vector<Contact> &lacking);

struct TaxCheckVerdict {
    bool passes = false;
    QString detail;

    friend bool operator==(const TaxCheckVerdict &, const TaxCheckVerdict &) = default;
};

// The organization's own number, judged by its regime's format.
[[nodiscard]] TaxCheckVerdict ownTaxNumberCheck(const BookSettings &settings);

} // namespace oz::accounting
