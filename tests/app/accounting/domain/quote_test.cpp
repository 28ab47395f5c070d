/*
 * Checks which state a quote shows, given its own status, its expiry day and the invoice made from
 * it. The quote is handed no clock: a tk::FakeClock that lives for the length of each test decides
 * what today is. The first test runs a table at a fixed noon, and the second moves the clock over
 * midnight to see the state change.
 */
#include "accounting/src/domain/quote.h"

#include <toolkit/async/fake_clock.h>

#include <gtest/gtest.h>

#include <optional>

namespace oz::accounting {
namespace {

const QDate kQuoteToday(2025, 3, 7);

TradeDocument invoiceWithStatus(DocumentStatus status)
{
    return TradeDocument{.id = "inv-1", .kind = DocumentKind::invoice, .status = status};
}

struct QuoteStateCase {
    const char *name;
    QuoteStatus status;
    std::optional<int> expiryInDays; // from today; none: no expiry date
    // None stands for a quote without an invoice, which reaches stateWith as a null pointer.
    std::optional<DocumentStatus> invoice;
    QuoteState expected;
};

TEST(QuoteStateWith, FollowsTheInvoiceThenTheStatusThenTheExpiryDay)
{
    // Has to be alive before the first stateWith call, since the quote reads the time from it
    // without being passed it.
    const tk::FakeClock clock(QDateTime(kQuoteToday, QTime(12, 0)));
    // An invoice that is not voided wins over everything, even when it is a draft. A voided one
    // counts as no invoice. Accepted and declined then win over the expiry day, so only an open
    // quote can turn expired.
    const QuoteStateCase cases[] = {
        {"open_without_expiry", QuoteStatus::open, std::nullopt, std::nullopt, QuoteState::open},
        {"open_expiring_today", QuoteStatus::open, 0, std::nullopt, QuoteState::open},
        {"open_expired_yesterday", QuoteStatus::open, -1, std::nullopt, QuoteState::expired},
        {"open_expiring_tomorrow", QuoteStatus::open, 1, std::nullopt, QuoteState::open},
        {"accepted_past_expiry", QuoteStatus::accepted, -30, std::nullopt, QuoteState::accepted},
        {"declined_past_expiry", QuoteStatus::declined, -30, std::nullopt, QuoteState::declined},
        {"declined_with_live_invoice", QuoteStatus::declined, std::nullopt, DocumentStatus::awaitingPayment,
         QuoteState::invoiced},
        {"declined_with_voided_invoice", QuoteStatus::declined, std::nullopt, DocumentStatus::voided,
         QuoteState::declined},
        {"expired_with_paid_invoice", QuoteStatus::open, -5, DocumentStatus::paid, QuoteState::invoiced},
        {"expired_with_draft_invoice", QuoteStatus::open, -5, DocumentStatus::draft, QuoteState::invoiced},
        {"expired_with_voided_invoice", QuoteStatus::open, -5, DocumentStatus::voided, QuoteState::expired},
    };
    for (const QuoteStateCase &row : cases) {
        SCOPED_TRACE(row.name);
        Quote quote{.id = "q1", .number = "Q-0001", .status = row.status};
        // Midnight at the start of the day: an offset of 0 gives 7 March 00:00, twelve hours
        // before the clock, and the quote must still be open.
        if (row.expiryInDays)
            quote.expiryDate = QDateTime(kQuoteToday.addDays(*row.expiryInDays), QTime(0, 0));
        const std::optional<TradeDocument> invoice =
            row.invoice ? std::optional(invoiceWithStatus(*row.invoice)) : std::nullopt;
        EXPECT_EQ(nameOf(quote.stateWith(invoice ? &*invoice : nullptr)), nameOf(row.expected));
    }
}

TEST(QuoteStateWith, AQuoteExpiringTodayExpiresWhenTheDayTurns)
{
    // The expiry time of 17:00 is already past at 23:59, yet the quote is good until the day ends.
    // Two minutes more gives 00:01 on 8 March, and it is expired.
    tk::FakeClock clock(QDateTime(kQuoteToday, QTime(23, 59)));
    const Quote quote{.id = "q1", .number = "Q-0001", .expiryDate = QDateTime(kQuoteToday, QTime(17, 0)),
                      .status = QuoteStatus::open};
    EXPECT_FALSE(quote.isExpired());
    clock.advance(std::chrono::minutes(2));
    EXPECT_TRUE(quote.isExpired());
    EXPECT_EQ(quote.stateWith(nullptr), QuoteState::expired);
}

} // namespace
} // namespace oz::accounting
