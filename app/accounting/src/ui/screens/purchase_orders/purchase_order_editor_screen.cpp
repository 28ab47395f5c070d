#include "accounting/src/ui/screens/purchase_orders/purchase_order_editor_screen.h"
#include "accounting/src/ui/screens/purchase_orders/purchase_order_view_screen.h"

#include "accounting/src/data/dates.h"
#include "accounting/src/domain/number_format.h"
#include "accounting/src/domain/parse_number.h"
#include "accounting/src/domain/tax_regimes.h"
#include "accounting/src/domain/unit_price_text.h"
#include "accounting/src/providers/settings_providers.h"
#include "accounting/src/ui/kit/ac_async.h"
#include "accounting/src/ui/kit/ac_banner.h"
#include "accounting/src/ui/kit/ac_button.h"
#include "accounting/src/ui/kit/ac_colors.h"
#include "accounting/src/ui/kit/ac_date_field.h"
#include "components/fit_scroll.h"
#include "accounting/src/ui/kit/ac_form_grid.h"
#include "accounting/src/ui/kit/ac_grid_row.h"
#include "accounting/src/ui/kit/ac_label.h"
#include "accounting/src/ui/kit/ac_number_field.h"
#include "accounting/src/ui/kit/ac_page_header.h"
#include "accounting/src/ui/kit/ac_panel.h"
#include "accounting/src/ui/kit/ac_phone.h"
#include "accounting/src/ui/kit/ac_picker_field.h"
#include "accounting/src/ui/kit/ac_routes.h"
#include "accounting/src/ui/kit/ac_scope.h"
#include "accounting/src/ui/kit/ac_split.h"
#include "accounting/src/ui/kit/ac_text.h"
#include "accounting/src/ui/kit/ac_text_field.h"
#include "accounting/src/ui/kit/ac_toast.h"
#include "accounting/src/ui/kit/order_totals_panel.h"
#include "accounting/src/ui/kit/run_guarded.h"
#include "components/unsaved_work_question.h"

#include <toolkit/async/guarded.h>
#include <toolkit/async/launch.h>
#include <toolkit/navigation/navigator.h>

#include <QApplication>
#include <QLabel>
#include <QPainter>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>
#include <memory>

namespace oz::accounting {
namespace {

QString supplierDetail(const Contact &contact)
{
    QStringList parts;
    for (const std::optional<QString> &part : {contact.email, contact.taxNumber})
        if (part && !part->isEmpty())
            parts << *part;
    return parts.join(QStringLiteral(" · "));
}

} // namespace

PurchaseOrderEditorScreen::PurchaseOrderEditorScreen(tk::Ref ref, std::optional<QString> orderId, QWidget *parent)
    : QWidget(parent), m_ref(std::move(ref)), m_orderId(std::move(orderId)), m_money(m_ref.read(moneyProvider)),
      m_lookups(m_ref, this, [this] { refreshChoices(); }), m_date(today()), m_column(new QVBoxLayout(this))
{
    setObjectName(QStringLiteral("purchaseOrderEditorScreen"));
    new AcPhoneWatch(this, [this](bool) { m_column->setContentsMargins(acPagePaddingOf(this)); });
    m_column->setSpacing(16);
    m_ref.watch(moneyProvider, this, [this](const Money &money) {
        m_money = money;
        refreshChoices();
    });
    m_ref.watch(settingsProvider, this, [this](const auto &) { render(); });
    showLoading();
    declareUnsavedWork(this, {.isDirty = [this] { return isDirty(); }, .save = [this] { return saveOnLeaving(); }});
    tk::launch(this, load(), [this](std::exception_ptr error) { showLoadFailure(acErrorMessage(error)); });
}

PurchaseOrderEditorScreen::~PurchaseOrderEditorScreen()
{
    // The rows go while the page they report to still stands, and take no focus with them.
    if (QWidget *focused = QApplication::focusWidget(); focused && isAncestorOf(focused))
        focused->clearFocus();
    for (PurchaseOrderLineRow *row : std::exchange(m_lines, {}))
        delete row;
}

void PurchaseOrderEditorScreen::showLoading()
{
    auto *spinner = new AcAsync;
    spinner->render(tk::AsyncValue<bool>::loading(), [](bool) { return nullptr; });
    if (m_state) {
        m_column->replaceWidget(m_state, spinner);
        m_state->deleteLater();
    } else {
        m_column->addWidget(spinner, 1);
    }
    m_state = spinner;
}

QCoro::Task<> PurchaseOrderEditorScreen::load()
{
    const PurchaseOrderEditorStart start = co_await tk::guarded(this, loadPurchaseOrderEditor(m_ref, m_orderId));
    m_defaultTaxCodeId = start.defaults.defaultTaxCodeId;
    m_money = start.defaults.settings.money();
    if (start.bundle) {
        fillFrom(*start.bundle);
    } else {
        m_termsText = QString::number(supplierTerms(start.defaults.settings.defaultPaymentTermsDays));
        makeLine(newLineTexts());
    }
    m_loading = false;
    showForm();
    // What the form first showed: a draft is what differs from it.
    m_original = input();
}

void PurchaseOrderEditorScreen::fillFrom(const PurchaseOrderBundle &bundle)
{
    const PurchaseOrder &order = bundle.order;
    m_number = order.number;
    m_supplierId = order.contactId;
    m_loadedSupplier = bundle.contact;
    m_date = order.date.date();
    m_requiredDate = order.requiredDate ? std::optional(order.requiredDate->date()) : std::nullopt;
    m_termsText = QString::number(order.paymentTermsDays);
    m_referenceText = order.reference.value_or(QString());
    m_notesText = order.notes.value_or(QString());
    for (const PurchaseOrderLine &line : bundle.lines) {
        const bool item = line.quantityOrdered != 0 || line.unitPriceMinor != 0;
        makeLine({.productId = line.productId,
                  .taxCodeId = line.taxCodeId,
                  .accountId = line.accountId,
                  .description = line.description.value_or(QString()),
                  .quantity = formatQuantity(line.quantityOrdered),
                  .unit = line.unit.value_or(QString()),
                  .unitPrice = item ? editableUnitPrice(m_money, line.unitPriceMinor) : QString()});
    }
    if (m_lines.empty())
        makeLine(newLineTexts());
}

void PurchaseOrderEditorScreen::showLoadFailure(const QString &message)
{
    auto *retry = new AcButton(QStringLiteral("Try again"), AcButtonKind::secondary, [this] {
        // Not inside the press of the button the banner is about to lose.
        QTimer::singleShot(0, this, [this] {
            showLoading();
            for (PurchaseOrderLineRow *row : std::exchange(m_lines, {}))
                delete row;
            tk::launch(this, load(), [this](std::exception_ptr error) { showLoadFailure(acErrorMessage(error)); });
        });
    });
    retry->setObjectName(QStringLiteral("orderEditorRetry"));
    auto *failure = new QWidget;
    auto *column = new QVBoxLayout(failure);
    column->setContentsMargins(0, 0, 0, 0);
    auto *banner = new AcBanner(message, AcTone::negative, retry);
    banner->setObjectName(QStringLiteral("orderEditorLoadFailure"));
    column->addWidget(banner);
    column->addStretch(1);
    m_column->replaceWidget(m_state, failure);
    delete m_state;
    m_state = failure;
}

void PurchaseOrderEditorScreen::showForm()
{
    auto *form = new QWidget;
    auto *column = new QVBoxLayout(form);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(16);
    column->addWidget(generalPanel());
    auto *addLineButton = new AcButton(QStringLiteral("Add line"), AcButtonKind::secondary, [this] { addLine(); });
    addLineButton->setObjectName(QStringLiteral("orderEditorAddLine"));
    addLineButton->setIconKind(AcIcon::plus);
    addLineButton->setCompact(true);
    m_linesPanel = new AcPanel({.title = QStringLiteral("Line items"), .actions = {addLineButton}, .child = linesBody(), .insets = {},
                                .expand = true});
    column->addWidget(m_linesPanel);
    column->addWidget(notesRow());
    column->addStretch(1);
    for (PurchaseOrderLineRow *row : m_lines)
        m_rowsColumn->insertWidget(m_rowsColumn->count() - 1, row);
    auto *scroll = new FitScroll(form);
    scroll->setObjectName(QStringLiteral("orderEditorScroll"));
    m_column->replaceWidget(m_state, scroll);
    delete m_state;
    m_state = scroll;
    // The header stays in view while the form scrolls under it.
    m_column->insertWidget(0, pageHeader());
    refreshChoices();
}

QWidget *PurchaseOrderEditorScreen::pageHeader()
{
    auto *cancel = new AcButton(QStringLiteral("Cancel"), AcButtonKind::secondary, [this] {
        if (tk::Navigator *stack = tk::Navigator::of(this))
            stack->leave(this);
    });
    cancel->setObjectName(QStringLiteral("orderEditorCancel"));
    m_save = new AcButton(m_orderId ? QStringLiteral("Save changes") : QStringLiteral("Create order"), AcButtonKind::primary,
                          [this] { save(); });
    m_save->setObjectName(QStringLiteral("orderEditorSave"));
    m_save->setIconKind(AcIcon::check);
    return new AcPageHeader({.title = m_orderId ? QStringLiteral("Edit purchase order ") + m_number : QStringLiteral("New purchase order"),
                             .subtitle = QStringLiteral("An order has no effect on the ledger until it is billed"),
                             .actions = {cancel, m_save},
                             .crumbs = {QStringLiteral("Purchase orders")}});
}

QWidget *PurchaseOrderEditorScreen::generalPanel()
{
    m_supplier = new AcPickerField<Contact>({
        .label = QStringLiteral("Supplier"),
        .labelOf = [](const Contact &contact) { return contact.name; },
        .subtitleOf = &supplierDetail,
        .onChanged =
            [this](const std::optional<Contact> &contact) {
                if (contact)
                    chooseSupplier(*contact);
            },
        .hint = QStringLiteral("Select supplier"),
    });
    m_supplier->setObjectName(QStringLiteral("orderEditorSupplier"));
    m_dateField = new AcDateField({.label = QStringLiteral("Order date"), .value = m_date, .onChanged = [this](std::optional<QDate> day) {
                                       // Choosing nothing keeps the date the order has.
                                       m_date = day.value_or(m_date);
                                       m_dateField->setValue(m_date);
                                   }});
    m_dateField->setObjectName(QStringLiteral("orderEditorDate"));
    m_requiredField = new AcDateField({.label = QStringLiteral("Required by"),
                                       .value = m_requiredDate,
                                       .onChanged = [this](std::optional<QDate> day) {
                                           m_requiredDate = day;
                                           m_requiredField->setValue(day);
                                       },
                                       .clearable = true,
                                       .hint = QStringLiteral("No date")});
    m_requiredField->setObjectName(QStringLiteral("orderEditorRequired"));
    m_terms = new AcNumberField({.label = QStringLiteral("Payment terms"),
                                 .text = m_termsText,
                                 .onChanged = [this](const QString &text) { m_termsText = text; },
                                 .suffix = QStringLiteral("days")});
    m_terms->setObjectName(QStringLiteral("orderEditorTerms"));
    m_reference = new AcTextField({.label = QStringLiteral("Supplier quote / reference"),
                                   .text = m_referenceText,
                                   .onChanged = [this](const QString &text) { m_referenceText = text; }});
    m_reference->setObjectName(QStringLiteral("orderEditorReference"));
    m_currency = new AcTextField({.label = QStringLiteral("Currency"), .text = m_money.code(), .enabled = false});
    return new AcPanel({.title = QStringLiteral("General"),
                        .child = new AcFormGrid({m_supplier, m_dateField, m_requiredField, m_terms, m_reference, m_currency}, 4, 14),
                        .expand = true});
}

QWidget *PurchaseOrderEditorScreen::linesBody()
{
    std::vector<QWidget *> headings;
    for (const AcGridColumn &column : orderGridColumns()) {
        QLabel *heading = acLabel(QStringLiteral("orderGridHeading"), column.header.toUpper(), [] {
            return AcTextStyle{acFont(11, QFont::DemiBold, 0.3), AcColors::slate600()};
        });
        heading->setContentsMargins(10, 0, 10, 0);
        heading->setAlignment((column.alignEnd ? Qt::AlignRight : column.centred ? Qt::AlignHCenter : Qt::AlignLeft) | Qt::AlignVCenter);
        heading->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
        headings.push_back(heading);
    }
    m_taxHeading = static_cast<QLabel *>(headings[std::size_t(OrderGridSlot::tax)]);
    auto *headingRow = new AcGridRow(orderGridColumns(), headings, [] { return AcColors::slate50(); });

    auto *rows = new QWidget;
    m_rowsColumn = new QVBoxLayout(rows);
    m_rowsColumn->setContentsMargins(0, 0, 0, 0);
    m_rowsColumn->setSpacing(0);
    auto *addALine = new AcButton(QStringLiteral("Add a line"), AcButtonKind::ghost, [this] { addLine(); });
    addALine->setObjectName(QStringLiteral("orderEditorAddALine"));
    addALine->setIconKind(AcIcon::plus);
    m_rowsColumn->addWidget(addALine, 0, Qt::AlignLeft);

    auto *grid = new QWidget;
    auto *gridColumn = new QVBoxLayout(grid);
    gridColumn->setContentsMargins(0, 0, 0, 0);
    gridColumn->setSpacing(0);
    gridColumn->addWidget(headingRow);
    gridColumn->addWidget(rows);
    m_wide = acWideGrid(grid, acGridMinWidth(orderGridColumns()));
    return m_wide;
}

QWidget *PurchaseOrderEditorScreen::notesRow()
{
    m_notes = new AcTextField({.label = QStringLiteral("Internal notes"),
                               .text = m_notesText,
                               .maxLines = 3,
                               .onChanged = [this](const QString &text) { m_notesText = text; }});
    m_notes->setObjectName(QStringLiteral("orderEditorNotes"));
    auto *notes = new AcPanel({.title = QStringLiteral("Notes"), .child = m_notes, .expand = true});
    m_totals = new OrderTotalsPanel({.taxLabel = taxName()}, m_money);
    auto *side = new QWidget;
    auto *sideColumn = new QVBoxLayout(side);
    sideColumn->setContentsMargins(0, 0, 0, 0);
    sideColumn->addWidget(m_totals);
    sideColumn->addStretch(1);
    return new AcSplit(notes, side);
}

OrderLineTexts PurchaseOrderEditorScreen::newLineTexts() const
{
    return {.taxCodeId = m_defaultTaxCodeId};
}

PurchaseOrderLineRow *PurchaseOrderEditorScreen::makeLine(const OrderLineTexts &texts)
{
    auto *row = new PurchaseOrderLineRow(lineChoices(),
                                         {.changed = [this] { render(); },
                                          .productPicked = [this](PurchaseOrderLineRow *line, const std::optional<Product> &product) {
                                              pickProduct(line, product);
                                          },
                                          .remove = [this](PurchaseOrderLineRow *line) { removeLine(line); }});
    row->setTexts(texts);
    if (m_rowsColumn)
        m_rowsColumn->insertWidget(m_rowsColumn->count() - 1, row);
    m_lines.push_back(row);
    return row;
}

void PurchaseOrderEditorScreen::addLine()
{
    if (m_loading)
        return;
    makeLine(newLineTexts());
    render();
}

void PurchaseOrderEditorScreen::removeLine(PurchaseOrderLineRow *row)
{
    const auto found = std::find(m_lines.begin(), m_lines.end(), row);
    if (found == m_lines.end() || m_lines.size() <= 1)
        return;
    m_lines.erase(found);
    if (QWidget *focused = QApplication::focusWidget(); focused && row->isAncestorOf(focused))
        focused->clearFocus();
    m_rowsColumn->removeWidget(row);
    row->hide();
    // The press that asked for this may still be running in the row's button.
    row->deleteLater();
    render();
}

bool PurchaseOrderEditorScreen::hasLine(const PurchaseOrderLineRow *row) const
{
    return std::find(m_lines.begin(), m_lines.end(), row) != m_lines.end();
}

std::optional<Contact> PurchaseOrderEditorScreen::currentSupplier() const
{
    if (!m_supplierId)
        return std::nullopt;
    const QHash<QString, Contact> contacts = m_lookups.contactMap();
    if (contacts.contains(*m_supplierId))
        return contacts.value(*m_supplierId);
    return m_loadedSupplier && m_loadedSupplier->id == *m_supplierId ? m_loadedSupplier : std::nullopt;
}

qint64 PurchaseOrderEditorScreen::supplierTerms(qint64 fallback) const
{
    if (m_supplierId)
        for (const Contact &contact : m_lookups.contacts())
            if (contact.id == *m_supplierId)
                return contact.paymentTermsDays;
    return fallback;
}

void PurchaseOrderEditorScreen::chooseSupplier(const Contact &supplier)
{
    m_supplierId = supplier.id;
    m_supplier->setValue(supplier);
    // The supplier's own terms replace whatever was typed.
    m_termsText = QString::number(supplier.paymentTermsDays);
    m_terms->setText(m_termsText);
}

void PurchaseOrderEditorScreen::pickProduct(PurchaseOrderLineRow *row, const std::optional<Product> &product)
{
    if (!hasLine(row))
        return;
    if (!product) {
        row->setProductId(std::nullopt);
        render();
        return;
    }
    row->setProductId(product->id);
    row->setDescription(orderLineDescription(*product));
    row->setUnit(product->unit);
    if (product->purchaseTaxCodeId)
        row->setTaxCodeId(product->purchaseTaxCodeId);
    row->setUnitPrice(m_money.editable(product->purchasePriceMinor));
    render();
    tk::launch(row, quote(row));
}

QCoro::Task<> PurchaseOrderEditorScreen::quote(PurchaseOrderLineRow *row)
{
    const QString productId = *row->texts().productId;
    const double quantity = parseNumber(row->texts().quantity).value_or(1);
    const int ticket = row->nextQuoteTicket();
    std::optional<PriceQuote> answer;
    try {
        // Guarded by the row: a line removed meanwhile takes no answer.
        answer = co_await tk::guarded(row, tradeLinePrice(m_ref, productId, m_supplierId, quantity, true));
    } catch (const std::exception &) {
        // No price: the line keeps the product's purchase price.
        co_return;
    }
    // An answer for a product the line no longer has, or overtaken by a newer question, is dropped.
    if (!hasLine(row) || row->texts().productId != productId || !row->isLatestQuote(ticket))
        co_return;
    row->setUnitPrice(m_money.editable(answer->unitPriceMinor));
    render();
}

OrderLineChoices PurchaseOrderEditorScreen::lineChoices() const
{
    OrderLineChoices choices{.money = m_money, .productMap = m_lookups.productMap(), .taxCodes = m_lookups.taxCodes()};
    for (const Product &product : m_lookups.products())
        if (product.isActive)
            choices.products.push_back(product);
    return choices;
}

std::vector<Contact> PurchaseOrderEditorScreen::offeredSuppliers() const
{
    std::vector<Contact> offered;
    for (const Contact &contact : m_lookups.contacts())
        if (contact.isActive && contact.kind != ContactKind::customer)
            offered.push_back(contact);
    return offered;
}

void PurchaseOrderEditorScreen::refreshChoices()
{
    if (m_loading)
        return;
    const OrderLineChoices choices = lineChoices();
    for (PurchaseOrderLineRow *row : m_lines)
        row->setChoices(choices);
    m_supplier->setItems(offeredSuppliers());
    m_supplier->setValue(currentSupplier());
    m_currency->setText(m_money.code());
    m_totals->setMoney(m_money);
    render();
}

QString PurchaseOrderEditorScreen::taxName() const
{
    const auto &settings = m_ref.read(settingsProvider);
    return settings.value() ? regimeById(settings.value()->regimeId).taxName : QStringLiteral("Tax");
}

PurchaseOrderDraft PurchaseOrderEditorScreen::draft() const
{
    return {.draft = input(), .original = m_original};
}

PurchaseOrderInput PurchaseOrderEditorScreen::input() const
{
    std::vector<OrderLineTexts> texts;
    texts.reserve(m_lines.size());
    for (const PurchaseOrderLineRow *row : m_lines)
        texts.push_back(row->texts());
    return {.id = m_orderId,
            .contactId = m_supplierId.value_or(QString()),
            .date = m_date,
            .requiredDate = m_requiredDate,
            .reference = m_referenceText,
            .notes = m_notesText,
            .paymentTermsDays = orderPaymentTerms(m_termsText),
            .lines = orderLineInputs(texts, m_ref.read(moneyProvider))};
}

void PurchaseOrderEditorScreen::render()
{
    if (m_loading || !m_linesPanel)
        return;
    const QString tax = taxName();
    std::vector<OrderLineTexts> texts;
    texts.reserve(m_lines.size());
    for (const PurchaseOrderLineRow *row : m_lines)
        texts.push_back(row->texts());
    const std::vector<PurchaseOrderLineInput> inputs = orderLineInputs(texts, m_money);
    const auto &settings = m_ref.read(settingsProvider);
    std::optional<ComputedOrder> computed;
    if (settings.value())
        computed = computeOrder(inputs, regimeById(settings.value()->regimeId), m_lookups.taxCodeMap());

    std::size_t entry = 0;
    const bool removable = m_lines.size() > 1;
    for (std::size_t index = 0; index < m_lines.size(); ++index) {
        PurchaseOrderLineRow *row = m_lines[index];
        row->setNumber(int(index) + 1);
        row->setRemovable(removable);
        qint64 amount = 0;
        if (computed && isCountedLine(texts[index]) && entry < computed->lines.size())
            amount = computed->lines[entry++].net;
        row->setAmount(m_money.plain(amount));
    }
    m_taxHeading->setText(tax.toUpper());
    const int count = int(m_lines.size());
    m_linesPanel->setSubtitle(QString::number(count) + (count == 1 ? QStringLiteral(" line") : QStringLiteral(" lines")) +
                              QStringLiteral(" · prices exclusive of ") + tax +
                              QStringLiteral(" · a line with no item or price is kept as a note"));
    m_totals->setVisible(computed.has_value());
    if (computed)
        m_totals->setFigures({.subtotal = computed->totals.subtotal, .tax = computed->totals.tax, .taxLabel = tax});
    m_save->setOnPressed(m_saving ? std::function<void()>() : std::function<void()>([this] { save(); }));
    m_save->setBusy(m_saving);
}

bool PurchaseOrderEditorScreen::isDirty() const
{
    return !m_loading && draft().isDirty();
}

std::optional<PurchaseOrderInput> PurchaseOrderEditorScreen::startSaving()
{
    if (m_saving || m_loading)
        return std::nullopt;
    PurchaseOrderDraft edited = draft();
    if (const std::optional<QString> refusal = edited.validate()) {
        showAcToast(this, *refusal, true);
        return std::nullopt;
    }
    m_saving = true;
    render();
    return std::move(edited.draft);
}

void PurchaseOrderEditorScreen::save()
{
    if (std::optional<PurchaseOrderInput> order = startSaving())
        tk::launch(this, send(std::move(*order)));
}

QCoro::Task<std::optional<QString>> PurchaseOrderEditorScreen::store(PurchaseOrderInput order)
{
    const QString success = m_orderId ? QStringLiteral("Changes saved") : QStringLiteral("Purchase order created");
    QCoro::Task<std::optional<QString>> guarded = runGuarded(this, savePurchaseOrder(m_ref, std::move(order)), success);
    const std::optional<QString> savedId = co_await tk::guarded(this, std::move(guarded));
    m_saving = false;
    render();
    if (!savedId || savedId->isEmpty())
        co_return std::nullopt;
    co_return savedId;
}

QCoro::Task<> PurchaseOrderEditorScreen::send(PurchaseOrderInput order)
{
    auto storing = store(std::move(order));
    const std::optional<QString> savedId = co_await tk::guarded(this, std::move(storing));
    if (!savedId)
        co_return;
    // The order's page takes the editor's place: going back from it does not return here.
    if (tk::Navigator *stack = tk::Navigator::of(this))
        (void)stack->pushReplacement(acPageRoute(new PurchaseOrderViewScreen(m_ref, *savedId)));
}

QCoro::Task<bool> PurchaseOrderEditorScreen::saveOnLeaving()
{
    std::optional<PurchaseOrderInput> order = startSaving();
    if (!order)
        co_return false;
    auto storing = store(std::move(*order));
    const std::optional<QString> savedId = co_await tk::guarded(this, std::move(storing));
    co_return savedId.has_value();
}

void openNewPurchaseOrder(const QWidget *context)
{
    if (const std::optional<tk::Ref> ref = acScopeOf(context))
        (void)pushAcPage(context, new PurchaseOrderEditorScreen(*ref));
}

void PurchaseOrderEditorScreen::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.fillRect(rect(), AcColors::groupedCanvas());
}

} // namespace oz::accounting
