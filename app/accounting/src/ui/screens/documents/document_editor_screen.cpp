#include "accounting/src/ui/screens/documents/document_editor_screen.h"
#include "accounting/src/ui/screens/documents/document_totals_panel.h"
#include "accounting/src/ui/screens/documents/document_view_screen.h"
#include "accounting/src/ui/screens/documents/documents_rules.h"
#include "accounting/src/ui/screens/documents/scan_review_panel.h"
#include "accounting/src/ui/screens/documents/scanned_document_panel.h"

#include "accounting/src/data/dates.h"
#include "accounting/src/data/remote/accounting_exception.h"
#include "accounting/src/domain/account_search.h"
#include "accounting/src/domain/document_math.h"
#include "accounting/src/domain/number_format.h"
#include "accounting/src/domain/tax_regimes.h"
#include "accounting/src/providers/accounting_scope.h"
#include "accounting/src/providers/settings_providers.h"
#include "accounting/src/services/books.h"
#include "accounting/src/ui/kit/ac_async.h"
#include "accounting/src/ui/kit/ac_banner.h"
#include "accounting/src/ui/kit/ac_button.h"
#include "accounting/src/ui/kit/ac_colors.h"
#include "accounting/src/ui/kit/contact_dialog.h"
#include "accounting/src/ui/kit/ac_date_field.h"
#include "accounting/src/ui/kit/ac_dialog.h"
#include "accounting/src/ui/kit/ac_dropdown.h"
#include "components/fit_scroll.h"
#include "accounting/src/ui/kit/ac_form_grid.h"
#include "accounting/src/ui/kit/ac_grid_row.h"
#include "accounting/src/ui/kit/ac_line_items.h"
#include "accounting/src/ui/kit/ac_label.h"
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
#include "accounting/src/ui/kit/ac_text.h"
#include "accounting/src/ui/kit/ac_text_field.h"
#include "accounting/src/ui/kit/ac_toast.h"
#include "accounting/src/ui/kit/run_guarded.h"
#include "components/unsaved_work_question.h"

#include <toolkit/async/guarded.h>
#include <toolkit/async/launch.h>
#include <toolkit/navigation/navigator.h>

#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPointer>
#include <QVBoxLayout>

#include <algorithm>
#include <memory>

namespace oz::accounting {
namespace {

// The scanned pages beside the form, and their dialog on a narrower window.
constexpr int kScannedPagesBesideSide = 460;
constexpr int kScannedPagesDialogHeight = 600;

const QString kEveryLineNeedsAnAccount = QStringLiteral("Every line needs an account.");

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

bool sendsNotesOnPaper(DocumentKind kind)
{
    return !isPurchase(kind);
}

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

template<class T>
std::optional<T> editorFind(const QHash<QString, T> &map, const std::optional<QString> &id)
{
    return id && map.contains(*id) ? std::optional(map.value(*id)) : std::nullopt;
}

QCoro::Task<> saveEditorDocument(std::shared_ptr<Books> books, DocumentInput input, bool post, std::shared_ptr<QString> savedId)
{
    if (post) {
        const TradeDocument posted = co_await books->documents().saveAndPost(std::move(input));
        *savedId = posted.id;
    } else {
        *savedId = co_await books->documents().saveDraft(std::move(input));
    }
}

} // namespace

DocumentEditorScreen::DocumentEditorScreen(tk::Ref ref, DocumentEditorArgs args, QWidget *parent)
    : QWidget(parent), m_ref(std::move(ref)), m_args(std::move(args)), m_money(m_ref.read(moneyProvider)),
      m_lookups(m_ref, this, [this] { refreshChoices(); }), m_contactId(m_args.contactId), m_issueDate(today()),
      m_taxInclusive(m_args.kind == DocumentKind::expense), m_projectId(m_args.projectId),
      m_paymentAccountId(m_args.paymentAccountId), m_column(new QVBoxLayout(this))
{
    setObjectName(QStringLiteral("documentEditorScreen"));
    new AcPhoneWatch(this, [this](bool) { m_column->setContentsMargins(acPagePaddingOf(this)); });
    m_column->setSpacing(16);
    m_column->addWidget(pageHeader());
    m_ref.watch(moneyProvider, this, [this](const Money &money) {
        m_money = money;
        refreshChoices();
    });
    m_ref.watch(settingsProvider, this, [this](const auto &) { render(); });
    auto *spinner = new AcAsync;
    spinner->render(tk::AsyncValue<bool>::loading(), [](bool) { return nullptr; });
    m_state = spinner;
    m_column->addWidget(m_state, 1);
    declareUnsavedWork(this, {.isDirty = [this] { return isDirty(); }, .save = [this] { return saveOnLeaving(); }});
    tk::launch(this, load(), [this](std::exception_ptr error) { showLoadFailure(acErrorMessage(error)); });
}

DocumentEditorScreen::~DocumentEditorScreen()
{
    // The rows go while the page they report to still stands, and take no focus with them.
    if (QWidget *focused = QApplication::focusWidget(); focused && isAncestorOf(focused))
        focused->clearFocus();
    const std::vector<DocumentLineRow *> rows = std::exchange(m_lines, {});
    for (DocumentLineRow *row : rows)
        delete row;
}

QWidget *DocumentEditorScreen::pageHeader()
{
    auto *cancel = new AcButton(QStringLiteral("Cancel"), AcButtonKind::secondary, [this] {
        if (tk::Navigator *stack = tk::Navigator::of(this))
            stack->leave(this);
    });
    cancel->setObjectName(QStringLiteral("editorCancel"));
    m_saveDraft = new AcButton(QStringLiteral("Save draft"), AcButtonKind::secondary, [this] { save(false); });
    m_saveDraft->setObjectName(QStringLiteral("editorSaveDraft"));
    m_saveDraft->setIconKind(AcIcon::document);
    m_post = new AcButton(paysDirectly(m_args.kind) ? QStringLiteral("Record") : QStringLiteral("Approve & post"),
                          AcButtonKind::primary, [this] { save(true); });
    m_post->setObjectName(QStringLiteral("editorPost"));
    m_post->setIconKind(AcIcon::check);
    std::vector<QWidget *> actions{cancel, m_saveDraft, m_post};
    if (m_args.scan && !m_args.scan->pages.empty()) {
        m_viewInvoice = new AcButton(QStringLiteral("View invoice"), AcButtonKind::secondary, [this] {
            auto *pages = new ScannedDocumentPanel(m_args.scan->pages);
            pages->setMinimumHeight(kScannedPagesDialogHeight);
            (void)showAcDialog(this, acDialog({.title = QStringLiteral("Scanned invoice"), .body = pages, .width = 720}));
        });
        m_viewInvoice->setObjectName(QStringLiteral("editorViewInvoice"));
        m_viewInvoice->setIconKind(AcIcon::receipt);
        actions.insert(actions.begin(), m_viewInvoice);
    }
    return new AcPageHeader({.title = editorTitle(m_args),
                             .subtitle = editorSubtitle(m_args),
                             .actions = std::move(actions),
                             .crumbs = {pluralLabel(m_args.kind)}});
}

QCoro::Task<> DocumentEditorScreen::load()
{
    std::shared_ptr<Books> books = m_ref.read(booksProvider);
    const BookSettings loaded = co_await tk::guarded(this, books->settings().load());
    if (m_args.documentId) {
        const DocumentBundle bundle = co_await tk::guarded(this, books->documents().load(*m_args.documentId));
        co_await fillFromDraft(bundle);
    } else if (m_args.scan) {
        fillFromScan(*m_args.scan);
        if (m_args.scan->lines.empty()) {
            const std::optional<EditorLineTexts> first = co_await newLineTexts();
            makeLine(*first);
        }
        recomputeDue();
    } else {
        if (m_args.kind == DocumentKind::invoice)
            m_termsText = loaded.invoiceTerms;
        if (paysDirectly(m_args.kind) && !m_paymentAccountId) {
            const QString bank = co_await tk::guarded(this, books->settings().accountIdFor(SystemAccountRole::defaultBank));
            m_paymentAccountId = bank;
        }
        const std::optional<EditorLineTexts> first = co_await newLineTexts();
        makeLine(*first);
        recomputeDue();
    }
    m_loading = false;
    showForm();
    m_opened = input();
}

QCoro::Task<> DocumentEditorScreen::fillFromDraft(const DocumentBundle &bundle)
{
    const TradeDocument &document = bundle.document;
    m_contactId = document.contactId;
    m_issueDate = document.issueDate.date();
    m_dueDate = document.dueDate ? std::optional(document.dueDate->date()) : std::nullopt;
    m_dueDateSet = m_dueDate.has_value();
    m_taxInclusive = document.taxInclusive;
    m_projectId = document.projectId;
    m_paymentAccountId = document.paymentAccountId;
    m_referenceText = document.reference.value_or(QString());
    m_notesText = document.notes.value_or(QString());
    m_termsText = document.terms.value_or(QString());
    for (const DocumentLine &line : bundle.lines) {
        EditorLineTexts texts = editorTextsOf(line.productId, line.accountId, line.taxCodeId, line.description, line.quantity,
                                              line.unitPriceMinor, line.discountPercent, m_money);
        texts.warehouseId = line.warehouseId;
        makeLine(texts);
    }
    if (m_lines.empty()) {
        const std::optional<EditorLineTexts> first = co_await newLineTexts();
        makeLine(*first);
    }
}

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
                                                      line.quantity, line.unitPriceMinor, line.discountPercent, m_money));
        row->setScanLine(int(position));
        QStringList messages;
        for (const ScanCheck &check : scan.checks)
            if (check.lineIndex() == int(position))
                messages << check.message;
        row->setChecks(messages);
    }
}

QCoro::Task<std::optional<EditorLineTexts>> DocumentEditorScreen::newLineTexts()
{
    std::shared_ptr<Books> books = m_ref.read(booksProvider);
    const SystemAccountRole role = isPurchase(m_args.kind) ? SystemAccountRole::defaultPurchases : SystemAccountRole::defaultSales;
    const QString accountId = co_await tk::guarded(this, books->settings().accountIdFor(role));
    const std::vector<Account> chart = co_await tk::guarded(this, books->reports().accounts());
    EditorLineTexts texts{.accountId = accountId, .quantity = QStringLiteral("1")};
    for (const Account &account : chart)
        if (account.id == accountId)
            texts.taxCodeId = account.defaultTaxCodeId;
    co_return texts;
}

QCoro::Task<> DocumentEditorScreen::appendNewLine()
{
    const std::optional<EditorLineTexts> texts = co_await newLineTexts();
    makeLine(*texts);
    render();
}

void DocumentEditorScreen::showLoadFailure(const QString &message)
{
    QWidget *failure = acLoadFailure({.message = message,
                                      .retry =
                                          [this] {
                                              auto *spinner = new AcAsync;
                                              spinner->render(tk::AsyncValue<bool>::loading(), [](bool) { return nullptr; });
                                              m_column->replaceWidget(m_state, spinner);
                                              m_state->deleteLater();
                                              m_state = spinner;
                                              for (DocumentLineRow *row : std::exchange(m_lines, {}))
                                                  delete row;
                                              tk::launch(this, load(), [this](std::exception_ptr error) {
                                                  showLoadFailure(acErrorMessage(error));
                                              });
                                          },
                                      .bannerName = QStringLiteral("editorLoadFailure"),
                                      .retryName = QStringLiteral("editorRetry")});
    m_column->replaceWidget(m_state, failure);
    delete m_state;
    m_state = failure;
}

void DocumentEditorScreen::showForm()
{
    auto *form = new QWidget;
    auto *column = new QVBoxLayout(form);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(16);
    if (m_args.scan) {
        m_scanReview = new ScanReviewPanel(*m_args.scan, addScannedSupplierAction());
        column->addWidget(m_scanReview);
        showAddSupplier();
    }
    column->addWidget(generalPanel());
    m_taxNumberBanner = new AcBanner(QString(), AcTone::warning);
    m_taxNumberBanner->setObjectName(QStringLiteral("taxNumberBanner"));
    column->addWidget(m_taxNumberBanner);
    const AcLineItems items = acLineItems(documentGridColumns(), documentGridMinWidth(false), [this] { addLine(); });
    m_linesPanel = items.panel;
    m_wide = items.wide;
    m_rowsColumn = items.rows;
    m_taxHeading = items.headings[std::size_t(DocumentGridSlot::tax)];
    m_warehouseHeading = items.headings[std::size_t(DocumentGridSlot::warehouse)]->parentWidget();
    m_warehouseHeading->hide();
    column->addWidget(m_linesPanel);
    column->addWidget(notesRow());
    column->addStretch(1);
    for (DocumentLineRow *row : m_lines)
        m_rowsColumn->insertWidget(m_rowsColumn->count() - 1, row);
    auto *scroll = new FitScroll(form);
    scroll->setObjectName(QStringLiteral("editorScroll"));
    QWidget *shown = scroll;
    if (m_args.scan && !m_args.scan->pages.empty()) {
        shown = new QWidget;
        auto *row = new QHBoxLayout(shown);
        row->setContentsMargins(0, 0, 0, 0);
        row->setSpacing(16);
        row->addWidget(scroll, 1);
        m_scanPages = new ScannedDocumentPanel(m_args.scan->pages);
        m_scanPages->setFixedWidth(kScannedPagesBesideSide);
        row->addWidget(m_scanPages);
    }
    m_column->replaceWidget(m_state, shown);
    delete m_state;
    m_state = shown;
    arrangeScannedPages();
    refreshChoices();
}

void DocumentEditorScreen::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    arrangeScannedPages();
}

void DocumentEditorScreen::arrangeScannedPages()
{
    const bool beside = window()->width() >= kScannedPagesBesideWidth;
    if (m_scanPages)
        m_scanPages->setVisible(beside);
    if (m_viewInvoice)
        m_viewInvoice->setVisible(!beside || !m_scanPages);
}

QWidget *DocumentEditorScreen::generalPanel()
{
    const DocumentKind kind = m_args.kind;
    std::vector<QWidget *> fields;
    if (paysDirectly(kind)) {
        m_paymentAccount = new AcPickerField<Account>({
            .label = kind == DocumentKind::expense ? QStringLiteral("Paid from") : QStringLiteral("Received into"),
            .labelOf = &accountLabel,
            .onChanged =
                [this](const std::optional<Account> &account) {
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
    m_contact = new AcPickerField<Contact>({
        .label = paysDirectly(kind) ? contactName + QStringLiteral(" (optional)") : contactName,
        .labelOf = [](const Contact &contact) { return contact.name; },
        .subtitleOf =
            [](const Contact &contact) {
                QStringList parts;
                for (const std::optional<QString> &part : {contact.email, contact.taxNumber})
                    if (part && !part->isEmpty())
                        parts << *part;
                return parts.join(QStringLiteral(" · "));
            },
        .onChanged = [this](const std::optional<Contact> &contact) { chooseContact(contact); },
        .hint = QStringLiteral("Select ") + contactName.toLower(),
        .clearable = true,
    });
    m_contact->setObjectName(QStringLiteral("editorContact"));
    fields.push_back(m_contact);
    m_issueDateField = new AcDateField({.label = issueDateLabel(kind), .value = m_issueDate, .onChanged = [this](std::optional<QDate> day) {
                                            // A cleared field keeps the date it had.
                                            chooseIssueDate(day.value_or(m_issueDate));
                                        }});
    fields.push_back(m_issueDateField);
    if (hasDueDate(kind)) {
        m_dueDateField = new AcDateField({.label = QStringLiteral("Due date"), .value = m_dueDate, .onChanged = [this](std::optional<QDate> day) {
                                              if (day)
                                                  chooseDueDate(*day);
                                              else
                                                  m_dueDateField->setValue(m_dueDate);
                                          }});
        fields.push_back(m_dueDateField);
    }
    m_reference = new AcTextField({.label = referenceLabel(kind), .text = m_referenceText, .onChanged = [this](const QString &text) {
                                       m_referenceText = text;
                                   }});
    m_reference->setObjectName(QStringLiteral("editorReference"));
    fields.push_back(m_reference);
    m_project = new AcPickerField<Project>({
        .label = QStringLiteral("Project"),
        .labelOf = [](const Project &project) { return project.code + QStringLiteral(" · ") + project.name; },
        .onChanged =
            [this](const std::optional<Project> &project) {
                m_projectId = project ? std::optional(project->id) : std::nullopt;
                m_project->setValue(project);
            },
        .hint = QStringLiteral("None"),
        .clearable = true,
    });
    fields.push_back(m_project);
    m_inclusive = new AcDropdown<bool>({.label = QStringLiteral("Amounts are"), .value = m_taxInclusive, .onChanged = [this](const bool &inclusive) {
                                            m_taxInclusive = inclusive;
                                            m_inclusive->setValue(inclusive);
                                            render();
                                        }});
    fields.push_back(m_inclusive);
    m_currency = new AcTextField({.label = QStringLiteral("Currency"), .text = m_money.code(), .enabled = false});
    fields.push_back(m_currency);
    return new AcPanel({.title = QStringLiteral("General"), .child = new AcFormGrid(fields, 4, 14), .expand = true});
}

QWidget *DocumentEditorScreen::notesRow()
{
    const bool printed = sendsNotesOnPaper(m_args.kind);
    auto *notesBody = new QWidget;
    auto *notesColumn = new QVBoxLayout(notesBody);
    notesColumn->setContentsMargins(0, 0, 0, 0);
    notesColumn->setSpacing(14);
    m_notes = new AcTextField({.label = printed ? QStringLiteral("Notes (printed on the document)") : QStringLiteral("Internal notes"),
                               .text = m_notesText,
                               .maxLines = 3,
                               .onChanged = [this](const QString &text) { m_notesText = text; }});
    m_notes->setObjectName(QStringLiteral("editorNotes"));
    notesColumn->addWidget(m_notes);
    if (m_args.kind == DocumentKind::invoice) {
        m_terms = new AcTextField({.label = QStringLiteral("Payment terms"), .text = m_termsText, .maxLines = 3,
                                   .onChanged = [this](const QString &text) { m_termsText = text; }});
        m_terms->setObjectName(QStringLiteral("editorTerms"));
        notesColumn->addWidget(m_terms);
    }
    auto *notes = new AcPanel({.title = printed ? QStringLiteral("Notes & terms") : QStringLiteral("Notes"), .child = notesBody, .expand = true});
    m_totals = new DocumentTotalsPanel;
    m_totalsBox = new AcPanel({.title = QStringLiteral("Totals"), .child = m_totals, .expand = true});
    auto *side = new QWidget;
    auto *sideColumn = new QVBoxLayout(side);
    sideColumn->setContentsMargins(0, 0, 0, 0);
    sideColumn->addWidget(m_totalsBox);
    sideColumn->addStretch(1);
    return new AcSplit(notes, side);
}

DocumentLineRow *DocumentEditorScreen::makeLine(const EditorLineTexts &texts)
{
    auto *row = new DocumentLineRow(lineChoices(),
                                    {.changed = [this] { render(); },
                                     .productPicked = [this](DocumentLineRow *line, const std::optional<Product> &product) {
                                         pickProduct(line, product);
                                     },
                                     .quantityEdited = [this](DocumentLineRow *line) { tk::launch(line, quote(line)); },
                                     .remove = [this](DocumentLineRow *line) { removeLine(line); }});
    row->setTexts(texts);
    if (m_rowsColumn)
        m_rowsColumn->insertWidget(m_rowsColumn->count() - 1, row);
    m_lines.push_back(row);
    return row;
}

void DocumentEditorScreen::addLine()
{
    if (m_loading)
        return;
    tk::launch(this, appendNewLine(), [this](std::exception_ptr error) { showAcToast(this, acErrorMessage(error), true); });
}

void DocumentEditorScreen::removeLine(DocumentLineRow *row)
{
    if (acRemoveGridRow(m_lines, row, m_rowsColumn))
        render();
}

bool DocumentEditorScreen::hasLine(const DocumentLineRow *row) const
{
    return std::find(m_lines.begin(), m_lines.end(), row) != m_lines.end();
}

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

std::function<void()> DocumentEditorScreen::addScannedSupplierAction()
{
    if (!m_args.scan || m_args.scan->supplier.name.value_or(QString()).trimmed().isEmpty())
        return {};
    return [this] { tk::launch(this, addScannedSupplier()); };
}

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
    if (auto *add = m_scanReview->findChild<QWidget *>(QStringLiteral("scanAddSupplier")))
        add->setVisible(!m_contactId);
}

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
    m_dueDateSet = true;
    if (m_dueDateField)
        m_dueDateField->setValue(day);
}

void DocumentEditorScreen::recomputeDue()
{
    if (m_dueDateSet || !hasDueDate(m_args.kind))
        return;
    std::optional<qint64> contactTerms;
    if (m_contactId)
        if (const std::optional<Contact> contact = editorFind(m_lookups.contactMap(), m_contactId))
            contactTerms = contact->paymentTermsDays;
    const BookSettings *books = settings();
    m_dueDate = dueDateFor(m_issueDate, contactTerms, books ? std::optional(books->defaultPaymentTermsDays) : std::nullopt);
    m_dueFromRule = true;
    if (m_dueDateField)
        m_dueDateField->setValue(m_dueDate);
}

void DocumentEditorScreen::pickProduct(DocumentLineRow *row, const std::optional<Product> &product)
{
    if (!hasLine(row))
        return;
    if (!product) {
        row->setProductId(std::nullopt);
        row->stopQuoting();
        render();
        return;
    }
    const auto [accountId, taxCodeId] = productLineAccounts(m_args.kind, *product, m_lookups.accounts());
    row->setProductId(product->id);
    row->setDescription(productLineDescription(*product));
    if (accountId)
        row->setAccountId(accountId);
    if (taxCodeId)
        row->setTaxCodeId(taxCodeId);
    render();
    tk::launch(row, quote(row));
}

QCoro::Task<> DocumentEditorScreen::quote(DocumentLineRow *row)
{
    if (!row->productId())
        co_return;
    const QString productId = *row->productId();
    const double quantity = readLineNumber(row->texts().quantity).value_or(1);
    const int ticket = row->nextQuoteTicket();
    std::shared_ptr<Books> books = m_ref.read(booksProvider);
    std::optional<PriceQuote> answer;
    try {
        // Guarded by the row: a line removed meanwhile takes no answer.
        answer = co_await tk::guarded(row, books->pricing().quote(productId, m_contactId, quantity, isPurchase(m_args.kind)));
    } catch (const AccountingException &) {
        // No price: the line keeps the one it has.
        co_return;
    }
    // An answer for a product the line no longer has, or overtaken by a newer question, is dropped.
    if (!hasLine(row) || row->productId() != productId || !row->isLatestQuote(ticket))
        co_return;
    row->applyQuote(m_money.editable(answer->unitPriceMinor),
                    answer->source == PriceSource::standard ? std::nullopt : std::optional(answer->explanation));
    render();
}

QCoro::Task<> DocumentEditorScreen::requoteAll()
{
    // One after another, never two at once.
    const std::vector<QPointer<DocumentLineRow>> rows(m_lines.begin(), m_lines.end());
    for (const QPointer<DocumentLineRow> &row : rows)
        if (row && row->productId() && row->priceQuoted())
            co_await tk::guarded(this, quote(row));
}

const BookSettings *DocumentEditorScreen::settings() const
{
    const auto &value = m_ref.read(settingsProvider);
    return value.value() ? &*value.value() : nullptr;
}

QString DocumentEditorScreen::taxName() const
{
    const BookSettings *books = settings();
    return books ? regimeById(books->regimeId).taxName : QStringLiteral("Tax");
}

std::vector<Contact> DocumentEditorScreen::offeredContacts() const
{
    const ContactKind other = isPurchase(m_args.kind) ? ContactKind::customer : ContactKind::supplier;
    std::vector<Contact> offered;
    for (const Contact &contact : m_lookups.contacts())
        if (contact.isActive && contact.kind != other)
            offered.push_back(contact);
    return offered;
}

DocumentLineChoices DocumentEditorScreen::lineChoices() const
{
    DocumentLineChoices choices{.purchase = isPurchase(m_args.kind), .money = m_money};
    for (const Product &product : m_lookups.products())
        if (product.isActive)
            choices.products.push_back(product);
    choices.productMap = m_lookups.productMap();
    for (const Account &account : m_lookups.accounts())
        if (account.isActive)
            choices.accounts.push_back(account);
    choices.accountMap = m_lookups.accountMap();
    choices.taxCodes = m_lookups.taxCodes();
    for (const Warehouse &warehouse : m_lookups.warehouses())
        if (warehouse.isActive)
            choices.warehouses.push_back(warehouse);
    return choices;
}

void DocumentEditorScreen::refreshChoices()
{
    if (m_loading)
        return;
    const DocumentLineChoices choices = lineChoices();
    for (DocumentLineRow *row : m_lines)
        row->setChoices(choices);
    if (m_paymentAccount) {
        const std::vector<Account> cash = m_lookups.cashAccounts();
        m_paymentAccount->setItems(cash);
        m_paymentAccount->setValue(editorFind(m_lookups.accountMap(), m_paymentAccountId));
    }
    m_contact->setItems(offeredContacts());
    m_contact->setValue(editorFind(m_lookups.contactMap(), m_contactId));
    std::vector<Project> projects;
    for (const Project &project : m_lookups.projects())
        if (project.status == ProjectStatus::active)
            projects.push_back(project);
    m_project->setItems(projects);
    m_project->setValue(editorFind(m_lookups.projectMap(), m_projectId));
    m_currency->setText(m_money.code());
    // The rule ran before the contacts or the settings came: it runs again on what they say.
    if (m_dueFromRule)
        recomputeDue();
    render();
}

DocumentInput DocumentEditorScreen::input() const
{
    std::vector<EditorLineTexts> texts;
    texts.reserve(m_lines.size());
    for (const DocumentLineRow *row : m_lines)
        texts.push_back(row->texts());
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
            .lines = documentLineInputs(texts, m_money)};
}

void DocumentEditorScreen::render()
{
    if (m_loading || !m_linesPanel)
        return;
    const QString tax = taxName();
    const DocumentInput current = input();
    const BookSettings *books = settings();
    std::optional<ComputedDocument> computed;
    const QHash<QString, TaxCode> taxCodes = m_lookups.taxCodeMap();
    if (books)
        computed = computeDocument(m_args.kind, current.lines, regimeById(books->regimeId), taxCodes, m_taxInclusive);

    const bool stockLine = std::any_of(m_lines.begin(), m_lines.end(), [](const DocumentLineRow *row) { return row->isStockLine(); });
    const auto activeWarehouses = std::count_if(m_lookups.warehouses().begin(), m_lookups.warehouses().end(),
                                                [](const Warehouse &warehouse) { return warehouse.isActive; });
    const bool warehouseColumn = activeWarehouses >= 2 && stockLine;
    m_warehouseHeading->setVisible(warehouseColumn);
    m_taxHeading->setText(tax.toUpper());

    std::size_t entry = 0;
    const bool removable = m_lines.size() > 1;
    for (std::size_t index = 0; index < m_lines.size(); ++index) {
        DocumentLineRow *row = m_lines[index];
        row->setNumber(int(index) + 1);
        row->setRemovable(removable);
        row->setWarehouseShown(warehouseColumn);
        qint64 amount = 0;
        if (computed && !isBlankLine(row->texts(), m_money) && entry < computed->lines.size())
            amount = shownLineAmount(computed->lines[entry++], m_taxInclusive);
        row->setAmount(m_money.plain(amount));
    }
    const int count = int(m_lines.size());
    m_linesPanel->setSubtitle(QString::number(count) + (count == 1 ? QStringLiteral(" line") : QStringLiteral(" lines")) +
                              QStringLiteral(" · amounts ") + (m_taxInclusive ? QStringLiteral("inclusive") : QStringLiteral("exclusive")) +
                              QStringLiteral(" of ") + tax);
    m_inclusive->setItems({{false, QStringLiteral("Exclusive of ") + tax}, {true, QStringLiteral("Inclusive of ") + tax}}, m_taxInclusive);
    m_wide->setMinWidth(documentGridMinWidth(warehouseColumn));

    m_totalsBox->setVisible(computed.has_value());
    if (computed)
        m_totals->setFigures({.computed = *computed,
                              .lines = current.lines,
                              .taxCodes = taxCodes,
                              .money = m_money,
                              .taxName = tax,
                              .scannedTotal = m_args.scan ? m_args.scan->totalMinor : std::nullopt});
    updateTaxNumberBanner();
    m_saveDraft->setOnPressed(m_saving ? std::function<void()>() : std::function<void()>([this] { save(false); }));
    m_post->setOnPressed(m_saving ? std::function<void()>() : std::function<void()>([this] { save(true); }));
    m_post->setBusy(m_saving);
}

void DocumentEditorScreen::updateTaxNumberBanner()
{
    const BookSettings *books = settings();
    const std::optional<Contact> contact = editorFind(m_lookups.contactMap(), m_contactId);
    const bool sales = m_args.kind == DocumentKind::invoice || m_args.kind == DocumentKind::creditNote || m_args.kind == DocumentKind::receipt;
    const bool shown = books && contact && sales && contact->taxNumber.value_or(QString()).trimmed().isEmpty() &&
                       books->regimeId != QStringLiteral("generic");
    m_taxNumberBanner->setVisible(shown);
    if (!shown)
        return;
    const TaxRegime &regime = regimeById(books->regimeId);
    m_taxNumberBanner->setMessage(contact->name + QStringLiteral(" has no ") + regime.taxNumberLabel + QStringLiteral(" on file. If they are ") +
                                  regime.taxName +
                                  QStringLiteral(" registered, add it to the contact so it appears on the tax invoice."));
}

bool DocumentEditorScreen::isDirty() const
{
    return !m_loading && m_opened && input() != *m_opened;
}

bool DocumentEditorScreen::startSaving()
{
    if (m_saving || m_loading)
        return false;
    for (const DocumentLineRow *row : m_lines)
        if (!row->texts().accountId) {
            showAcToast(this, kEveryLineNeedsAnAccount, true);
            return false;
        }
    m_saving = true;
    render();
    return true;
}

void DocumentEditorScreen::save(bool post)
{
    if (startSaving())
        tk::launch(this, send(input(), post));
}

QCoro::Task<std::optional<QString>> DocumentEditorScreen::store(DocumentInput input, bool post)
{
    auto savedId = std::make_shared<QString>();
    const QString success = post ? QString(label(m_args.kind)) + QStringLiteral(" posted") : QStringLiteral("Draft saved");
    QCoro::Task<bool> guarded = runGuarded(this, saveEditorDocument(m_ref.read(booksProvider), std::move(input), post, savedId), success);
    const bool saved = co_await tk::guarded(this, std::move(guarded));
    m_saving = false;
    render();
    if (!saved || savedId->isEmpty())
        co_return std::nullopt;
    co_return *savedId;
}

QCoro::Task<> DocumentEditorScreen::send(DocumentInput input, bool post)
{
    auto storing = store(std::move(input), post);
    const std::optional<QString> savedId = co_await tk::guarded(this, std::move(storing));
    if (!savedId)
        co_return;
    // The view takes the editor's place: going back from it does not return here.
    if (tk::Navigator *stack = tk::Navigator::of(this))
        (void)stack->pushReplacement(acPageRoute(new DocumentViewScreen(m_ref, *savedId)));
}

QCoro::Task<bool> DocumentEditorScreen::saveOnLeaving()
{
    if (!startSaving())
        co_return false;
    auto storing = store(input(), false);
    const std::optional<QString> savedId = co_await tk::guarded(this, std::move(storing));
    co_return savedId.has_value();
}

void openNewDocument(const QWidget *context, DocumentEditorArgs args)
{
    const std::optional<tk::Ref> ref = acScopeOf(context);
    if (ref)
        (void)pushAcPage(context, new DocumentEditorScreen(*ref, std::move(args)));
}

void DocumentEditorScreen::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.fillRect(rect(), AcColors::groupedCanvas());
}

} // namespace oz::accounting
