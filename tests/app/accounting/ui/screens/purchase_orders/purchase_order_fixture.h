/*
 * Turns plain order specs into the JSON that the purchase order pages load, and gives tests a
 * fixture that serves it. A test changes an OrderSpec, often the one from inkOrder(), and hands it
 * to serveOrder(), which builds the bundle through orderBundleJson(). The order's own row comes
 * from orderJson() in both the list and the bundle, so the two agree. Amounts are whole minor
 * units, and tax is a twentieth of each line's amount in both places where it is worked out.
 */
#pragma once
// The purchase order pages over books on loopback, with the document editor's small chart,
// contacts and products, a supplier "Blue Ink Supplies" on 21 days, and orders written as
// "purchasing.load" sends them.
#include "accounting/src/data/dates.h"
#include "accounting/src/data/wire_serializer.h"
#include "accounting/src/services/purchase_order_bundle.h"
#include "accounting/src/ui/kit/ac_button.h"
#include "accounting/src/ui/kit/ac_dialog.h"
#include "tests/app/accounting/ui/screens/documents/document_editor_fixture.h"
#include "tests/support/wait_for.h"

#include <toolkit/navigation/overlay.h>

namespace oz::accounting::purchase_orders_test {

// One order line in the terms a test cares about. The amount is not worked out from quantity and
// price, so a test that changes one has to keep the others in step itself. An empty description or
// unit is sent as null. The tax code has no effect on the tax, which follows from the amount
// alone.
struct OrderLineSpec {
    QString id;
    double ordered = 0;
    double received = 0;
    QString description;
    double unitPriceMinor = 0;
    qint64 amountMinor = 0;
    std::optional<QString> productId;
    QString unit;
    std::optional<QString> taxCodeId = QStringLiteral("vat5");
    std::optional<QString> accountId;
};

// The defaults describe an open order without lines or a required date, so a test only sets what
// it is about.
struct OrderSpec {
    QString id = QStringLiteral("po1");
    QString number = QStringLiteral("PO-0001");
    PurchaseOrderStatus status = PurchaseOrderStatus::open;
    // Counted back from the current day, so the order's age stays the same whenever the tests run.
    QDate date = today().addDays(-20);
    std::optional<QDate> requiredDate;
    QString notes;
    std::vector<OrderLineSpec> lines;
    // When false, both the order's contactId and the bundle's contact are null.
    bool supplier = true;
    // Feeds two places: its id goes into the order's row and the whole document into the bundle.
    std::optional<TradeDocument> bill;
    std::optional<QString> reference = QStringLiteral("Q-7781");
    std::optional<qint64> total; // none: the lines' amounts and tax
};

// The id "s1" and the 21 days are repeated as literals in orderJson(), so a change here must be
// made there too.
inline Contact orderSupplier()
{
    Contact made = documents_test::contact("s1", "Blue Ink Supplies");
    made.kind = ContactKind::supplier;
    made.paymentTermsDays = 21;
    made.email = "orders@blueink.example";
    made.taxNumber = "100200300400003";
    return made;
}

// The order's row as "purchasing.list" and "purchasing.load" send it.
inline tk::Json orderJson(const OrderSpec &spec)
{
    tk::Json order;
    order["id"] = spec.id.toStdString();
    order["number"] = spec.number.toStdString();
    order["contactId"] = spec.supplier ? tk::Json("s1") : tk::Json(nullptr);
    order["date"] = dayKey(spec.date);
    order["requiredDate"] = spec.requiredDate ? tk::Json(dayKey(*spec.requiredDate)) : tk::Json(nullptr);
    // The status picks its name by position, so kNames must list the names in the order of the
    // enum's values.
    order["status"] = std::string(EnumNames<PurchaseOrderStatus>::kNames[std::size_t(spec.status)]);
    // The ink order gives 120,000 + 6,000 and 22,500 + 1,125, in all 149,625. The division is done
    // line by line in whole numbers and drops any remainder.
    qint64 total = 0;
    for (const OrderLineSpec &line : spec.lines)
        total += line.amountMinor + line.amountMinor / 20;
    // A total set in the spec wins, even one that does not match the lines.
    order["totalMinor"] = spec.total.value_or(total);
    order["paymentTermsDays"] = 21;
    order["reference"] = spec.reference ? tk::Json(spec.reference->toStdString()) : tk::Json(nullptr);
    order["notes"] = spec.notes.isEmpty() ? tk::Json(nullptr) : tk::Json(spec.notes.toStdString());
    order["billDocumentId"] = spec.bill ? tk::Json(spec.bill->id.toStdString()) : tk::Json(nullptr);
    order["createdBy"] = "Maya Haddad";
    order["createdAt"] = "2026-01-05T09:00:00Z";
    return order;
}

// Starts from an explicit array, so that no orders at all still reads as a list.
inline QByteArray ordersJson(const std::vector<OrderSpec> &specs)
{
    tk::Json list = tk::Json::array();
    for (const OrderSpec &spec : specs)
        list.push_back(orderJson(spec));
    return QByteArray::fromStdString(list.dump());
}

// Gives the order with its lines, supplier and bill in one object, with null for a supplier or
// bill the spec lacks.
inline QByteArray orderBundleJson(const OrderSpec &spec)
{
    tk::Json lines = tk::Json::array();
    // Lines are numbered from 0 in the order of the spec, so moving a line there moves it on the
    // page.
    int position = 0;
    for (const OrderLineSpec &line : spec.lines) {
        // The same whole-number twentieth as in orderJson(). If only one of them changed, the
        // lines' tax would no longer add up to the order's total.
        const qint64 tax = line.amountMinor / 20;
        tk::Json row;
        row["id"] = line.id.toStdString();
        row["lineOrder"] = position++;
        row["productId"] = line.productId ? tk::Json(line.productId->toStdString()) : tk::Json(nullptr);
        row["description"] = line.description.isEmpty() ? tk::Json(nullptr) : tk::Json(line.description.toStdString());
        row["quantityOrdered"] = line.ordered;
        row["quantityReceived"] = line.received;
        row["unit"] = line.unit.isEmpty() ? tk::Json(nullptr) : tk::Json(line.unit.toStdString());
        row["unitPriceMinor"] = line.unitPriceMinor;
        row["taxMinor"] = tax;
        row["amountMinor"] = line.amountMinor;
        row["taxCode"] = nullptr;
        row["taxCodeId"] = line.taxCodeId ? tk::Json(line.taxCodeId->toStdString()) : tk::Json(nullptr);
        row["accountId"] = line.accountId ? tk::Json(line.accountId->toStdString()) : tk::Json(nullptr);
        lines.push_back(row);
    }
    tk::Json bundle;
    bundle["order"] = orderJson(spec);
    bundle["lines"] = lines;
    bundle["contact"] = spec.supplier ? orderSupplier().toJson(wireSerializer()) : tk::Json(nullptr);
    bundle["bill"] = spec.bill ? spec.bill->toJson(wireSerializer()) : tk::Json(nullptr);
    return QByteArray::fromStdString(bundle.dump());
}

// Ten rolls and five boxes of ink: an order with two item lines and a note.
inline OrderSpec inkOrder(double rollsReceived = 0, double boxesReceived = 0)
{
    OrderSpec spec;
    // 10 × 12,000 is 120,000 and 5 × 4,500 is 22,500, a subtotal of 1,425.00. The first line has a
    // product but no description, the second the reverse. The last has no quantity, price or tax
    // code, which makes it a note.
    spec.lines = {{.id = "l1", .ordered = 10, .received = rollsReceived, .unitPriceMinor = 12'000, .amountMinor = 120'000,
                   .productId = QString("p1"), .unit = "roll"},
                  {.id = "l2", .ordered = 5, .received = boxesReceived, .description = "Eco-solvent ink, cyan", .unitPriceMinor = 4'500,
                   .amountMinor = 22'500, .unit = "box"},
                  {.id = "l3", .description = "Deliver to the back entrance", .taxCodeId = std::nullopt}};
    return spec;
}

// Adds the supplier and the order answers to the document editor's fixture, plus helpers for
// dialogs and for reading what was sent.
class PurchaseOrderFixture : public documents_test::DocumentEditorFixture
{
protected:
    // The base sets up first, so that the answers given here are the ones in force. The contacts
    // need the supplier "s1", which the orders refer to.
    void SetUp() override
    {
        DocumentEditorFixture::SetUp();
        books.answer("directory.contacts",
                     documents_test::rowsJson(std::vector{documents_test::contact("c1", "Gulf Print Co"), orderSupplier()}));
        books.answer("documents.list", "[]");
    }

    // The answer is set for the operation and not for an order's id, so a page of any id gets this
    // order.
    void serveOrder(const OrderSpec &spec) { books.answer("purchasing.load", orderBundleJson(spec)); }

    // Null while no dialog is open, which the tests use to wait for one to come or go.
    [[nodiscard]] ModalShell *openDialog() const { return navigator.overlay()->findChild<ModalShell *>(); }

    // Presses the confirm dialog's accept or cancel button once it shows.
    void answerQuestion(bool confirm)
    {
        // A failed ASSERT leaves only this helper. The calling test runs on with the failure
        // recorded.
        ASSERT_TRUE(oz::test::waitUntil([this] { return openDialog() != nullptr; }, 3000));
        auto *button = openDialog()->findChild<RoleButton *>(confirm ? "confirmButton" : "cancelButton");
        ASSERT_TRUE(button);
        QTest::mouseClick(button, Qt::LeftButton);
        // Gone before the test goes on, so that the next question is not mistaken for this one.
        ASSERT_TRUE(oz::test::waitUntil([this] { return openDialog() == nullptr; }, 3000));
    }

    // Searches from the newest request back and returns the body as raw bytes, so that tests can
    // compare the exact text, down to a quantity written as 1250.0. Empty if the operation was
    // never sent.
    [[nodiscard]] QByteArray lastBody(const QString &operation) const
    {
        const auto &requests = books.server.requests();
        for (auto request = requests.rbegin(); request != requests.rend(); ++request)
            if (request->path == "/accounting/rpc/" + operation)
                return request->body;
        return {};
    }
};

} // namespace oz::accounting::purchase_orders_test
