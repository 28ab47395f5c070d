/*
 * Runs the quote form: it loads a draft, holds the header values, and turns them with the rows
 * into a QuoteInput. loadDraft fills the members and makes the rows, and generalFields then builds
 * fields that start from those members. The choose methods write a pick to its member first and
 * then to the field. renderKind works the amounts out from the same input() that describes the
 * quote to be saved, so preview and sent lines follow the same rules about blank rows and
 * headings.
 */
#include "accounting/src/ui/screens/quotes/quote_editor_screen.h"

#include "accounting/src/data/dates.h"
#include "accounting/src/domain/document_math.h"
#include "accounting/src/domain/tax_regimes.h"
#include "accounting/src/ui/kit/ac_date_field.h"
#include "accounting/src/ui/kit/ac_picker_field.h"
#include "accounting/src/ui/kit/ac_routes.h"
#include "accounting/src/ui/kit/ac_scope.h"
#include "accounting/src/ui/kit/ac_text_field.h"
#include "accounting/src/ui/screens/quotes/quote_view_screen.h"
#include "accounting/src/ui/screens/trade/trade_fields.h"

#include <toolkit/async/completer.h>
#include <toolkit/async/guarded.h>


namespace oz::accounting {
namespace {

TradeKind quoteKind(bool stored)
{
    // The grid's columns and the index of the tax column both come from QuoteLineRow::look(), so a
    // change of column order there carries over to this page.
    return {.name = QStringLiteral("quoteEditor"),
            .title = QStringLiteral("New quote"),
            .subtitle = QStringLiteral("A quote has no effect on the ledger until it is invoiced"),
            .crumb = QStringLiteral("Quotes"),
            .columns = QuoteLineRow::look().gridColumns(),
            .taxColumn = QuoteLineRow::look().indexOf(TradeLinePart::tax),
            .linesNote = QStringLiteral(" · prices exclusive of %1 · a line with no item or price is kept as a heading"),
            .notes = {.title = QStringLiteral("Notes & terms"), .label = QStringLiteral("Notes (printed on the quote)"), .termsLabel = QStringLiteral("Terms")},
            .actions = {{.label = stored ? QStringLiteral("Save changes") : QStringLiteral("Create quote"),
                         .name = QStringLiteral("Save"),
                         .success = stored ? QStringLiteral("Changes saved") : QStringLiteral("Quote created")}},
            .savedPage = &tradePage<QuoteViewScreen>};
}

} // namespace

// The expiry is worked out from m_quoteDate, which depends on the header declaring m_quoteDate
// before m_expiryDate, since members initialise in declaration order. The base is built before
// m_quoteId, so quoteKind tests the id before it is moved from.
QuoteEditorScreen::QuoteEditorScreen(tk::Ref ref, std::optional<QString> quoteId, QWidget *parent)
    : TradeEditorOf(std::move(ref), quoteKind(quoteId.has_value()), {.save = &saveQuote}, parent), m_quoteId(std::move(quoteId)), m_quoteDate(today()),
      m_expiryDate(quoteValidUntil(m_quoteDate))
{
    setObjectName(QStringLiteral("quoteEditorScreen"));
    start();
}

QuoteEditorScreen::~QuoteEditorScreen()
{
    // Releases the rows while this object's own members and overrides still exist; once the base
    // destructor runs, both are gone.
    releaseLines();
}

QCoro::Task<> QuoteEditorScreen::loadDraft()
{
    const QuoteEditorStart start = co_await tk::guarded(this, loadQuoteEditor(ref(), m_quoteId));
    // The defaults are taken before any row is made, because the first row of a new quote starts
    // with m_defaultTaxCodeId.
    takeDefaults(start.defaults);
    if (start.bundle)
        fillFrom(*start.bundle);
    else
        makeLine(newQuoteRow(m_defaultTaxCodeId));
}

void QuoteEditorScreen::fillFrom(const QuoteBundle &bundle)
{
    const Quote &quote = bundle.quote;
    kind().title = QStringLiteral("Edit quote ") + quote.number;
    m_contactId = quote.contactId;
    m_projectId = quote.projectId;
    m_quoteDate = quote.date.date();
    // A stored quote without an expiry has to clear the member, as the constructor has already set
    // it to 30 days after today.
    m_expiryDate = quote.expiryDate ? std::optional(quote.expiryDate->date()) : std::nullopt;
    m_referenceText = quote.reference.value_or(QString());
    m_notesText = quote.notes.value_or(QString());
    m_termsText = quote.terms.value_or(QString());
    for (const QuoteLine &line : bundle.lines)
        makeLine(quoteRowOf(line, money()));
}

std::vector<QWidget *> QuoteEditorScreen::generalFields()
{
    m_contact = tradeContactField({.label = QStringLiteral("Customer"),
                                   .hint = QStringLiteral("Select customer"),
                                   .name = QStringLiteral("quoteEditorCustomer"),
                                   .onChanged = [this](const std::optional<Contact> &contact) { chooseContact(contact); }});
    m_quoteDateField = new AcDateField({.label = QStringLiteral("Quote date"),
                                        .value = m_quoteDate,
                                        .onChanged = [this](std::optional<QDate> day) { chooseQuoteDate(day); },
                                        .hint = QStringLiteral("Select date")});
    m_validUntilField = new AcDateField({.label = QStringLiteral("Valid until"),
                                         .value = m_expiryDate,
                                         .onChanged = [this](std::optional<QDate> day) { chooseExpiryDate(day); },
                                         .clearable = true,
                                         .hint = QStringLiteral("No expiry")});
    return {m_contact, m_quoteDateField, m_validUntilField, makeProjectField(), makeReferenceField(QStringLiteral("Customer reference"))};
}

void QuoteEditorScreen::chooseContact(const std::optional<Contact> &contact)
{
    // The customer's prices are asked for when a product or a quantity changes, not now.
    m_contactId = contact ? std::optional(contact->id) : std::nullopt;
    // The field is null until the form is built, so a choice made before that changes the stored
    // id alone.
    if (m_contact)
        m_contact->setValue(contact);
}

void QuoteEditorScreen::chooseQuoteDate(std::optional<QDate> day)
{
    // A pick that comes back empty keeps the date.
    if (day)
        m_quoteDate = *day;
    // Writing the member back restores the previous date in the field after an empty pick. The
    // expiry stays as it was; a new quote date doesn't recalculate it.
    if (m_quoteDateField)
        m_quoteDateField->setValue(m_quoteDate);
}

void QuoteEditorScreen::chooseExpiryDate(std::optional<QDate> day)
{
    // Unlike the quote date, an empty value is stored here and means that the quote has no expiry.
    m_expiryDate = day;
    if (m_validUntilField)
        m_validUntilField->setValue(day);
}

QuoteInput QuoteEditorScreen::input() const
{
    return {.id = m_quoteId,
            .contactId = m_contactId.value_or(QString()),
            .date = m_quoteDate,
            .expiryDate = m_expiryDate,
            .projectId = m_projectId,
            .reference = m_referenceText,
            .notes = m_notesText,
            .terms = m_termsText,
            .lines = quoteLineInputs(lineTexts(), money())};
}

void QuoteEditorScreen::renderKind()
{
    // Without settings there is no regime to calculate with: `computed` stays empty, priced rows
    // show a zero amount, and showTotals receives the empty result.
    const BookSettings *books = settings();
    const std::vector<DocumentLineInput> preview = quotePreviewLines(input().lines);
    std::optional<ComputedDocument> computed;
    if (books)
        computed = computeDocument(DocumentKind::invoice, preview, regimeById(books->regimeId), lookups().taxCodeMap(), false);

    // Position among the rows that aren't blank. The computed lines leave blank rows out, so the
    // grid's own index would shift: with rows A, blank, C, the amount of C is in entry 1, not 2.
    std::size_t kept = 0;
    for (QuoteLineRow *row : lines()) {
        const QuoteRowValues &values = row->values();
        QString amount;
        if (!isBlankQuoteRow(values)) {
            // The count moves on before the priced test because a heading has an entry in the
            // computed lines too, although its amount stays empty here.
            const std::size_t entry = kept++;
            if (isPricedQuoteRow(values))
                amount = money().plain(computed && entry < computed->lines.size() ? computed->lines[entry].net : 0);
        }
        row->setAmount(amount);
    }
    showTotals(computed);
}

tk::Future<std::any> openNewQuote(const QWidget *context)
{
    // Without a scope there is no Ref to build the page with, so the caller gets a finished future
    // holding an empty std::any and no page is pushed.
    const std::optional<tk::Ref> ref = acScopeOf(context);
    if (!ref)
        return tk::readyFuture(std::any());
    return pushAcPage(context, new QuoteEditorScreen(*ref));
}

} // namespace oz::accounting
