/*
 * Runs the shared live-load check on the purchase order list and on a single order, giving for
 * each the operation, request body, tables and reply.
 */
#include "accounting/src/providers/trade_providers.h"
#include "tests/app/accounting/providers/data_providers_fixture.h"

#include <gtest/gtest.h>

namespace oz::accounting::test {
namespace {

const QByteArray kOrderRow =
    R"({"id":"po1","number":"PO-0001","contactId":"s1","date":20250301,"requiredDate":null,"status":"open",)"
    R"("totalMinor":2100,"paymentTermsDays":30,"reference":null,"notes":null,"billDocumentId":null,)"
    R"("createdBy":null,"createdAt":"2025-03-01T09:00:00Z"})";
const QByteArray kOrderBundle = R"({"order":)" + kOrderRow + R"(,"lines":[],"contact":null,"bill":null})";

// The list is expected to be kept once unwatched and the single order to be dropped. The order's
// four tables match its bundle, which holds the order, its lines, contact and bill.
INSTANTIATE_TEST_SUITE_P(
    PurchaseOrderProviders, LiveLoadCheck,
    testing::Values(LiveLoadCase{"Orders", watching(purchaseOrdersProvider), "purchasing.list", "{}",
                                 {"purchase_orders"}, Unwatched::kept, "[" + kOrderRow + "]"},
                    LiveLoadCase{"OneOrder", watching(purchaseOrderProvider("po1")), "purchasing.load", R"({"id":"po1"})",
                                 {"purchase_orders", "purchase_order_lines", "trade_documents", "contacts"},
                                 Unwatched::dropped, kOrderBundle}),
    liveLoadCaseName);

} // namespace
} // namespace oz::accounting::test
