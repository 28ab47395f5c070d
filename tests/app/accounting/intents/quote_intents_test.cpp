#include "accounting/src/intents/quote_intents.h"

#include "refusal_of.h"

#include <toolkit/state/provider_container.h>

#include <gtest/gtest.h>

namespace oz::accounting {
namespace {

QuoteInput quoteFor(const char *contactId, std::size_t lines, std::optional<QString> id = std::nullopt)
{
    QuoteInput quote{.id = std::move(id), .contactId = QString::fromUtf8(contactId), .date = QDate(2026, 3, 14)};
    for (std::size_t index = 0; index < lines; ++index)
        quote.lines.push_back({.description = QStringLiteral("Vinyl banner"), .quantity = 2, .unitPriceMinor = 4500});
    return quote;
}

struct QuoteDraftCase {
    const char *name;
    QuoteInput draft;
    QuoteInput original;
    std::optional<QString> refusal;
    bool dirty;
};

TEST(QuoteIntents, AQuoteDraftSavesOnlyWithACustomerAndALine)
{
    const QString noCustomer = QStringLiteral("Choose a customer.");
    const QString noLine = QStringLiteral("Add at least one line.");
    const QuoteInput stored = quoteFor("acme", 2, QStringLiteral("q1"));
    QuoteInput retitled = stored;
    retitled.reference = QStringLiteral("PO 7");
    for (const QuoteDraftCase &each : {
             QuoteDraftCase{"new_ready", quoteFor("acme", 1), quoteFor("", 0), std::nullopt, true},
             QuoteDraftCase{"new_untouched", quoteFor("", 0), quoteFor("", 0), noCustomer, false},
             // Without a customer the editor says so first, whatever the lines.
             QuoteDraftCase{"no_customer_no_line", quoteFor("", 0), quoteFor("acme", 1), noCustomer, true},
             QuoteDraftCase{"no_line", quoteFor("acme", 0), quoteFor("acme", 0), noLine, false},
             QuoteDraftCase{"stored_untouched", stored, stored, std::nullopt, false},
             QuoteDraftCase{"stored_changed", retitled, stored, std::nullopt, true},
             QuoteDraftCase{"stored_emptied", quoteFor("acme", 0, QStringLiteral("q1")), stored, noLine, true},
         }) {
        SCOPED_TRACE(each.name);
        const QuoteDraft draft{.draft = each.draft, .original = each.original};
        EXPECT_EQ(draft.validate(), each.refusal);
        EXPECT_EQ(draft.isDirty(), each.dirty);
    }
}

TEST(QuoteIntents, ASaveRefusesWhatTheDraftRefusesWithoutReachingTheBooks)
{
    // The scope has no session, so reaching the books would fail otherwise.
    tk::ProviderContainer scope;
    const QString refusal = refusalOf(saveQuote(scope.ref(), quoteFor("acme", 0)));
    EXPECT_EQ(refusal, QStringLiteral("Add at least one line."));
}

} // namespace
} // namespace oz::accounting
