/*
 * Exercises the purchase order list against a scripted server: its figures, tabs, row menu, search
 * and CSV export. A test describes orders as OrderSpec values, turns them into server answers
 * through serveOrders and opens the screen with openList, then reads back the table rows, the
 * figure cells, the requests sent or the exported file. Answers go in before the action that
 * fetches them, and a change made while the screen is open is announced through emitChanged.
 * Orders and bills come from two providers that the screen joins, so much here turns on what a
 * bill's status does to its order.
 */
#include "accounting/src/ui/screens/purchase_orders/purchase_orders_screen.h"

#include "accounting/src/domain/day_text.h"
#include "accounting/src/providers/trade_providers.h"
#include "accounting/src/ui/kit/ac_async.h"
#include "accounting/src/ui/kit/ac_kpi_strip.h"
#include "accounting/src/ui/kit/ac_menu.h"
#include "accounting/src/ui/kit/ac_search_field.h"
#include "accounting/src/ui/screens/purchase_orders/purchase_order_actions.h"
#include "accounting/src/ui/screens/purchase_orders/purchase_order_columns.h"
#include "accounting/src/ui/screens/purchase_orders/purchase_order_editor_screen.h"
#include "accounting/src/ui/screens/purchase_orders/purchase_order_view_screen.h"
#include "tests/app/accounting/ui/screens/purchase_orders/purchase_order_fixture.h"
#include "tests/app/core/testing/platform_look_scope.h"
#include "tests/support/snapshot.h"
#include "tests/support/wait_for.h"

#include <QContextMenuEvent>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QListView>

namespace oz::accounting::purchase_orders_test {
namespace {

using documents_test::document;

// Taken from today() so that "this month" holds on whatever day the tests run: on 17 May this
// gives 1 May, and one day less, 30 April, is last month.
QDate firstOfThisMonth()
{
    return QDate(today().year(), today().month(), 1);
}

// Orders of last month unless a test dates them otherwise, so that this month's figure counts
// only the orders a test means it to.
OrderSpec listedOrder(const QString &id, PurchaseOrderStatus status, qint64 total = 100'000)
{
    OrderSpec spec;
    spec.id = id;
    // The number is the id in capitals, so po-1 is listed as PO-1 and the expectations can name
    // orders by number.
    spec.number = id.toUpper();
    spec.status = status;
    spec.date = firstOfThisMonth().addDays(-1);
    // Totals are in minor units: the default of 100'000 is exported as 1000.00.
    spec.total = total;
    return spec;
}

// The rows are those left by the tab and the search, so the result shows what is listed. They keep
// the sequence in which the orders were served, even after a click on a column header.
std::vector<QString> orderNumbersOf(const PurchaseOrdersScreen *screen)
{
    std::vector<QString> numbers;
    for (const PurchaseOrder &order : screen->table()->rows())
        numbers.push_back(order.number);
    return numbers;
}

// Comparing the labels as one vector checks the order of the entries and catches one too many as
// well as one missing.
std::vector<QString> orderMenuLabels(const std::vector<AcRowAction> &actions)
{
    std::vector<QString> labels;
    for (const AcRowAction &action : actions)
        labels.push_back(action.label);
    return labels;
}

class PurchaseOrdersScreenTest : public PurchaseOrderFixture
{
protected:
    void SetUp() override
    {
        PurchaseOrderFixture::SetUp();
        // A test that serves nothing opens on empty books; serveOrders replaces this answer.
        books.answer("purchasing.list", "[]");
    }

    // A bill set on an OrderSpec has to be passed in bills as well, because the screen looks bills
    // up in the document list. Left out, the document list is served empty.
    void serveOrders(const std::vector<OrderSpec> &orders, const std::vector<TradeDocument> &bills = {})
    {
        books.answer("purchasing.list", ordersJson(orders));
        serve(bills);
    }

    PurchaseOrdersScreen *openList(int width = 1280)
    {
        auto *screen = new PurchaseOrdersScreen(container.ref());
        show(screen, width);
        // This is EXPECT because the ASSERT macros return without a value and so cannot stand in a
        // function that returns a pointer. A timeout is recorded as a failure and the test still
        // runs on.
        EXPECT_TRUE(oz::test::waitUntil(
            [this] {
                // All three lists must be in, since the figures wait for the bills as well as the
                // orders; stopping at the orders could let a test read a half-filled screen. A
                // test that refuses one of these lists cannot use openList, as the wait would run
                // its full five seconds and fail.
                return container.read(purchaseOrdersProvider).value() && container.read(documentsProvider(false)).value() &&
                       container.read(contactsProvider).value();
            },
            5000));
        settle();
        return screen;
    }

    [[nodiscard]] static std::vector<AcKpiStrip::Cell *> figuresOf(const PurchaseOrdersScreen *screen)
    {
        return screen->figures()->cells();
    }
};

// Each of the six orders differs in something that decides which figures and tabs count it: the
// bill's status, the required date, its own status or its month. Orders that are summed have
// totals of their own, so a wrong order in a sum changes the text.
TEST_F(PurchaseOrdersScreenTest, AVoidedBillCountsAsNoneAndTheFiguresCoverEveryOrder)
{
    OrderSpec voidBill = listedOrder("po-1", PurchaseOrderStatus::received, 40'000);
    // A voided bill leaves PO-1 as if it had none, so it is still to be billed.
    voidBill.bill = document("b-void", DocumentKind::bill, DocumentStatus::voided);
    OrderSpec draftBill = listedOrder("po-2", PurchaseOrderStatus::open);
    // A draft is enough to make an order billed: PO-2 stays out of the unbilled tab although
    // nothing has been posted.
    draftBill.bill = document("b-draft", DocumentKind::bill, DocumentStatus::draft);
    OrderSpec dueToday = listedOrder("po-3", PurchaseOrderStatus::open);
    dueToday.requiredDate = today();
    OrderSpec late = listedOrder("po-4", PurchaseOrderStatus::partiallyReceived, 25'000);
    late.requiredDate = today().addDays(-1);
    OrderSpec voidedFirst = listedOrder("po-5", PurchaseOrderStatus::voided);
    // Dated this month so that its status alone can keep PO-5 out of the month's figure.
    voidedFirst.date = firstOfThisMonth();
    OrderSpec billedFirst = listedOrder("po-6", PurchaseOrderStatus::received, 70'000);
    billedFirst.date = firstOfThisMonth();
    billedFirst.bill = document("b-posted", DocumentKind::bill, DocumentStatus::awaitingPayment);
    serveOrders({voidBill, draftBill, dueToday, late, voidedFirst, billedFirst},
                {*voidBill.bill, *draftBill.bill, *billedFirst.bill});
    PurchaseOrdersScreen *screen = openList();

    // This is a copy, so the tab changes further down do not alter it. The opening tab lists all
    // six, the voided one too, in the order served: rows[0] is PO-1 and rows[5] is PO-6.
    const std::vector<PurchaseOrder> rows = screen->table()->rows();
    ASSERT_EQ(rows.size(), 6U);
    const PurchaseDocumentMap bills = purchaseDocumentMap(*container.read(documentsProvider(false)).value());
    // The columns are built apart from the screen, with the same bills and a given day, so that
    // cells can be compared as values. Index 4 is the required date and index 6 the bill.
    const auto columns = purchaseOrderColumns(std::make_shared<PurchaseOrderCellValues>(
        PurchaseOrderCellValues{.documents = bills, .today = today()}));
    EXPECT_EQ(columns[6].label, "Bill");
    EXPECT_EQ(columns[6].cell(rows[0]).kind, AcCellKind::dash);
    EXPECT_EQ(columns[6].cell(rows[1]), AcCell::link("Draft"));
    EXPECT_EQ(columns[6].cell(rows[5]), AcCell::link("N-b-posted"));
    EXPECT_FALSE(columns[4].cell(rows[2]).negative) << "required today is not late";
    EXPECT_TRUE(columns[4].cell(rows[3]).negative) << "required yesterday is late";

    const Money money = container.read(moneyProvider);
    const std::vector<AcKpiStrip::Cell *> cells = figuresOf(screen);
    ASSERT_EQ(cells.size(), 4U);
    // PO-2, PO-3 and PO-4 are awaited: open and partially received orders count, whether or not
    // they have a bill.
    EXPECT_EQ(cells[0]->kpi().note, "3 orders");
    EXPECT_EQ(cells[0]->kpi().tone, AcTone::info);
    EXPECT_EQ(cells[1]->kpi().value, "1");
    EXPECT_EQ(cells[1]->kpi().note, money.compact(25'000) + " past required date");
    EXPECT_EQ(cells[1]->kpi().tone, AcTone::negative);
    // This figure is narrower than the unbilled tab. PO-3 and PO-4 have no bill either but are not
    // fully received, and PO-6 has a posted bill, which leaves PO-1 with its 40'000.
    EXPECT_EQ(cells[2]->kpi().value, "1") << "the received order whose bill was voided";
    EXPECT_EQ(cells[2]->kpi().note, money.compact(40'000) + " to bill");
    EXPECT_EQ(cells[2]->kpi().tone, AcTone::warning);
    EXPECT_EQ(cells[3]->kpi().value, money.compact(70'000)) << "the voided order of the first is left out";
    EXPECT_EQ(cells[3]->kpi().note, "1 order");

    // The tabs overlap, so an order may appear under several: PO-4 is unbilled, late and awaited
    // at once. PO-5 has no bill, yet being voided it is not listed as unbilled.
    const std::vector<std::pair<PurchaseOrderTab, std::vector<QString>>> tabs{
        {PurchaseOrderTab::unbilled, {"PO-1", "PO-3", "PO-4"}},
        {PurchaseOrderTab::late, {"PO-4"}},
        {PurchaseOrderTab::awaiting, {"PO-2", "PO-3", "PO-4"}},
        {PurchaseOrderTab::received, {"PO-1", "PO-6"}},
        {PurchaseOrderTab::voided, {"PO-5"}},
    };
    for (const auto &[tab, numbers] : tabs) {
        screen->setTab(tab);
        EXPECT_EQ(orderNumbersOf(screen), numbers) << label(tab).toStdString();
    }
    // The loop ends on the voided tab, so the tap has to change the tab for the next line to hold.
    // The cells were gathered before the loop, which relies on a tab change keeping them.
    cells[1]->kpi().onTap();
    EXPECT_EQ(screen->filter().tab, PurchaseOrderTab::late) << "a figure's tap selects its tab";
}

TEST_F(PurchaseOrdersScreenTest, FiguresSayWhenNothingIsAwaitedOrLateAndLoadAsPlaceholders)
{
    serveOrders({listedOrder("po-1", PurchaseOrderStatus::open)});
    books.refuse("documents.list", "The books are being restored");
    // The screen is opened by hand because openList would wait for the refused bills. Only the
    // orders are awaited here.
    auto *screen = new PurchaseOrdersScreen(container.ref());
    show(screen);
    ASSERT_TRUE(oz::test::waitUntil([this] { return container.read(purchaseOrdersProvider).value() != nullptr; }, 5000));
    settle();
    for (const AcKpiStrip::Cell *cell : figuresOf(screen)) {
        EXPECT_FALSE(cell->showsValue()) << "figures wait for the bills";
        EXPECT_EQ(cell->kpi().tone, AcTone::neutral);
    }
    EXPECT_EQ(screen->table()->rows().size(), 1U) << "the orders are listed without their bills";

    // The bills can now be fetched, but the screen asks again only once it is told that the
    // documents changed, so the answer has to be in place before the announcement.
    serve({});
    ASSERT_TRUE(books.emitChanged({"trade_documents"}));
    ASSERT_TRUE(oz::test::waitUntil([&] { return figuresOf(screen)[0]->showsValue(); }, 5000));
    EXPECT_EQ(figuresOf(screen)[0]->kpi().note, "1 order");
    EXPECT_EQ(figuresOf(screen)[1]->kpi().value, "0");
    EXPECT_EQ(figuresOf(screen)[1]->kpi().note, "Nothing past its required date");
    // The tones differ at zero: nothing late is good news and shown as positive, while nothing to
    // bill is merely neutral.
    EXPECT_EQ(figuresOf(screen)[1]->kpi().tone, AcTone::positive);
    EXPECT_EQ(figuresOf(screen)[2]->kpi().tone, AcTone::neutral);

    // Once received, the order is no longer awaited, and the change in the note shows that the new
    // list has arrived.
    books.answer("purchasing.list", ordersJson({listedOrder("po-1", PurchaseOrderStatus::received)}));
    ASSERT_TRUE(books.emitChanged({"purchase_orders"}));
    ASSERT_TRUE(oz::test::waitUntil([&] { return figuresOf(screen)[0]->kpi().note == "0 orders"; }, 5000));
    // The books still hold one order, so an empty table is now the doing of the search and the
    // title must not claim that there are no orders yet.
    screen->setQuery("nothing like it");
    EXPECT_EQ(screen->emptyTitle(), "No orders match these filters");
}

TEST_F(PurchaseOrdersScreenTest, TheEmptyBooksInviteTheFirstOrderAndARowOpensItsOrder)
{
    PurchaseOrdersScreen *screen = openList();
    EXPECT_EQ(screen->emptyTitle(), "No purchase orders yet");
    EXPECT_EQ(screen->table()->countLine(), "0 orders");
    QTest::mouseClick(screen->findChild<RoleButton *>("newPurchaseOrder"), Qt::LeftButton);
    ASSERT_TRUE(oz::test::waitUntil([this] { return qobject_cast<PurchaseOrderEditorScreen *>(section->currentPage()) != nullptr; }, 3000));
    // An editor without an order id is one for a new order.
    EXPECT_FALSE(qobject_cast<PurchaseOrderEditorScreen *>(section->currentPage())->orderId());
    section->pop();
    settle();

    // The id is po1, without a hyphen, because that is the id of inkOrder, which serveOrder gives
    // out when the row is opened.
    serveOrders({listedOrder("po1", PurchaseOrderStatus::open)});
    serveOrder(inkOrder());
    ASSERT_TRUE(books.emitChanged({"purchase_orders"}));
    ASSERT_TRUE(oz::test::waitUntil([&] { return screen->table()->rows().size() == 1; }, 5000));
    // Item views take mouse events on their viewport, so the click goes there and not to the list
    // widget itself.
    QTest::mouseClick(screen->table()->body()->viewport(), Qt::LeftButton, {}, screen->table()->rowRect(0).center());
    ASSERT_TRUE(oz::test::waitUntil([this] { return qobject_cast<PurchaseOrderViewScreen *>(section->currentPage()) != nullptr; }, 3000));
    EXPECT_EQ(qobject_cast<PurchaseOrderViewScreen *>(section->currentPage())->orderId(), "po1");
}

// Each case serves one order and compares the whole menu. Receiving goods takes away Edit and
// Delete, a live bill replaces Create bill with View bill and takes away Void, and a voided bill
// changes nothing.
TEST_F(PurchaseOrdersScreenTest, TheRowMenuOffersWhatTheLoadedOrderAllows)
{
    PurchaseOrdersScreen *screen = openList();
    struct Case {
        const char *name;
        PurchaseOrderStatus status;
        std::optional<TradeDocument> bill;
        bool notesOnly;
        std::vector<QString> menu;
    };
    const std::vector<QString> unbilled{"Open", "Edit", "Receive goods", "Create bill", "Void order…", "Delete order…"};
    const std::vector<Case> cases{
        {"open, not billed", PurchaseOrderStatus::open, std::nullopt, false, unbilled},
        {"part received", PurchaseOrderStatus::partiallyReceived, std::nullopt, false,
         {"Open", "Receive goods", "Create bill", "Void order…"}},
        {"draft bill", PurchaseOrderStatus::received, document("b1", DocumentKind::bill, DocumentStatus::draft), false,
         {"Open", "Receive goods", "View bill (draft)"}},
        {"posted bill", PurchaseOrderStatus::received, document("b2", DocumentKind::bill, DocumentStatus::paid), false,
         {"Open", "Receive goods", "View bill N-b2"}},
        {"voided bill", PurchaseOrderStatus::open, document("b3", DocumentKind::bill, DocumentStatus::voided), false, unbilled},
        {"note lines only", PurchaseOrderStatus::open, std::nullopt, true,
         {"Open", "Edit", "Create bill", "Void order…", "Delete order…"}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        OrderSpec spec = inkOrder();
        spec.status = c.status;
        spec.bill = c.bill;
        // A line of plain description has nothing to deliver, so Receive goods goes while the
        // order can still be edited and billed.
        if (c.notesOnly)
            spec.lines = {{.id = "l3", .description = "Deliver to the back entrance", .taxCodeId = std::nullopt}};
        serveOrder(spec);
        // The count runs on through the cases, so it is noted before each one and the check is for
        // exactly one more.
        const int loads = books.sent("purchasing.load");
        const PurchaseOrder listed = PurchaseOrder::fromJson(orderJson(spec));
        const std::vector<AcRowAction> menu = oz::test::waitForTask(purchaseOrderActions(screen, container.ref(), listed));
        EXPECT_EQ(orderMenuLabels(menu), c.menu);
        EXPECT_EQ(books.sent("purchasing.load"), loads + 1) << "the order is loaded afresh";
        EXPECT_EQ(QJsonDocument::fromJson(lastBody("purchasing.load")).object().value("id").toString(), "po1");
    }

    OrderSpec voided = inkOrder();
    voided.status = PurchaseOrderStatus::voided;
    const int loads = books.sent("purchasing.load");
    const auto voidedMenu = oz::test::waitForTask(purchaseOrderActions(screen, container.ref(), PurchaseOrder::fromJson(orderJson(voided))));
    EXPECT_EQ(orderMenuLabels(voidedMenu), std::vector<QString>{"Open"});
    // Lets a request that was merely queued go out before the count is compared; without it a late
    // load would go unnoticed.
    settle();
    EXPECT_EQ(books.sent("purchasing.load"), loads) << "a void order asks the server nothing";

    const PurchaseOrder open = PurchaseOrder::fromJson(orderJson(inkOrder()));
    books.refuse("purchasing.load", "The order was deleted");
    // When the load fails the menu shrinks to Open, the one entry that a void order has too, and
    // the server's reason is shown as a toast.
    const auto failedMenu = oz::test::waitForTask(purchaseOrderActions(screen, container.ref(), open));
    EXPECT_EQ(orderMenuLabels(failedMenu), std::vector<QString>{"Open"});
    EXPECT_EQ(toastText(), "The order was deleted");

    // The load works again here. A completed load would give a full menu and a refused one would
    // give Open, so an empty result can come only from the page being gone.
    serveOrder(inkOrder());
    auto *gone = new QWidget(screen);
    // A QCoro task starts running when it is called, so the load is already under way when the
    // page is deleted on the next line.
    QCoro::Task<std::vector<AcRowAction>> asking = purchaseOrderActions(gone, container.ref(), open);
    delete gone;
    EXPECT_TRUE(oz::test::waitForTask(std::move(asking)).empty()) << "a page closed while loading gets no menu";
}

TEST_F(PurchaseOrdersScreenTest, ARightClickOpensTheMenuOnceTheOrderHasLoaded)
{
    // The five rows give the snapshots a spread of looks: due later, late, billed, billed in draft
    // without a reference, and void. The first has the id of inkOrder, as it is the one whose menu
    // is opened.
    OrderSpec first = listedOrder("po1", PurchaseOrderStatus::open, 142'500);
    first.requiredDate = today().addDays(6);
    OrderSpec late = listedOrder("po-0002", PurchaseOrderStatus::partiallyReceived, 88'000);
    late.requiredDate = today().addDays(-3);
    OrderSpec received = listedOrder("po-0003", PurchaseOrderStatus::received, 31'250);
    received.bill = document("b-0003", DocumentKind::bill, DocumentStatus::awaitingPayment);
    OrderSpec drafted = listedOrder("po-0004", PurchaseOrderStatus::received, 9'900);
    drafted.bill = document("b-0004", DocumentKind::bill, DocumentStatus::draft);
    drafted.reference.reset();
    OrderSpec voided = listedOrder("po-0005", PurchaseOrderStatus::voided, 12'000);
    voided.date = firstOfThisMonth();
    serveOrders({first, late, received, drafted, voided}, {*received.bill, *drafted.bill});
    serveOrder(inkOrder());
    PurchaseOrdersScreen *screen = openList();
    // Searched anew on each call, since every round opens a menu of its own and a kept pointer
    // would dangle once that menu is gone.
    const auto menu = [this] { return navigator.findChild<AcMenu *>(QStringLiteral("acMenu")); };
    for (const bool dark : {false, true}) {
        // The scope covers both widths of one look and ends with the round, so four snapshots
        // result, from list_1280_light to list_390_dark.
        oz::test::PlatformLookScope look(dark);
        for (const int width : {1280, 390}) {
            SCOPED_TRACE(width);
            navigator.resize(width, width > 700 ? 720 : 844);
            settle();
            QListView *body = screen->table()->body();
            // Worked out after the resize has settled, because the row's place depends on the
            // width.
            const QPoint at = screen->table()->rowRect(0).center();
            QContextMenuEvent event(QContextMenuEvent::Mouse, at, body->viewport()->mapToGlobal(at));
            QCoreApplication::sendEvent(body->viewport(), &event);
            ASSERT_TRUE(oz::test::waitUntil([&] { return menu() != nullptr; }, 5000));
            // Six entries are the full menu of an open order without a bill.
            EXPECT_EQ(menu()->findChildren<QWidget *>(QStringLiteral("acMenuEntry")).size(), 6);
            settle();
            EXPECT_FALSE(oz::test::snapshot(&navigator, QStringLiteral("accounting/purchase_orders/list_%1_%2")
                                                            .arg(width)
                                                            .arg(dark ? "dark" : "light"))
                             .isEmpty());
            menu()->dismiss();
            // The old menu must be gone before the next round, or its wait for a menu would be met
            // at once by this one.
            ASSERT_TRUE(oz::test::waitUntil([&] { return menu() == nullptr; }, 3000));
        }
    }
}

TEST_F(PurchaseOrdersScreenTest, TheExportWritesTheListedOrdersInTheBooksOrder)
{
    Contact formula = orderSupplier();
    // A name that begins with an equals sign would be read as a formula by a spreadsheet; the
    // export is expected to put an apostrophe before it.
    formula.name = "=HYPERLINK(1)";
    books.answer("directory.contacts", documents_test::rowsJson(std::vector{formula}));
    OrderSpec second = listedOrder("po-2", PurchaseOrderStatus::open, 123'450);
    second.requiredDate = QDate(2026, 3, 9);
    OrderSpec billed = listedOrder("po-10", PurchaseOrderStatus::received, 5'000);
    billed.bill = document("b-draft", DocumentKind::bill, DocumentStatus::draft);
    billed.reference.reset();
    OrderSpec other = listedOrder("po-3", PurchaseOrderStatus::open);
    other.reference = "ELSEWHERE";
    OrderSpec voided = listedOrder("po-11", PurchaseOrderStatus::voided);
    serveOrders({second, billed, other, voided}, {*billed.bill});
    PurchaseOrdersScreen *screen = openList();
    screen->setTab(PurchaseOrderTab::all);
    // setText emits textChanged just as typing does, and the rows are read straight afterwards, so
    // the search has to apply without a delay.
    screen->search()->input()->setText("PO-1");
    // The sort must not reach the rows that are exported. The lists below run 5'000 then 100'000,
    // and 123'450 then 100'000, which fits neither a rising nor a falling order by total but does
    // fit the order served.
    QTest::mouseClick(screen->table()->header(), Qt::LeftButton, {}, screen->table()->headerCell(5).center()); // by total
    screen->setTab(PurchaseOrderTab::received);
    EXPECT_EQ(orderNumbersOf(screen), std::vector<QString>{"PO-10"});
    screen->setTab(PurchaseOrderTab::all);
    EXPECT_EQ(orderNumbersOf(screen), (std::vector<QString>{"PO-10", "PO-11"}));
    // PO-10 has no reference and PO-3 another one, which leaves the two orders that kept the
    // fixture's reference.
    screen->search()->input()->setText("q-7781");
    EXPECT_EQ(orderNumbersOf(screen), (std::vector<QString>{"PO-2", "PO-11"})) << "the reference, either case";

    const QString path = QDir(host.documentsPath()).filePath("purchase-orders.csv");
    host.setSavePath(path);
    QTest::mouseClick(screen->findChild<RoleButton *>("exportPurchaseOrders"), Qt::LeftButton);
    ASSERT_TRUE(oz::test::waitUntil([] { return toastText().startsWith("Exported to "); }, 5000));
    EXPECT_EQ(host.fileDialogs().back().suggestedName, "purchase-orders.csv");
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // Three bytes stand before the header text, the length of a UTF-8 byte order mark. Lines are
    // parted by CR LF with none after the last, so splitting at LF gives three pieces, and the
    // first two keep their CR.
    const QList<QByteArray> lines = file.readAll().mid(3).split('\n');
    ASSERT_EQ(lines.size(), 3);
    EXPECT_EQ(lines[0], "Number,Supplier,Reference,Date,Required by,Total,Status,Bill\r");
    const QByteArray lastMonth = formatDay(firstOfThisMonth().addDays(-1)).toUtf8();
    EXPECT_EQ(lines[1], "PO-2,'=HYPERLINK(1),Q-7781," + lastMonth + "," + formatDay(QDate(2026, 3, 9)).toUtf8() + ",1234.50,Open,\r");
    // An order without a required date leaves its field empty, hence the two commas in a row, and
    // the line ends in a comma because there is no bill.
    EXPECT_EQ(lines[2], "PO-11,'=HYPERLINK(1),Q-7781," + lastMonth + ",,1000.00,Void,");

    screen->search()->input()->setText("po-10");
    const std::vector<AcCsvRow> rows = screen->exportRows();
    // The first row is the header, so one listed order gives two rows and its values are at index
    // 1.
    ASSERT_EQ(rows.size(), 2U);
    EXPECT_EQ(rows[1].at(2).toString(), "");
    EXPECT_EQ(rows[1].at(6).toString(), "Received");
    EXPECT_EQ(rows[1].at(7).toString(), "Draft");
}

} // namespace
} // namespace oz::accounting::purchase_orders_test
