/*
 * Holds one purchase order as editable text and members, recomputes its amounts from them and
 * turns them into the PurchaseOrderInput that is saved. The constructor picks the wording and
 * starts the shared editor; loadDraft() then fills the members from a stored order or from the
 * books' defaults, and generalFields() builds the controls from those members. The controls'
 * callbacks write back into the members, so input() never has to read a header field's control.
 * renderKind() and input() build the lines through the same orderLineInputs() call, so what is
 * shown and what is sent start from the same reading of the texts.
 */
#include "accounting/src/ui/screens/purchase_orders/purchase_order_editor_screen.h"
#include "accounting/src/ui/screens/purchase_orders/purchase_order_view_screen.h"

#include "accounting/src/data/dates.h"
#include "accounting/src/domain/number_format.h"
#include "accounting/src/domain/tax_regimes.h"
#include "accounting/src/domain/unit_price_text.h"
#include "accounting/src/ui/kit/ac_date_field.h"
#include "accounting/src/ui/kit/ac_number_field.h"
#include "accounting/src/ui/kit/ac_picker_field.h"
#include "accounting/src/ui/kit/ac_routes.h"
#include "accounting/src/ui/kit/ac_scope.h"
#include "accounting/src/ui/screens/trade/trade_fields.h"

#include <toolkit/async/guarded.h>


namespace oz::accounting {
namespace {

// Supplies the texts and hooks that make the shared trade editor a purchase order's. `stored`
// changes only the action's wording: true gives "Save changes", false "Create order". The title is
// that of a new order in both cases, until fillFrom() replaces it with the order's number.
TradeKind purchaseOrderKind(bool stored)
{
    // The tax column's index is looked up in the same look that supplies the grid's columns, so
    // the two stay in step when a column is added or moved.
    return {.name = QStringLiteral("orderEditor"),
            .title = QStringLiteral("New purchase order"),
            .subtitle = QStringLiteral("An order has no effect on the ledger until it is billed"),
            .crumb = QStringLiteral("Purchase orders"),
            .purchase = true,
            .columns = PurchaseOrderLineRow::look().gridColumns(),
            .taxColumn = PurchaseOrderLineRow::look().indexOf(TradeLinePart::tax),
            .linesNote = QStringLiteral(" · prices exclusive of %1 · a line with no item or price is kept as a note"),
            .actions = {{.label = stored ? QStringLiteral("Save changes") : QStringLiteral("Create order"),
                         .name = QStringLiteral("Save"),
                         .success = stored ? QStringLiteral("Changes saved") : QStringLiteral("Purchase order created")}},
            .savedPage = &tradePage<PurchaseOrderViewScreen>};
}

} // namespace

// The base is initialised before the members, so has_value() is asked before the id is moved into
// m_orderId. Today's date is what a new order starts with; a stored order's own date replaces it
// in fillFrom().
PurchaseOrderEditorScreen::PurchaseOrderEditorScreen(tk::Ref ref, std::optional<QString> orderId, QWidget *parent)
    : TradeEditorOf(std::move(ref), purchaseOrderKind(orderId.has_value()), {.save = &savePurchaseOrder}, parent), m_orderId(std::move(orderId)), m_date(today())
{
    setObjectName(QStringLiteral("purchaseOrderEditorScreen"));
    // loadDraft() and generalFields() are overrides of this class, which a base constructor could
    // not reach, so the editor is started here, once the members have their first values.
    start();
}

PurchaseOrderEditorScreen::~PurchaseOrderEditorScreen()
{
    // Done here while this class's members and overrides still exist; they are gone by the time
    // the base destructor runs.
    releaseLines();
}

// Fills the members and the line rows from what the load returns. The defaults are taken before
// either branch, and a bundle in the result means that a stored order is being edited.
QCoro::Task<> PurchaseOrderEditorScreen::loadDraft()
{
    const PurchaseOrderEditorStart start = co_await tk::guarded(this, loadPurchaseOrderEditor(ref(), m_orderId));
    takeDefaults(start.defaults);
    if (start.bundle) {
        fillFrom(*start.bundle);
    } else {
        // With no supplier found in the contact list this shows the books' default number of days;
        // choosing a supplier later overwrites it.
        m_termsDays = QString::number(supplierTerms(start.defaults.settings.defaultPaymentTermsDays));
        makeLine(blankLine());
    }
}

// Copies the stored order into the editor's state. Numbers become text because the fields and line
// rows hold text; absent optional texts become empty strings.
void PurchaseOrderEditorScreen::fillFrom(const PurchaseOrderBundle &bundle)
{
    const PurchaseOrder &order = bundle.order;
    kind().title = QStringLiteral("Edit purchase order ") + order.number;
    m_contactId = order.contactId;
    // Kept apart from the contact list so that shownContact() can still show this supplier when
    // the list lacks it.
    m_loadedSupplier = bundle.contact;
    m_date = order.date.date();
    m_requiredDate = order.requiredDate ? std::optional(order.requiredDate->date()) : std::nullopt;
    m_termsDays = QString::number(order.paymentTermsDays);
    m_referenceText = order.reference.value_or(QString());
    m_notesText = order.notes.value_or(QString());
    for (const PurchaseOrderLine &line : bundle.lines) {
        // A line with zero quantity and zero price is a note, so its price field stays empty
        // rather than showing a zero. Either value alone makes it an item: 3 units at price 0
        // still get their zero price written out.
        const bool item = line.quantityOrdered != 0 || line.unitPriceMinor != 0;
        makeLine({.productId = line.productId,
                  .taxCodeId = line.taxCodeId,
                  .accountId = line.accountId,
                  .description = line.description.value_or(QString()),
                  .quantity = formatQuantity(line.quantityOrdered),
                  .unit = line.unit.value_or(QString()),
                  .unitPrice = item ? editableUnitPrice(money(), line.unitPriceMinor) : QString()});
    }
    // An order stored without lines still gets one row to type in, as a new order does.
    if (lines().empty())
        makeLine(blankLine());
}

// Creates the controls from the loaded members and returns them in the order they are listed. It
// has to run after loadDraft() has filled the members, since each field takes its first value from
// them.
std::vector<QWidget *> PurchaseOrderEditorScreen::generalFields()
{
    m_contact = tradeContactField({.label = QStringLiteral("Supplier"),
                                    .hint = QStringLiteral("Select supplier"),
                                    .name = QStringLiteral("orderEditorSupplier"),
                                    .onChanged = [this](const std::optional<Contact> &contact) {
                                        // An empty choice changes nothing, so m_contactId keeps
                                        // the last supplier.
                                        if (contact)
                                            chooseSupplier(*contact);
                                    }});
    m_dateField = new AcDateField({.label = QStringLiteral("Order date"), .value = m_date, .onChanged = [this](std::optional<QDate> day) {
                                       // Choosing nothing keeps the date the order has.
                                       m_date = day.value_or(m_date);
                                       // Written back even when the day did not change, so that a
                                       // field emptied by the user shows the kept date again.
                                       m_dateField->setValue(m_date);
                                   }});
    m_dateField->setObjectName(QStringLiteral("orderEditorDate"));
    m_requiredField = new AcDateField({.label = QStringLiteral("Required by"),
                                       .value = m_requiredDate,
                                       .onChanged = [this](std::optional<QDate> day) {
                                           // Unlike the order date, an empty choice counts here:
                                           // it removes the required date.
                                           m_requiredDate = day;
                                           m_requiredField->setValue(day);
                                       },
                                       .clearable = true,
                                       .hint = QStringLiteral("No date")});
    m_requiredField->setObjectName(QStringLiteral("orderEditorRequired"));
    m_terms = new AcNumberField({.label = QStringLiteral("Payment terms"),
                                 .text = m_termsDays,
                                 .onChanged = [this](const QString &text) { m_termsDays = text; },
                                 .suffix = QStringLiteral("days")});
    m_terms->setObjectName(QStringLiteral("orderEditorTerms"));
    return {m_contact, m_dateField, m_requiredField, m_terms, makeReferenceField(QStringLiteral("Supplier quote / reference"))};
}

// Prefers the contact list, so the entry shown is the listed one, and falls back to the copy
// loaded with the order. The fallback needs a matching id: if the order came with supplier A and
// the user has since picked B, A's copy is no longer returned, even when B is not listed.
std::optional<Contact> PurchaseOrderEditorScreen::shownContact() const
{
    if (const std::optional<Contact> listed = tradeFind(lookups().contactMap(), m_contactId))
        return listed;
    return m_loadedSupplier && m_contactId && m_loadedSupplier->id == *m_contactId ? m_loadedSupplier : std::nullopt;
}

// Looks only in the contact list, not at m_loadedSupplier. `fallback` comes back both when no
// supplier is chosen and when the chosen one is not listed.
qint64 PurchaseOrderEditorScreen::supplierTerms(qint64 fallback) const
{
    const std::optional<Contact> supplier = tradeFind(lookups().contactMap(), m_contactId);
    return supplier ? supplier->paymentTermsDays : fallback;
}

// Sets the member and the control together, so it works the same from the field's callback and
// from a direct call. It can only be called once generalFields() has made m_contact and m_terms.
void PurchaseOrderEditorScreen::chooseSupplier(const Contact &supplier)
{
    m_contactId = supplier.id;
    m_contact->setValue(supplier);
    // The supplier's own terms replace whatever was typed.
    m_termsDays = QString::number(supplier.paymentTermsDays);
    m_terms->setText(m_termsDays);
}

// The purchase price is written after the shared fill, so it stands whatever price that fill may
// have put in the row.
void PurchaseOrderEditorScreen::fillFromProduct(PurchaseOrderLineRow *row, const Product &product)
{
    TradeEditorOf::fillFromProduct(row, product);
    row->setText(TradeLineText::unitPrice, money().editable(product.purchasePriceMinor));
}

// Reads the members and line texts as they are at the moment of the call. A new order has no id,
// and an order without a supplier carries an empty contactId.
PurchaseOrderInput PurchaseOrderEditorScreen::input() const
{
    const std::vector<OrderLineTexts> texts = lineTexts();
    return {.id = m_orderId,
            .contactId = m_contactId.value_or(QString()),
            .date = m_date,
            .requiredDate = m_requiredDate,
            .reference = m_referenceText,
            .notes = m_notesText,
            .paymentTermsDays = orderPaymentTerms(m_termsDays),
            .lines = orderLineInputs(texts, money())};
}

// Recomputes the whole order from the current texts, then writes each row's amount and the totals.
// While the settings are absent nothing is computed: the rows show zero and showTotals() receives
// an empty value.
void PurchaseOrderEditorScreen::renderKind()
{
    const std::vector<OrderLineTexts> texts = lineTexts();
    const BookSettings *books = settings();
    std::optional<ComputedOrder> computed;
    if (books)
        computed = computeOrder(orderLineInputs(texts, money()), regimeById(books->regimeId), lookups().taxCodeMap());

    // The computed lines cover only the counted rows, so they need an index of their own. For an
    // item, a note and another item, rows 0 and 2 take entries 0 and 1, while row 1 shows zero and
    // leaves `entry` where it was.
    std::size_t entry = 0;
    for (std::size_t index = 0; index < lines().size(); ++index) {
        qint64 amount = 0;
        if (computed && isCountedLine(texts[index]) && entry < computed->lines.size())
            amount = computed->lines[entry++].net;
        lines()[index]->setAmount(money().plain(amount));
    }
    showTotals(computed);
}

// Does nothing when `context` lies outside an accounting module, where openPurchaseOrder() throws
// instead.
void openNewPurchaseOrder(const QWidget *context)
{
    if (const std::optional<tk::Ref> ref = acScopeOf(context))
        (void)pushAcPage(context, new PurchaseOrderEditorScreen(*ref));
}

} // namespace oz::accounting
