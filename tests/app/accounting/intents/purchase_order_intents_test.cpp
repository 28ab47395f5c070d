#include "accounting/src/intents/purchase_order_intents.h"

#include "refusal_of.h"

#include <toolkit/state/provider_container.h>

#include <gtest/gtest.h>

namespace oz::accounting {
namespace {

PurchaseOrderInput orderFor(const char *supplierId, std::size_t lines, std::optional<QString> id = std::nullopt)
{
    PurchaseOrderInput order{.id = std::move(id), .contactId = QString::fromUtf8(supplierId), .date = QDate(2026, 3, 14)};
    for (std::size_t index = 0; index < lines; ++index)
        order.lines.push_back({.description = QStringLiteral("Vinyl roll 1.37 m"), .quantityOrdered = 3, .unitPriceMinor = 120000});
    return order;
}

struct OrderDraftCase {
    const char *name;
    PurchaseOrderInput draft;
    PurchaseOrderInput original;
    std::optional<QString> refusal;
};

TEST(PurchaseOrderIntents, AnOrderDraftSavesOnlyWithASupplierAndALine)
{
    const QString noSupplier = QStringLiteral("Choose a supplier.");
    const QString noLine = QStringLiteral("Add at least one line.");
    const PurchaseOrderInput stored = orderFor("paperco", 1, QStringLiteral("po1"));
    for (const OrderDraftCase &each : {
             OrderDraftCase{"new_ready", orderFor("paperco", 2), orderFor("", 0), std::nullopt},
             OrderDraftCase{"no_supplier", orderFor("", 2), orderFor("", 0), noSupplier},
             OrderDraftCase{"no_line", orderFor("paperco", 0), orderFor("", 0), noLine},
             OrderDraftCase{"stored_untouched", stored, stored, std::nullopt},
             OrderDraftCase{"stored_more_lines", orderFor("paperco", 3, QStringLiteral("po1")), stored, std::nullopt},
         }) {
        SCOPED_TRACE(each.name);
        const PurchaseOrderDraft draft{.draft = each.draft, .original = each.original};
        EXPECT_EQ(draft.validate(), each.refusal);
    }
}

TEST(PurchaseOrderIntents, ASaveRefusesWhatTheDraftRefusesWithoutReachingTheBooks)
{
    // The scope has no session, so reaching the books would fail otherwise.
    tk::ProviderContainer scope;
    const QString refusal = refusalOf(savePurchaseOrder(scope.ref(), orderFor("", 1)));
    EXPECT_EQ(refusal, QStringLiteral("Choose a supplier."));
}

} // namespace
} // namespace oz::accounting
