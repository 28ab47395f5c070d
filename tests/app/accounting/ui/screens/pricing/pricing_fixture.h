/*
 * Builds price records from a few arguments, serves them as the books' answers and gives the
 * pricing tests their waits and request checks. SetUp scripts the replies before a test shows the
 * page, and a test changes one by scripting the same operation again. The records are tied by id:
 * l1 is carried by c1 and c3, cp1 gives c1 its own price for p1, and the list prices point at p1,
 * p2 or an item that does not exist. `openPricing` comes first in tests of the whole page, since
 * the other waits read from the screen it returns.
 */
#pragma once
// The price management page over books on loopback: three price lists (-10 %, +2.5 %, fixed
// prices), customers and a supplier (one carrying the first list, one inactive), three items
// (one archived) and the explicit prices of the first list, each as the books send them. The
// page is shown as the root of its section.
#include "accounting/src/data/schema/contact_price.h"
#include "accounting/src/data/schema/price_list.h"
#include "accounting/src/data/schema/price_list_item.h"
#include "accounting/src/data/schema/product.h"
#include "accounting/src/ui/kit/ac_choice_list.h"
#include "accounting/src/ui/kit/ac_money_field.h"
#include "accounting/src/ui/kit/ac_number_field.h"
#include "accounting/src/ui/kit/ac_pivot_tabs.h"
#include "accounting/src/ui/screens/pricing/item_price_fields.h"
#include "accounting/src/ui/screens/pricing/price_lists_pane.h"
#include "accounting/src/ui/screens/pricing/priced_rows_table.h"
#include "accounting/src/ui/screens/pricing/pricing_screen.h"
#include "tests/app/accounting/ui/kit/catalog_pricing_fixture.h"
#include "tests/support/wait_for.h"

#include <QJsonDocument>
#include <QJsonObject>

namespace oz::accounting::pricing_test {

// `adjustment` is a signed percentage: -10 is ten percent off, 0 means the list has only fixed
// prices. The description stays unset.
inline PriceList priceList(const QString &id, const QString &name, double adjustment)
{
    PriceList made;
    made.id = id;
    made.name = name;
    made.adjustmentPercent = adjustment;
    made.isActive = true;
    // A fixed day keeps the record the same on every run; with a valid date, Qt takes the empty
    // QTime as midnight.
    made.createdAt = QDateTime(QDate(2025, 1, 1), QTime());
    return made;
}

// By default an active contact that carries no list.
inline Contact pricingContact(const QString &id, const QString &name, ContactKind kind, std::optional<QString> priceListId = std::nullopt,
                              bool active = true)
{
    Contact made = documents_test::contact(id, name);
    made.kind = kind;
    made.priceListId = std::move(priceListId);
    made.isActive = active;
    return made;
}

// `standard` is in minor units, so 10'000 reads as 100.00, and 0 leaves nothing to compare a list
// price with.
inline Product pricedProduct(const QString &id, const QString &sku, const QString &name, const QString &unit, qint64 standard,
                             bool active = true)
{
    Product made;
    made.id = id;
    made.sku = sku;
    made.name = name;
    made.unit = unit;
    made.salePriceMinor = standard;
    made.isActive = active;
    made.createdAt = QDateTime(QDate(2025, 1, 1), QTime());
    return made;
}

// `minQuantity` is the quantity from which the price holds and may be a fraction; `price` is in
// minor units.
inline PriceListItem listItem(const QString &id, const QString &productId, double minQuantity, qint64 price,
                              const QString &listId = QStringLiteral("l1"))
{
    PriceListItem made;
    made.id = id;
    made.priceListId = listId;
    made.productId = productId;
    made.minQuantity = minQuantity;
    made.priceMinor = price;
    return made;
}

inline ContactPrice contactPrice(const QString &id, const QString &contactId, const QString &productId, qint64 price)
{
    ContactPrice made;
    made.id = id;
    made.contactId = contactId;
    made.productId = productId;
    made.priceMinor = price;
    return made;
}

class PricingFixture : public catalog_test::CatalogPricingFixture
{
protected:
    void SetUp() override
    {
        CatalogPricingFixture::SetUp();
        serveLists({priceList("l1", "Trade", -10), priceList("l2", "Agency", 2.5), priceList("l3", "Wholesale", 0)});
        // Kind, activity and list vary independently, so a wrong filter shows: c3 is a supplier
        // that still carries l1, c2 is both customer and supplier without a list, and c4 and c5
        // are inactive.
        books.answer(QStringLiteral("directory.contacts"),
                     documents_test::rowsJson(std::vector{
                         pricingContact("c1", "Gulf Print Co", ContactKind::customer, QStringLiteral("l1")),
                         pricingContact("c2", "Blue Cafe", ContactKind::both),
                         pricingContact("c3", "Vinyl Supplies", ContactKind::supplier, QStringLiteral("l1")),
                         pricingContact("c4", "Old Customer", ContactKind::customer, std::nullopt, false),
                         pricingContact("c5", "Old Supplier", ContactKind::supplier, std::nullopt, false)}));
        books.answer(QStringLiteral("inventory.products"),
                     documents_test::rowsJson(std::vector{pricedProduct("p1", "VIN-1", "Vinyl gloss", "m", 10'000),
                                                          pricedProduct("p2", "FX-5", "Forex 5mm", "sheet", 0),
                                                          pricedProduct("p3", "OLD-1", "Old banner", "m", 5'000, false)}));
        // Against p1's standard of 10'000 the first three are lower, higher and equal. i4 names an
        // item that is not served and the item of i5 has a standard of 0, so neither has a
        // difference to show.
        serveListItems({listItem("i1", "p1", 1, 9'000), listItem("i2", "p1", 10, 10'500), listItem("i3", "p1", 50, 10'000),
                        listItem("i4", "gone", 2.5, 5'000), listItem("i5", "p2", 1, 1'200)});
        books.answer(QStringLiteral("pricing.contactPrices"), documents_test::rowsJson(std::vector{contactPrice("cp1", "c1", "p1", 8'000)}));
        // These writes succeed without giving anything back. Saving a list is answered apart,
        // because its dialog closes with the id it receives.
        for (const char *operation : {"pricing.setPriceListItem", "pricing.removePriceListItem", "pricing.setContactPrice",
                                      "pricing.removeContactPrice", "pricing.deletePriceList"})
            books.answer(QString::fromLatin1(operation), "null");
        books.answer(QStringLiteral("pricing.savePriceList"), R"("l9")");
        answerQuotes(12'500, "Standard price");
    }

    void serveLists(const std::vector<PriceList> &lists)
    {
        books.answer(QStringLiteral("pricing.priceLists"), documents_test::rowsJson(lists));
    }

    // The first list's prices; every other list has none.
    void serveListItems(std::vector<PriceListItem> items)
    {
        // The reply depends on the list named in the request, which a fixed answer cannot do. The
        // handler keeps its own copy of `items`, as it runs long after this function has returned.
        books.server.route("POST", "/accounting/rpc/pricing.priceListItems", [items](const oz::test::RecordedRequest &request) {
            const bool first = QJsonDocument::fromJson(request.body).object().value("priceListId").toString() == "l1";
            return oz::test::ScriptedReply::json(200, "{\"result\":" + documents_test::rowsJson(first ? items : std::vector<PriceListItem>{}) + "}");
        });
    }

    // `explanation` is put into the JSON as it is, so it must not contain quotes or backslashes.
    void answerQuotes(qint64 unitPrice, const char *explanation)
    {
        books.answer(QStringLiteral("pricing.quote"), R"({"unitPriceMinor":)" + QByteArray::number(unitPrice) +
                                                          R"(,"source":"standard","explanation":")" + explanation + R"("})");
    }

    // Shows the page as its section's root and waits until its lists and the books' contacts
    // and items are in.
    PricingScreen *openPricing(int width = 1280)
    {
        auto *screen = new PricingScreen(container.ref());
        // Dialogs are opened over `page`, so it has to point at this screen from here on.
        page = screen;
        show(screen, width);
        // The text stops starting with "None" once the contacts are in and one of them carries the
        // shown list. The wait therefore needs such a list: a test that serves no lists has to
        // show the screen itself.
        EXPECT_TRUE(oz::test::waitUntil([screen] {
            const PriceListsPane *lists = screen->listsPane();
            return lists && lists->shownList() && !lists->assignedCustomers().startsWith("None");
        }, 5000));
        return screen;
    }

    // Whether the shown list's prices table holds `count` rows with their items.
    [[nodiscard]] static bool waitForItems(const PricingScreen *screen, std::size_t count)
    {
        // Only the first row's item is checked, because a row such as i4 never gets one. `count`
        // must be above 0: the check guards front() on an empty table, and a call with 0 just
        // times out.
        return oz::test::waitUntil([screen, count] {
            const ListItemsTable *table = screen->listsPane() ? screen->listsPane()->itemsTable() : nullptr;
            return table && table->table()->rows().size() == count && count > 0 && table->table()->rows().front().product;
        }, 5000);
    }

    [[nodiscard]] int sent(const QString &operation) const { return books.sent(operation); }

    // The operations sent to the books after `since` requests, in order, of those named "pricing.".
    [[nodiscard]] QStringList pricingCallsSince(int since) const
    {
        QStringList calls;
        const QList<oz::test::RecordedRequest> &requests = books.server.requests();
        // `since` is an earlier requestCount(), which is also the index of the first request after
        // it.
        for (int index = since; index < requests.size(); ++index) {
            // The last part of the path is the operation:
            // "/accounting/rpc/pricing.setPriceListItem" gives "pricing.setPriceListItem".
            const QString operation = requests[index].path.section(QLatin1Char('/'), -1);
            // The three reads are left out because the page may reload at any moment, which would
            // make an exact comparison of the writes unsteady.
            if (operation.startsWith("pricing.") && operation != "pricing.priceLists" && operation != "pricing.priceListItems" &&
                operation != "pricing.contactPrices")
                calls.append(operation);
        }
        return calls;
    }
};

} // namespace oz::accounting::pricing_test
