/*
 * Asks the books for the price of one customer, item and quantity and shows the reply. A choice
 * goes through chooseCustomer(), chooseItem() or setQuantityText(), which call run() to start a
 * numbered question and render() to redraw at once. ask() waits for the reply, stores a price or a
 * reason if its number is still the newest, and renders again. render() draws from what the
 * members hold, so changes of lookups and currency can call it without asking anew.
 */
#include "accounting/src/ui/screens/pricing/price_checker.h"

#include "accounting/src/intents/trade_editor_intents.h"
#include "accounting/src/providers/settings_providers.h"
#include "accounting/src/ui/kit/ac_async.h"
#include "accounting/src/ui/kit/ac_banner.h"
#include "accounting/src/ui/kit/ac_colors.h"
#include "accounting/src/ui/kit/ac_form_grid.h"
#include "accounting/src/ui/kit/ac_icon_view.h"
#include "accounting/src/ui/kit/ac_label.h"
#include "accounting/src/ui/kit/ac_number_field.h"
#include "accounting/src/ui/kit/ac_panel.h"
#include "accounting/src/ui/kit/ac_picker_field.h"
#include "accounting/src/ui/kit/ac_rule.h"
#include "accounting/src/ui/screens/pricing/pricing_rules.h"
#include "core/theme/theme_tokens.h"

#include <toolkit/async/guarded.h>
#include <toolkit/async/guarded_call.h>
#include <toolkit/async/launch.h>

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include <exception>

namespace oz::accounting {
namespace {

AcTextStyle priceCheckFigureStyle()
{
    AcTextStyle style = AcText::pageTitle();
    style.font.setPointSizeF(26);
    return style;
}

// A caption over a large figure.
QWidget *priceCheckFigure(const QString &caption, QLabel *figure)
{
    auto *box = new QWidget;
    auto *column = new QVBoxLayout(box);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(space::k4);
    column->addWidget(acLabel(QStringLiteral("priceCheckCaption"), caption, &AcText::eyebrow));
    column->addWidget(figure);
    return box;
}

} // namespace

PriceChecker::PriceChecker(tk::Ref ref, QWidget *parent)
    : QWidget(parent), m_ref(std::move(ref)), m_lookups(m_ref, this, [this] { render(); }), m_money(m_ref.read(moneyProvider))
{
    setObjectName(QStringLiteral("priceChecker"));
    // Clearing hands over no contact, which is stored as no customer id and sent that way with the
    // next question.
    m_customer = new AcPickerField<Contact>({.label = QStringLiteral("Customer"),
                                             .labelOf = [](const Contact &contact) { return contact.name; },
                                             .onChanged = [this](const std::optional<Contact> &contact) {
                                                 chooseCustomer(contact ? std::optional(contact->id) : std::nullopt);
                                             },
                                             .hint = QStringLiteral("Any customer"),
                                             .clearable = true});
    m_customer->setObjectName(QStringLiteral("priceCheckCustomer"));
    m_item = new AcPickerField<Product>({.label = QStringLiteral("Item"),
                                         .labelOf = [](const Product &product) { return pricedItemLabel(product); },
                                         .onChanged = [this](const std::optional<Product> &product) {
                                             // An empty choice is ignored, so m_itemId, once set,
                                             // stays set.
                                             if (product)
                                                 chooseItem(product->id);
                                         },
                                         .hint = QStringLiteral("Select…")});
    m_item->setObjectName(QStringLiteral("priceCheckItem"));
    m_quantity = new AcNumberField({.label = QStringLiteral("Quantity"),
                                    .text = QStringLiteral("1"),
                                    .onChanged = [this](const QString &text) { setQuantityText(text); }});
    m_quantity->setObjectName(QStringLiteral("priceCheckQuantity"));

    m_unitPrice = acLabel(QStringLiteral("priceCheckUnitPrice"), QString(), priceCheckFigureStyle);
    m_lineTotal = acLabel(QStringLiteral("priceCheckLineTotal"), QString(), priceCheckFigureStyle);
    m_source = acParagraph(QStringLiteral("priceCheckSource"), QString(), [] { return AcTextStyle{acFont(12.5), AcColors::ink2()}; });
    // Figures and source share one widget, so that render() shows or hides the whole reply at
    // once.
    m_result = new QWidget;
    auto *result = new QVBoxLayout(m_result);
    result->setContentsMargins(0, 0, 0, 0);
    result->setSpacing(space::k14);
    result->addWidget(new AcRule);
    auto *figures = new QHBoxLayout;
    figures->setSpacing(48);
    figures->addWidget(priceCheckFigure(QStringLiteral("UNIT PRICE"), m_unitPrice));
    figures->addWidget(priceCheckFigure(QStringLiteral("LINE TOTAL"), m_lineTotal));
    figures->addStretch(1);
    result->addLayout(figures);
    auto *sourceRow = new QHBoxLayout;
    sourceRow->setSpacing(space::k8);
    sourceRow->addWidget(new AcIconView(AcIcon::info, 15, [] { return AcColors::blue(); }), 0, Qt::AlignTop);
    sourceRow->addWidget(m_source, 1);
    result->addLayout(sourceRow);
    m_failure = new AcBanner(QString(), AcTone::negative);
    m_failure->setObjectName(QStringLiteral("priceCheckFailure"));

    auto *form = new QWidget;
    auto *column = new QVBoxLayout(form);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(space::k16);
    column->addWidget(new AcFormGrid({m_customer, m_item, m_quantity}, 3, 14));
    column->addWidget(m_result);
    column->addWidget(m_failure);
    auto *panel = new AcPanel({.title = QStringLiteral("Price simulation"),
                               .subtitle = QStringLiteral("Shows which pricing rule applies for a customer, item and quantity"),
                               .child = form,
                               .expand = true});
    panel->setMaximumWidth(kWidth);
    // At the top left of the tab, as tall as what it shows.
    auto *row = new QHBoxLayout;
    row->addWidget(panel, 1);
    row->addStretch(0);
    auto *outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->addLayout(row);
    outer->addStretch(1);

    // A new currency starts no new question: the held answer is in minor units and is only
    // formatted again.
    m_ref.watch(moneyProvider, this, [this](const Money &money) {
        m_money = money;
        render();
    });
    // Sets the first visibility: with no item chosen yet, both the result and the failure banner
    // are hidden.
    render();
}

void PriceChecker::chooseCustomer(const std::optional<QString> &contactId)
{
    m_customerId = contactId;
    run();
    render();
}

void PriceChecker::chooseItem(const QString &productId)
{
    m_itemId = productId;
    run();
    render();
}

// Serves both the field's own change callback and callers from outside. In the first case the
// texts are already equal and the field is left alone, so the text is not written back while it is
// being typed.
void PriceChecker::setQuantityText(const QString &text)
{
    if (m_quantity->text() != text)
        m_quantity->setText(text);
    run();
    render();
}

void PriceChecker::run()
{
    // A customer or quantity set before an item is only kept; choosing the item then asks with
    // them.
    if (!m_itemId)
        return;
    // The number is raised before the question starts, so an older ask() sees at its end that it
    // was overtaken. The answer on show stays up until the new reply arrives.
    tk::launch(this, ask(++m_runs, m_customerId, *m_itemId, priceCheckQuantity(m_quantity->text())));
}

// Takes its arguments by value because the coroutine keeps them across the wait, while the members
// may change. For example, question 1 is waiting when a new quantity starts question 2: m_runs is
// then 2, so reply 1 is dropped whichever reply comes first.
QCoro::Task<> PriceChecker::ask(int run, std::optional<QString> contactId, QString productId, double quantity)
{
    std::optional<QString> failure;
    // Made before the await: GCC 12 destroys a temporary of a co_await expression twice.
    const tk::ErrorHandler keepFailure = [&failure](std::exception_ptr error) { failure = acErrorMessage(error); };
    QCoro::Task<PriceQuote> quote = tradeLinePrice(m_ref, std::move(productId), std::move(contactId), quantity, false);
    std::optional<PriceQuote> answer = co_await tk::guardedCall(tk::guarded(this, std::move(quote)), keepFailure);
    // A question overtaken by a newer one keeps its answer to itself.
    if (run != m_runs)
        co_return;
    // Both are replaced together, so an earlier price or reason does not outlast the question it
    // belonged to.
    m_answer = std::move(answer);
    m_failureText = std::move(failure);
    render();
}

// Looks the id up on each call, so the product is as the lookups now have it, and one that is not
// loaded gives none. It is copied out because the map is local.
std::optional<Product> PriceChecker::item() const
{
    if (!m_itemId)
        return std::nullopt;
    const QHash<QString, Product> products = m_lookups.productMap();
    const auto found = products.constFind(*m_itemId);
    return found == products.cend() ? std::nullopt : std::optional(*found);
}

void PriceChecker::render()
{
    const std::optional<Product> product = item();
    // Held in a local because the iterator below points into it; cend() stands both for no
    // customer and for one that is not loaded.
    const QHash<QString, Contact> contacts = m_lookups.contactMap();
    const auto customer = m_customerId ? contacts.constFind(*m_customerId) : contacts.cend();
    m_customer->setItems(priceCheckCustomers(m_lookups.contacts()));
    m_customer->setValue(customer == contacts.cend() ? std::nullopt : std::optional(*customer));
    m_item->setItems(pricedItems(m_lookups.products()));
    m_item->setValue(product);
    m_quantity->setSuffix(product ? product->unit : QString());

    const bool answered = m_itemId && m_answer;
    m_result->setVisible(answered);
    m_failure->setVisible(m_itemId && m_failureText);
    if (m_failureText)
        m_failure->setMessage(*m_failureText);
    // The labels keep their old texts, which are hidden along with m_result.
    if (!answered)
        return;
    m_unitPrice->setText(m_money.format(m_answer->unitPriceMinor));
    // The quantity goes through the same priceCheckQuantity() as in run(), so the total and the
    // question read the text alike.
    m_lineTotal->setText(m_money.format(priceCheckLineTotal(m_answer->unitPriceMinor, priceCheckQuantity(m_quantity->text()))));
    // The note on the standard price needs the loaded product and is left out without it.
    m_source->setText(QStringLiteral("Source: ") + m_answer->explanation +
                      (product ? standardPriceNote(m_money, m_answer->unitPriceMinor, product->salePriceMinor) : QString()));
}

} // namespace oz::accounting
