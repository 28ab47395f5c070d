/*
 * Runs the page on which an invoice, bill, credit, expense or receipt is written, starting from a
 * saved draft, a scanned bill or nothing. What the user chooses is kept in members: the field
 * callbacks write them and call render() where the figures may change. input() gathers the members
 * and the grid's texts into one DocumentInput, and renderKind() computes the line amounts and
 * totals from it. The due date follows a rule until a date is given by the user, the draft or the
 * scan. Widgets that only some kinds or scans have stay null otherwise, so shared methods test
 * them first.
 */
#include "accounting/src/ui/screens/documents/document_editor_screen.h"
#include "accounting/src/ui/screens/documents/document_totals_panel.h"
#include "accounting/src/ui/screens/documents/document_view_screen.h"
#include "accounting/src/ui/screens/documents/documents_rules.h"
#include "accounting/src/ui/screens/documents/scan_review_panel.h"
#include "accounting/src/ui/screens/documents/scanned_document_panel.h"
#include "core/theme/theme_tokens.h"

#include "accounting/src/data/dates.h"
#include "accounting/src/domain/account_search.h"
#include "accounting/src/domain/document_math.h"
#include "accounting/src/domain/number_format.h"
#include "accounting/src/domain/tax_regimes.h"
#include "accounting/src/intents/trade_editor_intents.h"
#include "accounting/src/ui/kit/ac_async.h"
#include "accounting/src/ui/kit/ac_banner.h"
#include "accounting/src/ui/kit/ac_button.h"
#include "accounting/src/ui/kit/ac_date_field.h"
#include "accounting/src/ui/kit/ac_dialog.h"
#include "accounting/src/ui/kit/ac_dropdown.h"
#include "accounting/src/ui/kit/ac_line_choices.h"
#include "accounting/src/ui/kit/ac_panel.h"
#include "accounting/src/ui/kit/ac_picker_field.h"
#include "accounting/src/ui/kit/ac_routes.h"
#include "accounting/src/ui/kit/ac_scope.h"
#include "accounting/src/ui/kit/ac_text_field.h"
#include "accounting/src/ui/kit/ac_toast.h"
#include "accounting/src/ui/kit/contact_dialog.h"
#include "accounting/src/ui/screens/trade/trade_button.h"
#include "accounting/src/ui/screens/trade/trade_fields.h"

#include <toolkit/async/guarded.h>
#include <toolkit/async/launch.h>

#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>

#include <algorithm>

namespace oz::accounting {
namespace {

// The scanned pages beside the form, and their dialog on a narrower window.
constexpr int kScannedPagesBesideSide = 460;
constexpr int kScannedPagesDialogHeight = 600;

// A scan is tested first, so its title wins whatever the kind or document id. Otherwise the id
// decides between the "Edit draft" and "New" prefixes.
QString editorTitle(const DocumentEditorArgs &args)
{
    if (args.scan)
        return QStringLiteral("Review scanned bill");
    const QString kind = QString(label(args.kind)).toLower();
    return (args.documentId ? QStringLiteral("Edit draft ") : QStringLiteral("New ")) + kind;
}

QString editorSubtitle(const DocumentEditorArgs &args)
{
    if (args.scan)
        return QStringLiteral("Check the details against the invoice, then save the draft or approve it");
    if (paysDirectly(args.kind))
        return QStringLiteral("Posts straight to the bank account – no payment step needed");
    return QStringLiteral("Save as a draft, or approve to post it to the general ledger");
}

// Notes go out on the paper of a sale; a purchase's stay inside. Only an invoice has terms.
TradeNotes documentNotes(DocumentKind kind)
{
    // A purchase returns an empty TradeNotes, so none of its labels are set here.
    if (isPurchase(kind))
        return {};
    return {.title = QStringLiteral("Notes & terms"),
            .label = QStringLiteral("Notes (printed on the document)"),
            .termsLabel = kind == DocumentKind::invoice ? QStringLiteral("Payment terms") : QString()};
}

// Every kind of invoice or bill: kept as a draft, or posted ("Record" where it pays at once).
TradeKind documentKind(const DocumentEditorArgs &args)
{
    // The tax column's index and the grid's columns come from the same look(), so a change to the
    // line layout carries over to both. Of the two actions, the second alone has `.post` set.
    return {.name = QStringLiteral("editor"),
            .title = editorTitle(args),
            .subtitle = editorSubtitle(args),
            .crumb = pluralLabel(args.kind),
            .purchase = isPurchase(args.kind),
            .columns = DocumentLineRow::look().gridColumns(),
            .taxColumn = DocumentLineRow::look().indexOf(TradeLinePart::tax),
            .notes = documentNotes(args.kind),
            .actions = {{.label = QStringLiteral("Save draft"),
                         .look = ButtonRole::secondary,
                         .icon = AcIcon::document,
                         .name = QStringLiteral("SaveDraft"),
                         .success = QStringLiteral("Draft saved")},
                        {.label = paysDirectly(args.kind) ? QStringLiteral("Record") : QStringLiteral("Approve & post"),
                         .name = QStringLiteral("Post"),
                         .post = true,
                         .success = QString(label(args.kind)) + QStringLiteral(" posted")}},
            .savedPage = &tradePage<DocumentViewScreen>};
}

// The inverse of documentLineInputs for saved or scanned values. An empty account id becomes
// nullopt and a discount of 0 an empty text; both turn back into the same values when the line is
// read. The warehouse is not covered, so a caller that has one sets it afterwards.
EditorLineTexts editorTextsOf(const std::optional<QString> &productId, const QString &accountId, const std::optional<QString> &taxCodeId,
                              const QString &description, double quantity, qint64 unitPriceMinor, double discount,
                              const Money &money)
{
    return {.productId = productId,
            .accountId = accountId.isEmpty() ? std::nullopt : std::optional(accountId),
            .taxCodeId = taxCodeId,
            .description = description,
            .quantity = formatQuantity(quantity),
            .unitPrice = money.editable(unitPriceMinor),
            .discount = discount == 0 ? QString() : formatQuantity(discount)};
}

} // namespace

// The base is initialised first, so documentKind() reads `args` before it is moved into m_args.
// The later initialisers read m_args, which must therefore stay declared ahead of those members.
// An expense starts with tax-inclusive amounts, other kinds without.
DocumentEditorScreen::DocumentEditorScreen(tk::Ref ref, DocumentEditorArgs args, QWidget *parent)
    : TradeEditorOf(std::move(ref), documentKind(args), {.save = &saveDocumentDraft, .post = &saveAndPostDocument}, parent), m_args(std::move(args)),
      m_issueDate(today()), m_taxInclusive(m_args.kind == DocumentKind::expense), m_paymentAccountId(m_args.paymentAccountId)
{
    setObjectName(QStringLiteral("documentEditorScreen"));
    m_contactId = m_args.contactId;
    m_projectId = m_args.projectId;
    // Comes last so that the contact and project from the arguments are in place. Any virtual call
    // made from here already reaches this class's overrides, which it would not from the base
    // constructor.
    start();
}

DocumentEditorScreen::~DocumentEditorScreen()
{
    // Done in this body, while the members of this class and the base are still alive.
    releaseLines();
}

std::vector<QWidget *> DocumentEditorScreen::leadingActions()
{
    // Cleared first so that arrangeScannedPages() finds null when no button is made.
    m_viewInvoice = nullptr;
    if (!m_args.scan || m_args.scan->pages.empty())
        return {};
    m_viewInvoice = tradeButton(QStringLiteral("editorViewInvoice"), QStringLiteral("View invoice"), ButtonRole::secondary, AcIcon::receipt, [this] {
        // A new panel is made for each press, separate from m_scanPages, which stays beside the
        // form.
        auto *pages = new ScannedDocumentPanel(m_args.scan->pages);
        pages->setMinimumHeight(kScannedPagesDialogHeight);
        (void)showAcDialog(this, acDialog({.title = QStringLiteral("Scanned invoice"), .body = pages, .width = 720}));
    });
    return {m_viewInvoice};
}

// Picks one of three starts: a saved draft first, then a scan, then an empty document. The draft
// branch skips recomputeDue(), so a stored due date, or the lack of one, is shown as saved.
QCoro::Task<> DocumentEditorScreen::loadDraft()
{
    const DocumentEditorStart start = co_await tk::guarded(this, loadDocumentEditor(ref(), m_args.documentId));
    if (start.bundle) {
        co_await fillFromDraft(*start.bundle);
    } else if (m_args.scan) {
        fillFromScan(*m_args.scan);
        // A scan without lines still gets one default line, so the grid does not start empty.
        if (m_args.scan->lines.empty())
            makeLine(co_await newLineTexts());
        recomputeDue();
    } else {
        // Only a new invoice takes the books' terms; a saved draft keeps its own text, even an
        // empty one.
        if (m_args.kind == DocumentKind::invoice)
            m_termsText = start.settings.invoiceTerms;
        // An account handed over in the arguments wins; the default bank account is fetched only
        // when there is none.
        if (paysDirectly(m_args.kind) && !m_paymentAccountId)
            m_paymentAccountId = co_await tk::guarded(this, defaultBankAccountId(ref()));
        makeLine(co_await newLineTexts());
        recomputeDue();
    }
}

// The bundle is taken by value, so the coroutine owns its copy and `document` stays valid across
// the await at the end.
QCoro::Task<> DocumentEditorScreen::fillFromDraft(DocumentBundle bundle)
{
    const TradeDocument &document = bundle.document;
    m_contactId = document.contactId;
    m_issueDate = document.issueDate.date();
    m_dueDate = document.dueDate ? std::optional(document.dueDate->date()) : std::nullopt;
    // A stored due date counts as chosen, so a later change of contact or issue date does not move
    // it. A draft saved without one leaves the rule free to fill it in.
    m_dueDateSet = m_dueDate.has_value();
    m_taxInclusive = document.taxInclusive;
    m_projectId = document.projectId;
    m_paymentAccountId = document.paymentAccountId;
    m_referenceText = document.reference.value_or(QString());
    m_notesText = document.notes.value_or(QString());
    m_termsText = document.terms.value_or(QString());
    for (const DocumentLine &line : bundle.lines) {
        EditorLineTexts texts = editorTextsOf(line.productId, line.accountId, line.taxCodeId, line.description, line.quantity,
                                              line.unitPriceMinor, line.discountPercent, money());
        // Set separately because editorTextsOf() does not carry a warehouse.
        texts.warehouseId = line.warehouseId;
        makeLine(texts);
    }
    if (lines().empty())
        makeLine(co_await newLineTexts());
}

// Fills the members and rows from what was read. An unreadable issue date falls back to today. A
// due date found on the scan counts as chosen; a missing one is left to the recomputeDue() call
// that follows in loadDraft().
void DocumentEditorScreen::fillFromScan(const BillScan &scan)
{
    m_contactId = scan.contactId;
    m_issueDate = scan.issueDate.isValid() ? scan.issueDate : today();
    m_dueDate = scan.dueDate;
    m_dueDateSet = scan.dueDate.has_value();
    m_taxInclusive = scan.taxInclusive;
    m_referenceText = scan.reference.value_or(QString());
    for (std::size_t position = 0; position < scan.lines.size(); ++position) {
        const ScannedLine &line = scan.lines[position];
        DocumentLineRow *row = makeLine(editorTextsOf(line.productId, line.accountId, line.taxCodeId, line.description,
                                                      line.quantity, line.unitPriceMinor, line.discountPercent, money()));
        // The row remembers its zero-based position in the scan, the same count that lineIndex()
        // of a check is compared with: a check with index 1 lands on the second line.
        row->setScanLine(int(position));
        QStringList messages;
        for (const ScanCheck &check : scan.checks)
            if (check.lineIndex() == int(position))
                messages << check.message;
        row->setChecks(messages);
    }
}

// The account and tax code depend on whether the kind is a purchase or a sale. Such a line still
// counts as blank, despite its quantity of 1, until it gets a description, a product or a price,
// so an untouched one is not part of the input.
QCoro::Task<EditorLineTexts> DocumentEditorScreen::newLineTexts()
{
    const DocumentLineDefaults defaults = co_await tk::guarded(this, documentLineDefaults(ref(), isPurchase(m_args.kind)));
    co_return EditorLineTexts{.accountId = defaults.accountId, .taxCodeId = defaults.taxCodeId, .quantity = QStringLiteral("1")};
}

QCoro::Task<> DocumentEditorScreen::appendNewLine()
{
    // The defaults are awaited before the row is made, so the row appears complete, and render()
    // then brings its amount and warehouse cell up to date.
    makeLine(co_await newLineTexts());
    render();
}

QWidget *DocumentEditorScreen::aboveFields()
{
    if (!m_args.scan)
        return nullptr;
    m_scanReview = new ScanReviewPanel(*m_args.scan, addScannedSupplierAction());
    // Matches the button to the contact at once, since the scan may already have come with a known
    // supplier.
    showAddSupplier();
    return m_scanReview;
}

QWidget *DocumentEditorScreen::belowFields()
{
    // Starts with no message; updateTaxNumberBanner() sets both its text and whether it shows.
    m_taxNumberBanner = new AcBanner(QString(), AcTone::warning);
    m_taxNumberBanner->setObjectName(QStringLiteral("taxNumberBanner"));
    return m_taxNumberBanner;
}

void DocumentEditorScreen::lineItemsMade(const AcLineItems &items)
{
    // The heading's parent is kept, not the label itself, so that hiding it removes the whole
    // heading cell. renderKind() uses this pointer without a test, so this must run before the
    // first render.
    m_warehouseHeading = items.headings[DocumentLineRow::look().indexOf(TradeLinePart::warehouse)]->parentWidget();
    m_warehouseHeading->hide();
}

// Without scanned pages the form is returned as it is. Otherwise the pages take a fixed width on
// the right and the form, with stretch 1, gets the rest.
QWidget *DocumentEditorScreen::besideForm(QWidget *form)
{
    if (!m_args.scan || m_args.scan->pages.empty())
        return form;
    auto *shown = new QWidget;
    auto *row = new QHBoxLayout(shown);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(space::k16);
    row->addWidget(form, 1);
    m_scanPages = new ScannedDocumentPanel(m_args.scan->pages);
    m_scanPages->setFixedWidth(kScannedPagesBesideSide);
    row->addWidget(m_scanPages);
    // Sets the first state; resizeEvent() repeats it as the size changes.
    arrangeScannedPages();
    return shown;
}

void DocumentEditorScreen::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    arrangeScannedPages();
}

// Shows the pages in one place at a time: beside the form in a wide window, otherwise behind the
// "View invoice" button. The width is that of the whole window, not of this page. If the side
// panel has not been made, the button shows at any width.
void DocumentEditorScreen::arrangeScannedPages()
{
    const bool beside = window()->width() >= kScannedPagesBesideWidth;
    if (m_scanPages)
        m_scanPages->setVisible(beside);
    if (m_viewInvoice)
        m_viewInvoice->setVisible(!beside || !m_scanPages);
}

// The order of pushing is the order of the returned fields. The payment account exists only for
// kinds that pay directly and the due date only for invoices and bills, which is why other methods
// test both pointers.
std::vector<QWidget *> DocumentEditorScreen::generalFields()
{
    const DocumentKind kind = m_args.kind;
    std::vector<QWidget *> fields;
    if (paysDirectly(kind)) {
        m_paymentAccount = new AcPickerField<Account>({
            .label = kind == DocumentKind::expense ? QStringLiteral("Paid from") : QStringLiteral("Received into"),
            .labelOf = &accountLabel,
            .onChanged =
                [this](const std::optional<Account> &account) {
                    // An empty choice is ignored, so the account chosen before stays in force.
                    if (!account)
                        return;
                    m_paymentAccountId = account->id;
                    m_paymentAccount->setValue(account);
                },
            .hint = QStringLiteral("Select…"),
        });
        m_paymentAccount->setObjectName(QStringLiteral("editorPaymentAccount"));
        fields.push_back(m_paymentAccount);
    }
    const QString contactName = contactLabel(kind);
    m_contact = tradeContactField({.label = paysDirectly(kind) ? contactName + QStringLiteral(" (optional)") : contactName,
                                   .hint = QStringLiteral("Select ") + contactName.toLower(),
                                   .name = QStringLiteral("editorContact"),
                                   .onChanged = [this](const std::optional<Contact> &contact) { chooseContact(contact); },
                                   .clearable = true});
    fields.push_back(m_contact);
    m_issueDateField = new AcDateField({.label = issueDateLabel(kind), .value = m_issueDate, .onChanged = [this](std::optional<QDate> day) {
                                            // A cleared field keeps the date it had.
                                            chooseIssueDate(day.value_or(m_issueDate));
                                        }});
    fields.push_back(m_issueDateField);
    if (hasDueDate(kind)) {
        m_dueDateField = new AcDateField({.label = QStringLiteral("Due date"), .value = m_dueDate, .onChanged = [this](std::optional<QDate> day) {
                                              // An emptied field is given back the date in force,
                                              // so the due date cannot be removed here.
                                              if (day)
                                                  chooseDueDate(*day);
                                              else
                                                  m_dueDateField->setValue(m_dueDate);
                                          }});
        fields.push_back(m_dueDateField);
    }
    fields.push_back(makeReferenceField(referenceLabel(kind)));
    fields.push_back(makeProjectField());
    // The typed prices are not converted when this changes. render() computes them anew under the
    // other reading: at 5%, a price of 105.00 holds 5.00 of tax when inclusive and gets 5.25 added
    // when exclusive.
    m_inclusive = new AcDropdown<bool>({.label = QStringLiteral("Amounts are"), .value = m_taxInclusive, .onChanged = [this](const bool &inclusive) {
                                            m_taxInclusive = inclusive;
                                            m_inclusive->setValue(inclusive);
                                            render();
                                        }});
    fields.push_back(m_inclusive);
    return fields;
}

QWidget *DocumentEditorScreen::makeTotals()
{
    m_documentTotals = new DocumentTotalsPanel;
    // The box is kept as well as its content, so that renderKind() can hide the title together
    // with the figures.
    m_totalsBox = new AcPanel({.title = QStringLiteral("Totals"), .child = m_documentTotals, .expand = true});
    return m_totalsBox;
}

void DocumentEditorScreen::appendLine()
{
    // Adding a line has to wait for its defaults, so it is launched as a task; a failure there is
    // shown as a toast.
    tk::launch(this, appendNewLine(), [this](std::exception_ptr error) { showAcToast(this, acErrorMessage(error), true); });
}

// The id is stored first because the steps after it read it: the supplier button, the due date and
// the render. Quoted prices are asked for again last, as a task, so the page shows the new contact
// without waiting for them.
void DocumentEditorScreen::chooseContact(const std::optional<Contact> &contact)
{
    m_contactId = contact ? std::optional(contact->id) : std::nullopt;
    if (m_contact)
        m_contact->setValue(contact);
    showAddSupplier();
    recomputeDue();
    render();
    tk::launch(this, requoteAll());
}

// Returns an empty function when there is no scan or the scan has no supplier name, as there would
// be nothing to name the new contact by.
std::function<void()> DocumentEditorScreen::addScannedSupplierAction()
{
    if (!m_args.scan || m_args.scan->supplier.name.value_or(QString()).trimmed().isEmpty())
        return {};
    return [this] { tk::launch(this, addScannedSupplier()); };
}

// Opens the contact dialog prefilled with what the scan read. Closing it without adding a contact
// leaves the form untouched.
QCoro::Task<> DocumentEditorScreen::addScannedSupplier()
{
    const ScannedSupplier &supplier = m_args.scan->supplier;
    auto adding = showContactDialog(this, {.kind = ContactKind::supplier,
                                           .prefill = {.name = supplier.name,
                                                       .taxNumber = supplier.taxNumber,
                                                       .address = supplier.address,
                                                       .email = supplier.email,
                                                       .phone = supplier.phone}});
    const std::optional<QString> added = co_await tk::guarded(this, std::move(adding));
    if (!added)
        co_return;
    // The new contact shows in the field once the contacts reload with it.
    m_contactId = added;
    showAddSupplier();
    recomputeDue();
    render();
}

void DocumentEditorScreen::showAddSupplier()
{
    if (!m_scanReview)
        return;
    // Found by its object name, so this name must match the one the panel gives its button; on a
    // mismatch nothing happens. The button shows as long as no contact is chosen.
    if (auto *add = m_scanReview->findChild<QWidget *>(QStringLiteral("scanAddSupplier")))
        add->setVisible(!m_contactId);
}

// Writing the date back into the field also restores it after the user has cleared it, since the
// callback then passes the old date.
void DocumentEditorScreen::chooseIssueDate(QDate day)
{
    m_issueDate = day;
    if (m_issueDateField)
        m_issueDateField->setValue(day);
    recomputeDue();
    render();
}

void DocumentEditorScreen::chooseDueDate(QDate day)
{
    m_dueDate = day;
    // From here on recomputeDue() returns early, so neither a new issue date nor a new contact
    // moves the date the user picked.
    m_dueDateSet = true;
    if (m_dueDateField)
        m_dueDateField->setValue(day);
}

// Applies the payment terms unless a date was given or the kind has no due date. A contact that is
// not in the lookups gives no terms, and missing settings no default; dueDateFor() then falls back
// to 30 days, so 1 March becomes 31 March.
void DocumentEditorScreen::recomputeDue()
{
    if (m_dueDateSet || !hasDueDate(m_args.kind))
        return;
    std::optional<qint64> contactTerms;
    if (m_contactId)
        if (const std::optional<Contact> contact = tradeFind(lookups().contactMap(), m_contactId))
            contactTerms = contact->paymentTermsDays;
    const BookSettings *books = settings();
    m_dueDate = dueDateFor(m_issueDate, contactTerms, books ? std::optional(books->defaultPaymentTermsDays) : std::nullopt);
    // Tells refreshKind() that the date came from the rule and may be worked out again. It is not
    // cleared when the user picks a date; m_dueDateSet blocks the rule then.
    m_dueFromRule = true;
    if (m_dueDateField)
        m_dueDateField->setValue(m_dueDate);
}

// The description is replaced in any case, while the account and tax code change only when the
// product or the books provide one. The line otherwise keeps what it had.
void DocumentEditorScreen::fillFromProduct(DocumentLineRow *row, const Product &product)
{
    const auto [accountId, taxCodeId] = productLineAccounts(m_args.kind, product, lookups().accounts());
    row->setText(TradeLineText::description, productLineDescription(product));
    if (accountId)
        row->setAccountId(accountId);
    if (taxCodeId)
        row->setTaxCodeId(taxCodeId);
}

QCoro::Task<> DocumentEditorScreen::requoteAll()
{
    // One after another, never two at once.
    const std::vector<QPointer<DocumentLineRow>> rows(lines().begin(), lines().end());
    for (const QPointer<DocumentLineRow> &row : rows)
        if (row && row->productId() && row->priceQuoted())
            co_await tk::guarded(this, askPrice(row));
}

// Brings the fields up to date with the lookups. The payment account is looked up by its stored
// id, so a choice made before the accounts arrived appears once they are there.
void DocumentEditorScreen::refreshKind()
{
    if (m_paymentAccount) {
        const std::vector<Account> cash = lookups().cashAccounts();
        m_paymentAccount->setItems(cash);
        m_paymentAccount->setValue(tradeFind(lookups().accountMap(), m_paymentAccountId));
    }
    // The rule ran before the contacts or the settings came: it runs again on what they say.
    if (m_dueFromRule)
        recomputeDue();
}

// Collects the current state of the form. The due date and the payment account are sent only for
// kinds that use them, and the id comes from the arguments, so a new document has none unless one
// was passed. Blank lines are left out, so `.lines` can be shorter than the grid.
DocumentInput DocumentEditorScreen::input() const
{
    const std::vector<EditorLineTexts> texts = lineTexts();
    return {.id = m_args.documentId,
            .kind = m_args.kind,
            .contactId = m_contactId,
            .issueDate = m_issueDate,
            .dueDate = hasDueDate(m_args.kind) ? m_dueDate : std::nullopt,
            .reference = m_referenceText,
            .taxInclusive = m_taxInclusive,
            .notes = m_notesText,
            .terms = m_termsText,
            .projectId = m_projectId,
            .paymentAccountId = paysDirectly(m_args.kind) ? m_paymentAccountId : std::nullopt,
            .lines = documentLineInputs(texts, money())};
}

QString DocumentEditorScreen::linesNote(const QString &tax) const
{
    // Reads, for example, " · amounts exclusive of VAT"; the leading separator lets it follow
    // other text.
    return QStringLiteral(" · amounts ") + (m_taxInclusive ? QStringLiteral("inclusive") : QStringLiteral("exclusive")) +
           QStringLiteral(" of ") + tax;
}

// Redraws what depends on the figures. The input is gathered once, so the row amounts, the totals
// and the tax rows rest on the same lines.
void DocumentEditorScreen::renderKind()
{
    const QString tax = taxName();
    const DocumentInput current = input();
    const BookSettings *books = settings();
    std::optional<ComputedDocument> computed;
    const QHash<QString, TaxCode> taxCodes = lookups().taxCodeMap();
    // The tax regime comes from the settings. Until they are there nothing is computed: rows show
    // a zero amount and the totals box stays hidden.
    if (books)
        computed = computeDocument(m_args.kind, current.lines, regimeById(books->regimeId), taxCodes, m_taxInclusive);

    const bool stockLine = std::any_of(lines().begin(), lines().end(), [](const DocumentLineRow *row) { return row->isStockLine(); });
    const auto activeWarehouses = std::count_if(lookups().warehouses().begin(), lookups().warehouses().end(),
                                                [](const Warehouse &warehouse) { return warehouse.isActive; });
    // The warehouse matters only when there is a choice and something to store. With one active
    // and one inactive warehouse the column stays hidden, even on a stock line.
    const bool warehouseColumn = activeWarehouses >= 2 && stockLine;
    m_warehouseHeading->setVisible(warehouseColumn);

    // Counts computed lines, not rows, because blank rows have no computed line. With rows A,
    // blank, B the computed lines are 0 and 1: A takes 0, the blank row shows zero and B takes 1.
    // The blank test here must stay the same as in documentLineInputs(), or amounts would slip to
    // the wrong row.
    std::size_t entry = 0;
    for (DocumentLineRow *row : lines()) {
        row->setWarehouseShown(warehouseColumn);
        qint64 amount = 0;
        if (computed && !isBlankLine(row->texts(), money()) && entry < computed->lines.size())
            amount = shownLineAmount(computed->lines[entry++], m_taxInclusive);
        row->setAmount(money().plain(amount));
    }
    // The choices are set again on each render because their labels contain the name of the tax,
    // which depends on the books.
    m_inclusive->setItems({{false, QStringLiteral("Exclusive of ") + tax}, {true, QStringLiteral("Inclusive of ") + tax}}, m_taxInclusive);
    setGridMinWidth(DocumentLineRow::gridMinWidth(warehouseColumn));

    m_totalsBox->setVisible(computed.has_value());
    // The scanned total is passed only for a scan, so other documents have nothing to compare
    // with.
    if (computed)
        m_documentTotals->setFigures({.computed = *computed,
                              .lines = current.lines,
                              .taxCodes = taxCodes,
                              .money = money(),
                              .taxName = tax,
                              .scannedTotal = m_args.scan ? m_args.scan->totalMinor : std::nullopt});
    updateTaxNumberBanner();
}

// The warning needs all of these: loaded settings, a contact found in the lookups, a sales kind,
// an empty or blank tax number and a regime other than "generic". If one is missing the banner is
// hidden and its old message left alone.
void DocumentEditorScreen::updateTaxNumberBanner()
{
    const BookSettings *books = settings();
    const std::optional<Contact> contact = tradeFind(lookups().contactMap(), m_contactId);
    const bool sales = m_args.kind == DocumentKind::invoice || m_args.kind == DocumentKind::creditNote || m_args.kind == DocumentKind::receipt;
    const bool shown = books && contact && sales && contact->taxNumber.value_or(QString()).trimmed().isEmpty() &&
                       books->regimeId != QStringLiteral("generic");
    m_taxNumberBanner->setVisible(shown);
    if (!shown)
        return;
    // Past the early return `books` and `contact` are known to be set, so both can be
    // dereferenced.
    const TaxRegime &regime = regimeById(books->regimeId);
    m_taxNumberBanner->setMessage(contact->name + QStringLiteral(" has no ") + regime.taxNumberLabel + QStringLiteral(" on file. If they are ") +
                                  regime.taxName +
                                  QStringLiteral(" registered, add it to the contact so it appears on the tax invoice."));
}

// The ref is taken from the scope around `context`; outside such a scope nothing is opened. The
// result of the pushed page is not waited for.
void openNewDocument(const QWidget *context, DocumentEditorArgs args)
{
    const std::optional<tk::Ref> ref = acScopeOf(context);
    if (ref)
        (void)pushAcPage(context, new DocumentEditorScreen(*ref, std::move(args)));
}

} // namespace oz::accounting
