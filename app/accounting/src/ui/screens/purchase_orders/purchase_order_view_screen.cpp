/*
 * Shows one purchase order and offers the actions its state allows. bodyFor() builds the whole
 * page from a bundle and asks controlsFor() for the header's buttons; both rely on the same order
 * rules, so banner, links and buttons agree. Delete, void and billing go through run(), which
 * takes a task whose result says whether the page should close. Editing swaps this page for the
 * editor.
 */
#include "accounting/src/ui/screens/purchase_orders/purchase_order_view_screen.h"

#include "accounting/src/data/dates.h"
#include "accounting/src/domain/day_text.h"
#include "accounting/src/providers/lookups.h"
#include "accounting/src/providers/settings_providers.h"
#include "accounting/src/providers/trade_providers.h"
#include "accounting/src/ui/kit/ac_banner.h"
#include "accounting/src/ui/kit/ac_button.h"
#include "accounting/src/ui/kit/ac_links.h"
#include "accounting/src/ui/kit/ac_menu_button.h"
#include "accounting/src/ui/kit/ac_page_header.h"
#include "accounting/src/ui/kit/ac_routes.h"
#include "accounting/src/ui/kit/ac_scope.h"
#include "accounting/src/ui/kit/ac_text.h"
#include "accounting/src/ui/screens/purchase_orders/order_facts.h"
#include "accounting/src/ui/screens/purchase_orders/order_lines.h"
#include "accounting/src/ui/screens/purchase_orders/purchase_order_actions.h"
#include "accounting/src/ui/screens/purchase_orders/purchase_order_editor_screen.h"
#include "accounting/src/ui/screens/purchase_orders/purchase_order_rules.h"
#include "accounting/src/ui/screens/purchase_orders/receive_dialog.h"
#include "accounting/src/ui/screens/trade/trade_button.h"

#include <toolkit/async/guarded.h>
#include <toolkit/async/launch.h>

#include <QPointer>

#include <stdexcept>

namespace oz::accounting {
namespace {

// An action that reports nothing back, for a runner that closes the page on true.
QCoro::Task<bool> orderStep(QCoro::Task<> step)
{
    // Voiding or billing leaves an order that can still be shown, hence false afterwards. An
    // exception from the step passes through to the runner.
    co_await std::move(step);
    co_return false;
}

} // namespace

// The first render is made here rather than in a base constructor, where bodyFor() could not yet
// reach this class's override.
PurchaseOrderViewScreen::PurchaseOrderViewScreen(tk::Ref ref, QString orderId, QWidget *parent)
    : TradeViewOf(std::move(ref), std::move(orderId), purchaseOrderProvider, parent)
{
    setObjectName(QStringLiteral("purchaseOrderViewScreen"));
    render();
}

// Makes new widgets from the bundle on each call and keeps none of them in members, so everything
// shown has to come from the bundle, the lookups or the settings.
QWidget *PurchaseOrderViewScreen::bodyFor(const PurchaseOrderBundle &bundle)
{
    const Money money = TradeView::money();
    const QString tax = taxName();
    const PurchaseOrder &order = bundle.order;
    auto *header = new AcPageHeader(
        {.title = QStringLiteral("Purchase order ") + order.number,
         .subtitle = subtitleOf({bundle.contact ? bundle.contact->name : QString(), QStringLiteral("Ordered ") + formatDay(order.date.date()),
                                 order.requiredDate ? QStringLiteral("required by ") + formatDay(order.requiredDate->date()) : QString()}),
         .actions = controlsFor(bundle),
         .badge = purchaseOrderBadge(order.status),
         .crumbs = {QStringLiteral("Purchase orders")}});
    setHeader(header);
    AcBanner *late = nullptr;
    // isLate() is true only when there is a required date, which is why the date is dereferenced
    // below without another test. Otherwise `late` stays null and is handed to pageBody() like
    // that.
    if (isLate(order, today())) {
        late = new AcBanner(QStringLiteral("These goods were needed by ") + formatDay(order.requiredDate->date()) +
                                QStringLiteral(" and have not all arrived."),
                            AcTone::warning);
        late->setObjectName(QStringLiteral("orderLateBanner"));
    }
    QWidget *lines = orderLinesPanel(
        {.lines = bundle.lines, .products = lookups().productMap(), .taxCodes = lookups().taxCodeMap(), .money = money, .taxLabel = tax});
    // A voided bill yields an empty id here, so the facts column is not given a link to it.
    const std::optional<TradeDocument> bill = liveBillOf(bundle);
    OrderFactsActions actions{.openSupplier = linkTo(AcLink::contact, bundle.contact ? std::optional(bundle.contact->id) : std::nullopt),
                              .openBill = linkTo(AcLink::document, bill ? std::optional(bill->id) : std::nullopt)};
    // Missing notes and empty notes are treated alike: no panel is made for either.
    QWidget *notes = order.notes.value_or(QString()).isEmpty()
                         ? nullptr
                         : notesPanel(QStringLiteral("Notes"), {{QStringLiteral("orderNotes"), order.notes, &AcText::amount}});
    return pageBody({header, late}, linesAndTotals(lines, notes, bundle.subtotalMinor(), bundle.taxMinor()),
                    new OrderFacts({.bundle = bundle, .money = money, .taxNumberLabel = taxNumberLabel(), .today = today()}, std::move(actions)),
                    OrderFacts::kWidth);
}

// Chooses the controls by state. A voided order has none. Otherwise delete and edit need an
// editable bundle, voiding needs the absence of a live bill, receiving needs at least one item
// line, and the last button either views the live bill or creates one.
std::vector<QWidget *> PurchaseOrderViewScreen::controlsFor(const PurchaseOrderBundle &bundle)
{
    if (bundle.order.status == PurchaseOrderStatus::voided)
        return {};
    // Copied because the callbacks below run after this call has returned, when the `bundle`
    // reference may no longer be valid.
    const PurchaseOrder order = bundle.order;
    const std::optional<TradeDocument> bill = liveBillOf(bundle);
    // Becomes null when the page is destroyed, so a menu choice that arrives after that does
    // nothing.
    QPointer<PurchaseOrderViewScreen> alive(this);
    std::vector<AcMenuItem> more;
    // deleteOrder() is passed on without orderStep(), so its own result decides whether the page
    // closes.
    if (bundle.editable())
        more.push_back({.label = kDeleteOrderAction,
                        .onChosen = [alive, order] {
                            if (alive)
                                alive->run(kDeleteOrderAction, deleteOrder(alive, alive->ref(), order), true);
                        },
                        .icon = AcIcon::trash,
                        .destructive = true});
    // A live bill rules out voiding the order. Once that bill is voided, liveBillOf() returns
    // nothing and the entry is offered again.
    if (!bill)
        more.push_back({.label = kVoidOrderAction,
                        .onChosen = [alive, order] {
                            if (alive)
                                alive->run(kVoidOrderAction, orderStep(voidOrder(alive, alive->ref(), order)));
                        },
                        .icon = AcIcon::block,
                        .destructive = true});
    auto *moreMenu = new AcMenuButton(QStringLiteral("More"), ButtonRole::secondary, std::move(more));
    moreMenu->setObjectName(QStringLiteral("orderMore"));
    std::vector<QWidget *> controls{moreMenu};
    if (bundle.editable())
        controls.push_back(tradeButton(QStringLiteral("orderEdit"), trade_action::edit, ButtonRole::secondary, AcIcon::edit,
                                        [this] { edit(); }));
    // An order made only of notes has nothing to receive. The callback holds its own copy of the
    // bundle, so the dialog opens with the lines this button was drawn for.
    if (hasItemLine(bundle))
        controls.push_back(tradeButton(QStringLiteral("orderReceive"), QStringLiteral("Receive goods"), ButtonRole::secondary,
                                        AcIcon::package, [this, bundle] { showReceiveGoods(this, bundle); }));
    // Exactly one of the two primary buttons is added. The create button asks isRunning() when it
    // is made, because a redraw during billing replaces the button and the new one must still show
    // that state.
    if (bill)
        controls.push_back(tradeButton(QStringLiteral("orderViewBill"), viewBillLabel(*bill), ButtonRole::primary, AcIcon::receipt,
                                        linkTo(AcLink::document, bill->id)));
    else
        controls.push_back(tradeButton(QStringLiteral("orderCreateBill"), kCreateBillAction, ButtonRole::primary, AcIcon::receipt,
                                        [this, order] { run(kCreateBillAction, orderStep(createBill(this, ref(), order))); },
                                        isRunning(kCreateBillAction)));
    return controls;
}

// The editor takes this page's place instead of lying on top of it; after a save, the editor's
// savedPage brings up a view page again.
void PurchaseOrderViewScreen::edit()
{
    replaceWith(new PurchaseOrderEditorScreen(ref(), documentId()));
}

// Throws outside an accounting module, since the caller expects a future and there would be no
// page to supply one.
tk::Future<std::any> openPurchaseOrder(const QWidget *context, const QString &id)
{
    const std::optional<tk::Ref> ref = acScopeOf(context);
    if (!ref)
        throw std::logic_error("openPurchaseOrder: the view is in no accounting module");
    return pushAcPage(context, new PurchaseOrderViewScreen(*ref, id));
}

} // namespace oz::accounting
