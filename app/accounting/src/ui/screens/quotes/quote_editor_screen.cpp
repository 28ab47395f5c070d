#include "accounting/src/ui/screens/quotes/quote_editor_screen.h"
#include "accounting/src/ui/screens/quotes/pending_quote_pages.h"

#include "accounting/src/data/dates.h"
#include "accounting/src/data/remote/accounting_exception.h"
#include "accounting/src/domain/document_math.h"
#include "accounting/src/domain/tax_regimes.h"
#include "accounting/src/providers/settings_providers.h"
#include "accounting/src/ui/kit/ac_async.h"
#include "accounting/src/ui/kit/ac_button.h"
#include "accounting/src/ui/kit/ac_colors.h"
#include "accounting/src/ui/kit/ac_date_field.h"
#include "components/fit_scroll.h"
#include "accounting/src/ui/kit/ac_form_grid.h"
#include "accounting/src/ui/kit/ac_grid_row.h"
#include "accounting/src/ui/kit/ac_line_items.h"
#include "accounting/src/ui/kit/ac_line_choices.h"
#include "accounting/src/ui/kit/ac_load_failure.h"
#include "accounting/src/ui/kit/ac_page_header.h"
#include "accounting/src/ui/kit/ac_page_layout.h"
#include "accounting/src/ui/kit/ac_panel.h"
#include "accounting/src/ui/kit/ac_phone.h"
#include "accounting/src/ui/kit/ac_picker_field.h"
#include "accounting/src/ui/kit/ac_routes.h"
#include "accounting/src/ui/kit/ac_scope.h"
#include "accounting/src/ui/kit/ac_split.h"
#include "accounting/src/ui/kit/ac_text_field.h"
#include "accounting/src/ui/kit/ac_toast.h"
#include "accounting/src/ui/kit/order_totals_panel.h"
#include "accounting/src/ui/kit/run_guarded.h"
#include "components/unsaved_work_question.h"

#include <toolkit/async/completer.h>
#include <toolkit/async/guarded.h>
#include <toolkit/async/launch.h>
#include <toolkit/navigation/navigator.h>

#include <QApplication>
#include <QLabel>
#include <QPainter>
#include <QStringList>
#include <QVBoxLayout>

#include <algorithm>
#include <memory>

namespace oz::accounting {
namespace {

template<class T>
std::optional<T> quoteEditorFind(const QHash<QString, T> &map, const std::optional<QString> &id)
{
    return id && map.contains(*id) ? std::optional(map.value(*id)) : std::nullopt;
}

QString quoteCustomerDetail(const Contact &contact)
{
    QStringList parts;
    for (const std::optional<QString> &part : {contact.email, contact.taxNumber})
        if (part && !part->isEmpty())
            parts << *part;
    return parts.join(QStringLiteral(" · "));
}

} // namespace

QuoteEditorScreen::QuoteEditorScreen(tk::Ref ref, std::optional<QString> quoteId, QWidget *parent)
    : QWidget(parent), m_ref(std::move(ref)), m_quoteId(std::move(quoteId)), m_money(m_ref.read(moneyProvider)),
      m_lookups(m_ref, this, [this] { refreshChoices(); }), m_quoteDate(today()), m_expiryDate(quoteValidUntil(m_quoteDate)),
      m_column(new QVBoxLayout(this))
{
    setObjectName(QStringLiteral("quoteEditorScreen"));
    new AcPhoneWatch(this, [this](bool) { m_column->setContentsMargins(acPagePaddingOf(this)); });
    m_column->setSpacing(16);
    m_header = pageHeader();
    m_column->addWidget(m_header);
    m_ref.watch(moneyProvider, this, [this](const Money &money) {
        m_money = money;
        refreshChoices();
    });
    m_ref.watch(settingsProvider, this, [this](const auto &) { render(); });
    declareUnsavedWork(this, {.isDirty = [this] { return isDirty(); }, .save = [this] { return saveOnLeaving(); }});
    startLoad();
}

QuoteEditorScreen::~QuoteEditorScreen()
{
    // The rows go while the page they report to still stands, and take no focus with them.
    if (QWidget *focused = QApplication::focusWidget(); focused && isAncestorOf(focused))
        focused->clearFocus();
    for (QuoteLineRow *row : std::exchange(m_lines, {}))
        delete row;
}

QWidget *QuoteEditorScreen::pageHeader()
{
    auto *cancel = new AcButton(QStringLiteral("Cancel"), AcButtonKind::secondary, [this] {
        if (tk::Navigator *stack = tk::Navigator::of(this))
            stack->leave(this);
    });
    cancel->setObjectName(QStringLiteral("quoteEditorCancel"));
    m_save = new AcButton(m_quoteId ? QStringLiteral("Save changes") : QStringLiteral("Create quote"), AcButtonKind::primary,
                          [this] { save(); });
    m_save->setObjectName(QStringLiteral("quoteEditorSave"));
    m_save->setIconKind(AcIcon::check);
    const QString title = m_quoteId ? QStringLiteral("Edit quote ") + m_number.value_or(QString()) : QStringLiteral("New quote");
    return new AcPageHeader({.title = title,
                             .subtitle = QStringLiteral("A quote has no effect on the ledger until it is invoiced"),
                             .actions = {cancel, m_save},
                             .crumbs = {QStringLiteral("Quotes")}});
}

void QuoteEditorScreen::startLoad()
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
    tk::launch(this, load(), [this](std::exception_ptr error) { showLoadFailure(acErrorMessage(error)); });
}

QCoro::Task<> QuoteEditorScreen::load()
{
    const QuoteEditorStart start = co_await tk::guarded(this, loadQuoteEditor(m_ref, m_quoteId));
    m_defaultTaxCodeId = start.defaults.defaultTaxCodeId;
    m_money = start.defaults.settings.money();
    if (start.bundle)
        fillFrom(*start.bundle);
    else
        makeLine(newQuoteRow(m_defaultTaxCodeId));
    m_loading = false;
    showForm();
    // What the form first showed: a draft is what differs from it.
    m_original = input();
}

void QuoteEditorScreen::fillFrom(const QuoteBundle &bundle)
{
    const Quote &quote = bundle.quote;
    m_number = quote.number;
    m_contactId = quote.contactId;
    m_projectId = quote.projectId;
    m_quoteDate = quote.date.date();
    m_expiryDate = quote.expiryDate ? std::optional(quote.expiryDate->date()) : std::nullopt;
    m_referenceText = quote.reference.value_or(QString());
    m_notesText = quote.notes.value_or(QString());
    m_termsText = quote.terms.value_or(QString());
    for (const QuoteLine &line : bundle.lines)
        makeLine(quoteRowOf(line, m_money));
    QWidget *header = pageHeader();
    m_column->replaceWidget(m_header, header);
    delete m_header;
    m_header = header;
}

void QuoteEditorScreen::showLoadFailure(const QString &message)
{
    for (QuoteLineRow *row : std::exchange(m_lines, {}))
        delete row;
    QWidget *failure = acLoadFailure({.message = message,
                                      .retry = [this] { startLoad(); },
                                      .bannerName = QStringLiteral("quoteEditorLoadFailure"),
                                      .retryName = QStringLiteral("quoteEditorRetry")});
    m_column->replaceWidget(m_state, failure);
    delete m_state;
    m_state = failure;
}

void QuoteEditorScreen::showForm()
{
    auto *form = new QWidget;
    auto *column = new QVBoxLayout(form);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(16);
    column->addWidget(generalPanel());
    const AcLineItems items = acLineItems(quoteGridColumns(), acGridMinWidth(quoteGridColumns()), [this] { addLine(); });
    m_linesPanel = items.panel;
    m_wide = items.wide;
    m_rowsColumn = items.rows;
    m_taxHeading = items.headings[std::size_t(QuoteGridSlot::tax)];
    column->addWidget(m_linesPanel);
    column->addWidget(notesRow());
    column->addStretch(1);
    for (QuoteLineRow *row : m_lines)
        m_rowsColumn->insertWidget(m_rowsColumn->count() - 1, row);
    auto *scroll = new FitScroll(form);
    scroll->setObjectName(QStringLiteral("quoteEditorScroll"));
    m_column->replaceWidget(m_state, scroll);
    delete m_state;
    m_state = scroll;
    refreshChoices();
}

QWidget *QuoteEditorScreen::generalPanel()
{
    m_contact = new AcPickerField<Contact>({
        .label = QStringLiteral("Customer"),
        .labelOf = [](const Contact &contact) { return contact.name; },
        .subtitleOf = &quoteCustomerDetail,
        .onChanged = [this](const std::optional<Contact> &contact) { chooseContact(contact); },
        .hint = QStringLiteral("Select customer"),
    });
    m_contact->setObjectName(QStringLiteral("quoteEditorCustomer"));
    m_quoteDateField = new AcDateField({.label = QStringLiteral("Quote date"),
                                        .value = m_quoteDate,
                                        .onChanged = [this](std::optional<QDate> day) { chooseQuoteDate(day); },
                                        .hint = QStringLiteral("Select date")});
    m_validUntilField = new AcDateField({.label = QStringLiteral("Valid until"),
                                         .value = m_expiryDate,
                                         .onChanged = [this](std::optional<QDate> day) { chooseExpiryDate(day); },
                                         .clearable = true,
                                         .hint = QStringLiteral("No expiry")});
    m_project = new AcPickerField<Project>({
        .label = QStringLiteral("Project"),
        .labelOf = [](const Project &project) { return project.code + QStringLiteral(" · ") + project.name; },
        .onChanged = [this](const std::optional<Project> &project) { chooseProject(project); },
        .hint = QStringLiteral("None"),
        .clearable = true,
    });
    m_project->setObjectName(QStringLiteral("quoteEditorProject"));
    m_reference = new AcTextField({.label = QStringLiteral("Customer reference"), .text = m_referenceText, .onChanged = [this](const QString &text) {
                                       m_referenceText = text;
                                   }});
    m_reference->setObjectName(QStringLiteral("quoteEditorReference"));
    m_currency = new AcTextField({.label = QStringLiteral("Currency"), .text = m_money.code(), .enabled = false});
    const std::vector<QWidget *> fields{m_contact, m_quoteDateField, m_validUntilField, m_project, m_reference, m_currency};
    return new AcPanel({.title = QStringLiteral("General"), .child = new AcFormGrid(fields, 4, 14), .expand = true});
}

QWidget *QuoteEditorScreen::notesRow()
{
    auto *notesBody = new QWidget;
    auto *notesColumn = new QVBoxLayout(notesBody);
    notesColumn->setContentsMargins(0, 0, 0, 0);
    notesColumn->setSpacing(14);
    m_notes = new AcTextField({.label = QStringLiteral("Notes (printed on the quote)"),
                               .text = m_notesText,
                               .maxLines = 3,
                               .onChanged = [this](const QString &text) { m_notesText = text; }});
    m_notes->setObjectName(QStringLiteral("quoteEditorNotes"));
    m_terms = new AcTextField({.label = QStringLiteral("Terms"), .text = m_termsText, .maxLines = 3, .onChanged = [this](const QString &text) {
                                   m_termsText = text;
                               }});
    m_terms->setObjectName(QStringLiteral("quoteEditorTerms"));
    notesColumn->addWidget(m_notes);
    notesColumn->addWidget(m_terms);
    auto *notes = new AcPanel({.title = QStringLiteral("Notes & terms"), .child = notesBody, .expand = true});
    m_totals = new OrderTotalsPanel({}, m_money);
    auto *side = new QWidget;
    auto *sideColumn = new QVBoxLayout(side);
    sideColumn->setContentsMargins(0, 0, 0, 0);
    sideColumn->addWidget(m_totals);
    sideColumn->addStretch(1);
    return new AcSplit(notes, side);
}

QuoteLineRow *QuoteEditorScreen::makeLine(QuoteRowValues values)
{
    auto *row = new QuoteLineRow(std::move(values), rowChoices(),
                                 {.changed = [this] { render(); },
                                  .productPicked = [this](QuoteLineRow *line, const std::optional<Product> &product) {
                                      pickProduct(line, product);
                                  },
                                  .quantityEdited = [this](QuoteLineRow *line) { tk::launch(line, quotePrice(line)); },
                                  .remove = [this](QuoteLineRow *line) { removeLine(line); }});
    if (m_rowsColumn)
        m_rowsColumn->insertWidget(m_rowsColumn->count() - 1, row);
    m_lines.push_back(row);
    return row;
}

void QuoteEditorScreen::addLine()
{
    if (m_loading)
        return;
    makeLine(newQuoteRow(m_defaultTaxCodeId));
    render();
}

void QuoteEditorScreen::removeLine(QuoteLineRow *row)
{
    if (acRemoveGridRow(m_lines, row, m_rowsColumn))
        render();
}

bool QuoteEditorScreen::hasLine(const QuoteLineRow *row) const
{
    return std::find(m_lines.begin(), m_lines.end(), row) != m_lines.end();
}

void QuoteEditorScreen::chooseContact(const std::optional<Contact> &contact)
{
    // The customer's prices are asked for when a product or a quantity changes, not now.
    m_contactId = contact ? std::optional(contact->id) : std::nullopt;
    if (m_contact)
        m_contact->setValue(contact);
}

void QuoteEditorScreen::chooseQuoteDate(std::optional<QDate> day)
{
    // A pick that comes back empty keeps the date.
    if (day)
        m_quoteDate = *day;
    if (m_quoteDateField)
        m_quoteDateField->setValue(m_quoteDate);
}

void QuoteEditorScreen::chooseExpiryDate(std::optional<QDate> day)
{
    m_expiryDate = day;
    if (m_validUntilField)
        m_validUntilField->setValue(day);
}

void QuoteEditorScreen::chooseProject(const std::optional<Project> &project)
{
    m_projectId = project ? std::optional(project->id) : std::nullopt;
    if (m_project)
        m_project->setValue(project);
}

void QuoteEditorScreen::pickProduct(QuoteLineRow *row, const std::optional<Product> &product)
{
    if (!hasLine(row))
        return;
    if (!product) {
        row->setProductId(std::nullopt);
        row->clearPriceNote();
        render();
        return;
    }
    row->setProductId(product->id);
    row->setDescription(productLineDescription(*product));
    row->setUnit(product->unit);
    if (product->salesTaxCodeId)
        row->setTaxCodeId(product->salesTaxCodeId);
    render();
    tk::launch(row, quotePrice(row));
}

QCoro::Task<> QuoteEditorScreen::quotePrice(QuoteLineRow *row)
{
    const std::optional<QString> asked = row->values().productId;
    if (!asked)
        co_return;
    const int ticket = row->nextPriceTicket();
    QCoro::Task<PriceQuote> pricing = tradeLinePrice(m_ref, *asked, m_contactId, quotedQuantity(row->values().quantity), false);
    std::optional<PriceQuote> answer;
    try {
        // Guarded by the row: a line removed meanwhile takes no answer.
        answer = co_await tk::guarded(row, std::move(pricing));
    } catch (const AccountingException &) {
        co_return; // no price: the row keeps the one it has
    }
    // An answer for a product the row no longer has, or overtaken by a newer request, is dropped.
    const bool current = hasLine(row) && row->values().productId == asked && row->isLatestPrice(ticket);
    if (!current)
        co_return;
    const bool standard = answer->source == PriceSource::standard;
    row->applyPrice(m_money.editable(answer->unitPriceMinor), standard ? std::nullopt : std::optional(answer->explanation));
    render();
}

const BookSettings *QuoteEditorScreen::settings() const
{
    const auto &value = m_ref.read(settingsProvider);
    return value.value() ? &*value.value() : nullptr;
}

QString QuoteEditorScreen::taxName() const
{
    const BookSettings *books = settings();
    return books ? regimeById(books->regimeId).taxName : QStringLiteral("Tax");
}

QuoteRowChoices QuoteEditorScreen::rowChoices() const
{
    QuoteRowChoices choices{.money = m_money, .productMap = m_lookups.productMap(), .taxCodes = m_lookups.taxCodes()};
    for (const Product &product : m_lookups.products())
        if (product.isActive)
            choices.products.push_back(product);
    return choices;
}

void QuoteEditorScreen::refreshChoices()
{
    if (m_loading)
        return;
    const QuoteRowChoices choices = rowChoices();
    for (QuoteLineRow *row : m_lines)
        row->setChoices(choices);
    std::vector<Contact> customers;
    for (const Contact &contact : m_lookups.contacts())
        if (contact.isActive && contact.kind != ContactKind::supplier)
            customers.push_back(contact);
    m_contact->setItems(std::move(customers));
    m_contact->setValue(quoteEditorFind(m_lookups.contactMap(), m_contactId));
    std::vector<Project> projects;
    for (const Project &project : m_lookups.projects())
        if (project.status == ProjectStatus::active || project.id == m_projectId)
            projects.push_back(project);
    m_project->setItems(std::move(projects));
    m_project->setValue(quoteEditorFind(m_lookups.projectMap(), m_projectId));
    m_currency->setText(m_money.code());
    m_totals->setMoney(m_money);
    render();
}

QuoteDraft QuoteEditorScreen::draft() const
{
    return {.draft = input(), .original = m_original};
}

QuoteInput QuoteEditorScreen::input() const
{
    std::vector<QuoteRowValues> rows;
    rows.reserve(m_lines.size());
    for (const QuoteLineRow *row : m_lines)
        rows.push_back(row->values());
    return {.id = m_quoteId,
            .contactId = m_contactId.value_or(QString()),
            .date = m_quoteDate,
            .expiryDate = m_expiryDate,
            .projectId = m_projectId,
            .reference = m_referenceText,
            .notes = m_notesText,
            .terms = m_termsText,
            .lines = quoteLineInputs(rows, m_money)};
}

void QuoteEditorScreen::render()
{
    if (m_loading || !m_linesPanel)
        return;
    const QString tax = taxName();
    const BookSettings *books = settings();
    const std::vector<DocumentLineInput> preview = quotePreviewLines(input().lines);
    std::optional<ComputedDocument> computed;
    if (books)
        computed = computeDocument(DocumentKind::invoice, preview, regimeById(books->regimeId), m_lookups.taxCodeMap(), false);

    m_taxHeading->setText(tax.toUpper());
    std::size_t kept = 0;
    const bool removable = m_lines.size() > 1;
    for (std::size_t index = 0; index < m_lines.size(); ++index) {
        QuoteLineRow *row = m_lines[index];
        row->setNumber(int(index) + 1);
        row->setRemovable(removable);
        const QuoteRowValues &values = row->values();
        QString amount;
        if (!isBlankQuoteRow(values)) {
            const std::size_t entry = kept++;
            if (isPricedQuoteRow(values))
                amount = m_money.plain(computed && entry < computed->lines.size() ? computed->lines[entry].net : 0);
        }
        row->setAmount(amount);
    }
    const int count = int(m_lines.size());
    m_linesPanel->setSubtitle(QString::number(count) + (count == 1 ? QStringLiteral(" line") : QStringLiteral(" lines")) +
                              QStringLiteral(" · prices exclusive of ") + tax +
                              QStringLiteral(" · a line with no item or price is kept as a heading"));
    m_totals->setVisible(computed.has_value());
    if (computed)
        m_totals->setFigures({.subtotal = computed->totals.subtotal, .tax = computed->totals.tax, .taxLabel = tax});
    m_save->setOnPressed(m_saving ? std::function<void()>() : std::function<void()>([this] { save(); }));
    m_save->setBusy(m_saving);
}

bool QuoteEditorScreen::isDirty() const
{
    return !m_loading && draft().isDirty();
}

std::optional<QuoteInput> QuoteEditorScreen::startSaving()
{
    if (m_saving || m_loading)
        return std::nullopt;
    QuoteDraft edited = draft();
    if (const std::optional<QString> refusal = edited.validate()) {
        showAcToast(this, *refusal, true);
        return std::nullopt;
    }
    m_saving = true;
    render();
    return std::move(edited.draft);
}

void QuoteEditorScreen::save()
{
    if (std::optional<QuoteInput> quote = startSaving())
        tk::launch(this, send(std::move(*quote)));
}

QCoro::Task<std::optional<QString>> QuoteEditorScreen::store(QuoteInput input)
{
    const QString success = m_quoteId ? QStringLiteral("Changes saved") : QStringLiteral("Quote created");
    QCoro::Task<std::optional<QString>> guarded = runGuarded(this, saveQuote(m_ref, std::move(input)), success);
    const std::optional<QString> savedId = co_await tk::guarded(this, std::move(guarded));
    m_saving = false;
    render();
    if (!savedId || savedId->isEmpty())
        co_return std::nullopt;
    co_return savedId;
}

QCoro::Task<> QuoteEditorScreen::send(QuoteInput input)
{
    auto storing = store(std::move(input));
    const std::optional<QString> savedId = co_await tk::guarded(this, std::move(storing));
    if (!savedId)
        co_return;
    // The quote's page takes the editor's place: going back from it does not return here.
    if (tk::Navigator *stack = tk::Navigator::of(this))
        (void)stack->pushReplacement(acPageRoute(quoteViewPage(m_ref, *savedId)));
}

QCoro::Task<bool> QuoteEditorScreen::saveOnLeaving()
{
    std::optional<QuoteInput> quote = startSaving();
    if (!quote)
        co_return false;
    auto storing = store(std::move(*quote));
    const std::optional<QString> savedId = co_await tk::guarded(this, std::move(storing));
    co_return savedId.has_value();
}

tk::Future<std::any> openNewQuote(const QWidget *context)
{
    const std::optional<tk::Ref> ref = acScopeOf(context);
    if (!ref)
        return tk::readyFuture(std::any());
    return pushAcPage(context, new QuoteEditorScreen(*ref));
}

void QuoteEditorScreen::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.fillRect(rect(), AcColors::groupedCanvas());
}

} // namespace oz::accounting
