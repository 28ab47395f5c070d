#pragma once
// A quote as the quote editor sends it with "quotes.save": every key is written, nulls
// included, in the order the server reads them. Lines keep the editor's order; a line without
// an id is new.
#include <toolkit/json/json.h>

#include <QDate>
#include <QString>

#include <optional>
#include <vector>

namespace oz::accounting {

struct QuoteLineInput {
    std::optional<QString> id;
    std::optional<QString> productId;
    QString description;
    double quantity{};
    QString unit;
    qint64 unitPriceMinor{};
    double discountPercent{};
    std::optional<QString> taxCodeId;
    std::optional<QString> accountId;

    [[nodiscard]] tk::Json toJson() const;

    friend bool operator==(const QuoteLineInput &, const QuoteLineInput &) = default;
};

struct QuoteInput {
    std::optional<QString> id; // none for a new quote
    QString contactId;
    QDate date;
    std::optional<QDate> expiryDate;
    std::optional<QString> projectId;
    QString reference;
    QString notes;
    QString terms;
    std::vector<QuoteLineInput> lines;

    [[nodiscard]] tk::Json toJson() const;

    friend bool operator==(const QuoteInput &, const QuoteInput &) = default;
};

} // namespace oz::accounting
