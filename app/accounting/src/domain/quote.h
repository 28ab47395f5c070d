#pragma once
// One quote of the books as the quotes list, editor, view and PDF work with it: the status it
// is stored with, and the state shown for it (stateWith), which also knows about the invoice
// made from it and the expiry day. The server numbers quotes and computes their totals.
#include "accounting/src/data/schema/trade_document.h"

#include "core/wire/enum_names.h"

#include <toolkit/json/json_node.h>

#include <QDateTime>
#include <QLatin1String>
#include <QString>

#include <array>
#include <optional>
#include <string_view>

namespace oz::accounting {

enum class QuoteStatus { open, accepted, declined };

// Derived by Quote::stateWith, never stored.
enum class QuoteState { open, expired, accepted, invoiced, declined };

// On the wire "main" and "add_on".
enum class QuoteKind { main, addOn };

[[nodiscard]] constexpr QLatin1String label(QuoteState state)
{
    constexpr std::array<const char *, 5> kLabels{"Open", "Expired", "Accepted", "Invoiced", "Declined"};
    return QLatin1String(kLabels[std::size_t(state)]);
}

struct Quote {
    QString id;
    QString number;
    std::optional<QString> contactId;
    QDateTime date;
    std::optional<QDateTime> expiryDate;
    QuoteStatus status{};
    std::optional<QString> projectId;
    std::optional<QString> reference;
    std::optional<QString> notes;
    std::optional<QString> terms;
    qint64 subtotalMinor{};
    qint64 taxMinor{};
    qint64 totalMinor{};
    std::optional<QString> invoiceDocumentId;
    std::optional<QString> createdBy;
    QDateTime createdAt;
    std::optional<QuoteKind> kind;
    qint64 revision{};
    std::optional<QString> supersededById;

    // Throws DecodeError on a missing key, a wrong kind or a status outside QuoteStatus.
    [[nodiscard]] static Quote fromJson(const tk::JsonNode &json);

    // Only an open quote expires, on the day after its expiry day (by today()).
    [[nodiscard]] bool isExpired() const;
    [[nodiscard]] bool isSuperseded() const { return supersededById.has_value(); }
    // The state shown for the quote, given the invoice made from it (null: none is known).
    [[nodiscard]] QuoteState stateWith(const TradeDocument *invoice) const;

    friend bool operator==(const Quote &, const Quote &) = default;
};

} // namespace oz::accounting

namespace oz {

template<>
struct EnumNames<accounting::QuoteStatus> {
    static constexpr std::string_view kType = "QuoteStatus";
    static constexpr std::array<std::string_view, 3> kNames{"open", "accepted", "declined"};
};

template<>
struct EnumNames<accounting::QuoteState> {
    static constexpr std::string_view kType = "QuoteState";
    static constexpr std::array<std::string_view, 5> kNames{"open", "expired", "accepted", "invoiced", "declined"};
};

template<>
struct EnumNames<accounting::QuoteKind> {
    static constexpr std::string_view kType = "QuoteKind";
    static constexpr std::array<std::string_view, 2> kNames{"main", "addOn"};
};

} // namespace oz
