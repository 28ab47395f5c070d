#include "accounting/src/ui/screens/purchase_orders/purchase_order_view_screen.h"

#include "accounting/src/data/dates.h"
#include "accounting/src/domain/day_text.h"
#include "accounting/src/domain/tax_regimes.h"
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
#include "accounting/src/ui/kit/order_totals_panel.h"
#include "accounting/src/ui/screens/purchase_orders/order_facts.h"
#include "accounting/src/ui/screens/purchase_orders/order_lines.h"
#include "accounting/src/ui/screens/purchase_orders/purchase_order_actions.h"
#include "accounting/src/ui/screens/purchase_orders/purchase_order_editor_screen.h"
#include "accounting/src/ui/screens/purchase_orders/purchase_order_rules.h"
#include "accounting/src/ui/screens/purchase_orders/receive_dialog.h"

#include <toolkit/async/guarded.h>
#include <toolkit/async/launch.h>
#include <toolkit/navigation/navigator.h>

#include <QPointer>

#include <stdexcept>

namespace oz::accounting {
namespace {

// An action that reports nothing back, for a runner that closes the page on true.
QCoro::Task<bool> orderStep(QCoro::Task<> step)
{
    co_await std::move(step);
    co_return false;
}

} // namespace

PurchaseOrderViewScreen::PurchaseOrderViewScreen(tk::Ref ref, QString orderId, QWidget *parent)
    : TradeViewOf(std::move(ref), std::move(orderId), purchaseOrderProvider, parent)
{
    setObjectName(QStringLiteral("purchaseOrderViewScreen"));
    render();
}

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
    if (isLate(order, today())) {
        late = new AcBanner(QStringLiteral("These goods were needed by ") + formatDay(order.requiredDate->date()) +
                                QStringLiteral(" and have not all arrived."),
                            AcTone::warning);
        late->setObjectName(QStringLiteral("orderLateBanner"));
    }
    QWidget *lines = orderLinesPanel(
        {.lines = bundle.lines, .products = lookups().productMap(), .taxCodes = lookups().taxCodeMap(), .money = money, .taxLabel = tax});
    auto *totals = new OrderTotalsPanel({.subtotal = bundle.subtotalMinor(), .tax = bundle.taxMinor(), .taxLabel = tax}, money);

    OrderFactsValues facts{.bundle = bundle, .money = money, .today = today()};
    if (const BookSettings *books = settings())
        facts.taxNumberLabel = regimeById(books->regimeId).taxNumberLabel;
    QPointer<PurchaseOrderViewScreen> alive(this);
    const std::optional<QString> contactId = bundle.contact ? std::optional(bundle.contact->id) : std::nullopt;
    const std::optional<TradeDocument> bill = liveBillOf(bundle);
    OrderFactsActions actions{.openSupplier = [alive, contactId] {
                                  if (alive && contactId)
                                      (void)openAcLink(alive, AcLink::contact, *contactId);
                              },
                              .openBill = [alive, bill] {
                                  if (alive && bill)
                                      (void)openAcLink(alive, AcLink::document, bill->id);
                              }};
    QWidget *notes = order.notes.value_or(QString()).isEmpty()
                         ? nullptr
                         : notesPanel(QStringLiteral("Notes"), {{QStringLiteral("orderNotes"), order.notes, &AcText::amount}});
    return pageBody({header, late}, linesAndTotals(lines, notes, totals), new OrderFacts(std::move(facts), std::move(actions)),
                    OrderFacts::kWidth);
}

std::vector<QWidget *> PurchaseOrderViewScreen::controlsFor(const PurchaseOrderBundle &bundle)
{
    if (bundle.order.status == PurchaseOrderStatus::voided)
        return {};
    const PurchaseOrder order = bundle.order;
    const std::optional<TradeDocument> bill = liveBillOf(bundle);
    QPointer<PurchaseOrderViewScreen> alive(this);
    std::vector<AcMenuItem> more;
    if (bundle.editable())
        more.push_back({.label = kDeleteOrderAction,
                        .onChosen = [alive, order] {
                            if (alive)
                                alive->run(kDeleteOrderAction, deleteOrder(alive, alive->ref(), order), true);
                        },
                        .icon = AcIcon::trash,
                        .destructive = true});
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
        controls.push_back(tradeButton(QStringLiteral("orderEdit"), QStringLiteral("Edit"), ButtonRole::secondary, AcIcon::edit,
                                        [this] { edit(); }));
    if (hasItemLine(bundle))
        controls.push_back(tradeButton(QStringLiteral("orderReceive"), QStringLiteral("Receive goods"), ButtonRole::secondary,
                                        AcIcon::package, [this, bundle] { showReceiveGoods(this, bundle); }));
    if (bill)
        controls.push_back(tradeButton(QStringLiteral("orderViewBill"), viewBillLabel(*bill), ButtonRole::primary, AcIcon::receipt,
                                        [this, id = bill->id] { (void)openAcLink(this, AcLink::document, id); }));
    else
        controls.push_back(tradeButton(QStringLiteral("orderCreateBill"), kCreateBillAction, ButtonRole::primary, AcIcon::receipt,
                                        [this, order] { run(kCreateBillAction, orderStep(createBill(this, ref(), order))); },
                                        isRunning(kCreateBillAction)));
    return controls;
}

void PurchaseOrderViewScreen::edit()
{
    if (tk::Navigator *stack = tk::Navigator::of(this))
        (void)stack->pushReplacement(acPageRoute(new PurchaseOrderEditorScreen(ref(), documentId())));
}

tk::Future<std::any> openPurchaseOrder(const QWidget *context, const QString &id)
{
    const std::optional<tk::Ref> ref = acScopeOf(context);
    if (!ref)
        throw std::logic_error("openPurchaseOrder: the view is in no accounting module");
    return pushAcPage(context, new PurchaseOrderViewScreen(*ref, id));
}

} // namespace oz::accounting
