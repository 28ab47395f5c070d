#pragma once
// One filed tax return with its totals, its boxes (one JSON text the client carries without
// reading) and the journal entries of the filing and of its payment.
// The row of tax_returns as the books server returns it; TaxReturns describes the table.
#include "accounting/src/data/schema/books_row.h"
#include "accounting/src/data/schema/books_table.h"

#include <QDateTime>
#include <QString>

#include <optional>

namespace oz::accounting {

class TaxReturns;

struct TaxReturn : BooksRow<TaxReturn, TaxReturns> {
    QString id;
    QDateTime periodStart;
    QDateTime periodEnd;
    QString regimeId;
    qint64 outputTaxMinor{};
    qint64 inputTaxMinor{};
    qint64 netMinor{};
    QString boxesJson;
    std::optional<QString> reference;
    QDateTime filedAt;
    std::optional<QString> journalEntryId;
    std::optional<QString> paymentEntryId;
    std::optional<QString> filedBy;
};

class TaxReturns final : public BooksTable<TaxReturns>
{
public:
    static constexpr auto kDescription = describeTable<TaxReturn>(
        "tax_returns", "TaxReturn",
        column("id", &TaxReturn::id, primaryKey),
        column("period_start", &TaxReturn::periodStart, asDay),
        column("period_end", &TaxReturn::periodEnd, asDay),
        column("regime_id", &TaxReturn::regimeId),
        column("output_tax_minor", &TaxReturn::outputTaxMinor),
        column("input_tax_minor", &TaxReturn::inputTaxMinor),
        column("net_minor", &TaxReturn::netMinor),
        column("boxes_json", &TaxReturn::boxesJson),
        column("reference", &TaxReturn::reference),
        column("filed_at", &TaxReturn::filedAt, defaultsToNow),
        column("journal_entry_id", &TaxReturn::journalEntryId),
        column("payment_entry_id", &TaxReturn::paymentEntryId),
        column("filed_by", &TaxReturn::filedBy));
};

} // namespace oz::accounting
