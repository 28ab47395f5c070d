/*
 * Builds the page of one document in two layers. bodyFor creates the frame of banner, paper and
 * facts once, then on each call renews the header, the banner's content and the facts inside it
 * and hands the paper a new page. The header's buttons depend on whether the document is a draft,
 * and their handlers keep copies of the document or the bundle because they run long after the
 * call that built them. Journal entries and contact balances are watched as well, since the facts
 * read both.
 */
#include "accounting/src/ui/screens/documents/document_view_screen.h"
#include "accounting/src/ui/screens/documents/documents_rules.h"

#include "accounting/src/data/dates.h"
#include "accounting/src/domain/day_text.h"
#include "accounting/src/domain/document_facts.h"
#include "accounting/src/providers/ledger_providers.h"
#include "accounting/src/providers/lookups.h"
#include "accounting/src/providers/settings_providers.h"
#include "accounting/src/providers/trade_providers.h"
#include "accounting/src/ui/kit/ac_async.h"
#include "accounting/src/ui/kit/ac_badge.h"
#include "accounting/src/ui/kit/ac_button.h"
#include "accounting/src/ui/kit/ac_links.h"
#include "accounting/src/ui/kit/ac_menu_button.h"
#include "accounting/src/ui/kit/ac_page_header.h"
#include "accounting/src/ui/pdf/document_paper.h"
#include "accounting/src/ui/screens/documents/apply_credit_dialog.h"
#include "accounting/src/ui/screens/documents/document_actions.h"
#include "accounting/src/ui/screens/documents/document_fact_boxes.h"
#include "accounting/src/ui/screens/documents/on_account_banner.h"
#include "accounting/src/ui/screens/documents/pending_screens.h"
#include "accounting/src/ui/screens/documents/record_payment_dialog.h"
#include "accounting/src/ui/screens/documents/settlement_actions.h"
#include "accounting/src/ui/screens/trade/trade_step.h"

#include <toolkit/async/guarded.h>
#include <toolkit/async/launch.h>

#include <QBoxLayout>
#include <QPointer>
#include <QVBoxLayout>

namespace oz::accounting {
namespace {

// Null while there is no value yet. The pointer reaches into the value passed in, so it is good
// only as long as that value stays in place.
template <typename T>
const T *loadedValueOf(const tk::AsyncValue<T> &value)
{
    return value.value() ? &*value.value() : nullptr;
}

// The number decides, not the status: without one the title is "Draft " and the kind in lower
// case, so a kind labelled "Invoice" reads "Draft invoice".
QString viewTitleOf(const TradeDocument &document)
{
    if (document.number)
        return QString(label(document.kind)) + QLatin1Char(' ') + *document.number;
    return QStringLiteral("Draft ") + QString(label(document.kind)).toLower();
}

} // namespace

// The parameter has been moved into the base by the time the body runs and it hides the method of
// the same name, hence this->ref(). The watches only schedule a render, so the first one is asked
// for here. It belongs in this constructor, because a virtual call made while the base is being
// constructed would not reach this class's bodyFor.
DocumentViewScreen::DocumentViewScreen(tk::Ref ref, QString documentId, QWidget *parent)
    : TradeViewOf(std::move(ref), std::move(documentId), documentProvider, parent)
{
    setObjectName(QStringLiteral("documentViewScreen"));
    this->ref().watch(journalEntriesProvider, this, [this](const auto &) { scheduleRender(); });
    this->ref().watch(contactBalancesProvider, this, [this](const auto &) { scheduleRender(); });
    render();
}

QWidget *DocumentViewScreen::bodyFor(const DocumentBundle &bundle)
{
    const BookSettings *settings = this->settings();
    // The frame is built on the first call only. Later calls return the same m_body, and the
    // members set here are how they find the parts to refill.
    if (!m_body) {
        m_banner = new QWidget;
        auto *bannerColumn = new QVBoxLayout(m_banner);
        bannerColumn->setContentsMargins(0, 0, 0, 0);
        m_paper = new DocumentPaper;
        auto *paperHolder = new QWidget;
        auto *paperRow = new QHBoxLayout(paperHolder);
        paperRow->setContentsMargins(0, 0, 0, 0);
        paperRow->addWidget(m_paper, 1, Qt::AlignTop);
        m_paper->setMaximumWidth(DocumentPaper::kMaxWidth);
        m_factsBox = new QWidget;
        auto *factsColumn = new QVBoxLayout(m_factsBox);
        factsColumn->setContentsMargins(0, 0, 0, 0);
        m_body = pageBody({m_banner}, paperHolder, m_factsBox, DocumentFactBoxes::kWidth);
    }
    // The cast holds only while pageBody lays its widget out in a QVBoxLayout; a different layout
    // there needs a change here.
    auto *column = static_cast<QVBoxLayout *>(m_body->layout());
    auto *header = new AcPageHeader({.title = viewTitleOf(bundle.document),
                                     .subtitle = subtitleOf({bundle.contact ? bundle.contact->name : QString(),
                                                             QStringLiteral("Dated ") + formatDay(bundle.document.issueDate.date()),
                                                             bundle.document.dueDate ? QStringLiteral("due ") + formatDay(bundle.document.dueDate->date())
                                                                                     : QString()}),
                                     .actions = headerActions(bundle, settings),
                                     .badge = documentStatusBadge(bundle.document.status,
                                                                  bundle.document.dueDate
                                                                      ? std::optional(bundle.document.dueDate->date())
                                                                      : std::nullopt,
                                                                  today()),
                                     .crumbs = {pluralLabel(bundle.document.kind)}});
    if (AcPageHeader *shown = this->header()) {
        column->replaceWidget(shown, header);
        delete shown;
    } else {
        // On the first call there is no header to replace, so the new one goes in above everything
        // pageBody has placed.
        column->insertWidget(0, header);
    }
    // Recorded after the swap, because until then header() has to return the old header. The next
    // call finds this one through it.
    setHeader(header);

    auto *bannerColumn = static_cast<QVBoxLayout *>(m_banner->layout());
    // Empties the banner's column first; otherwise each render would add another banner below the
    // last.
    while (QLayoutItem *item = bannerColumn->takeAt(0)) {
        delete item->widget();
        delete item;
    }
    if (QWidget *banner = onAccountBanner(ref(), bundle.document))
        bannerColumn->addWidget(banner);
    // With no banner for this document the holder is hidden, so that an empty widget takes no room
    // above the paper.
    m_banner->setVisible(bannerColumn->count() > 0);

    // The paper needs the book's settings to be drawn. While they are null it is hidden, and the
    // header and facts are shown without it.
    m_paper->setVisible(settings != nullptr);
    if (settings) {
        DocumentPage page{.bundle = bundle, .settings = *settings, .taxCodes = lookups().taxCodeMap()};
        const QHash<QString, Project> projects = lookups().projectMap();
        // An id the map does not know leaves the project code as it was default-made, rather than
        // printing an empty project's. The payment account below follows the same rule.
        if (bundle.document.projectId && projects.contains(*bundle.document.projectId))
            page.projectCode = projects.value(*bundle.document.projectId).code;
        const QHash<QString, Account> accounts = lookups().accountMap();
        if (bundle.document.paymentAccountId && accounts.contains(*bundle.document.paymentAccountId))
            page.paymentAccountName = accounts.value(*bundle.document.paymentAccountId).name;
        m_paper->setPage(std::move(page));
    }
    // Null on the first call, where delete does nothing. A deleted widget leaves its layout by
    // itself, so the box holds one set of facts at a time.
    delete m_facts;
    m_facts = factsFor(bundle);
    m_factsBox->layout()->addWidget(m_facts);
    return m_body;
}

// Gathers what the bundle does not carry, the contact's balance and the journal entry's number,
// from the providers the constructor watches. A figure that cannot be found is left unset, and the
// render that follows a provider's change fills it in.
QWidget *DocumentViewScreen::factsFor(const DocumentBundle &bundle)
{
    DocumentFacts facts{.bundle = bundle, .money = money(), .today = today(), .taxNumberLabel = taxNumberLabel()};
    const QHash<QString, qint64> &balances = ref().read(contactBalancesProvider);
    if (bundle.document.contactId && balances.contains(*bundle.document.contactId))
        facts.contactBalance = balances.value(*bundle.document.contactId);
    // Skipped until the entries have loaded or when the document has no entry; the id is then
    // matched by a walk over the whole list.
    if (const auto *entries = loadedValueOf(ref().read(journalEntriesProvider)); entries && bundle.document.journalEntryId)
        for (const JournalEntry &entry : *entries)
            if (entry.id == *bundle.document.journalEntryId)
                facts.journalNumber = entry.number;
    QPointer<DocumentViewScreen> alive(this);
    // A copy, because the settlement callback below outlives the bundle reference.
    const TradeDocument document = bundle.document;
    DocumentFactActions actions{
        .openContact = linkTo(AcLink::contact, document.contactId),
        .openJournalEntry = linkTo(AcLink::journalEntry, document.journalEntryId),
        .settlementEntries = [alive, document](const AllocationView &allocation) {
            // The callback may be asked after the screen has gone; it then offers an empty menu
            // instead of touching the dead screen.
            return alive ? settlementMenu(alive, alive->ref(), document.kind, allocation) : std::vector<AcMenuItem>{};
        }};
    return new DocumentFactBoxes(std::move(facts), std::move(actions));
}

// Only the draft status gets the draft's buttons. Every other status, voided included, goes to
// postedActions, which narrows the choice further.
std::vector<QWidget *> DocumentViewScreen::headerActions(const DocumentBundle &bundle, const BookSettings *settings)
{
    return bundle.document.status == DocumentStatus::draft ? draftActions(bundle, settings)
                                                           : postedActions(bundle, settings);
}

std::vector<QWidget *> DocumentViewScreen::draftActions(const DocumentBundle &bundle, const BookSettings *settings)
{
    const TradeDocument document = bundle.document;
    // The key given to run is the one isRunning asks about, so the two must stay the same for a
    // button. isRunning is read while the button is built, so its state changes only when the
    // header is built again. Edit passes false because it just opens another page.
    return {tradeButton(QStringLiteral("deleteDraft"), QStringLiteral("Delete"), ButtonRole::destructive, AcIcon::trash,
                         [this, document] {
                             run(document_action::deleteDraft, deleteDraft(this, ref(), document), true);
                         },
                         isRunning(document_action::deleteDraft)),
            printMenu(bundle, settings),
            tradeButton(QStringLiteral("editDraft"), document_action::edit, ButtonRole::secondary, AcIcon::edit,
                         [this, bundle] { edit(bundle); }, false),
            tradeButton(QStringLiteral("postDraft"), document_action::post, ButtonRole::primary, AcIcon::check,
                         [this, document] {
                             run(document_action::post, postDocument(this, ref(), document));
                         },
                         isRunning(document_action::post))};
}

std::vector<QWidget *> DocumentViewScreen::postedActions(const DocumentBundle &bundle, const BookSettings *settings)
{
    const TradeDocument document = bundle.document;
    std::vector<AcMenuItem> more;
    // Offered for every document that is not a draft, so a voided one can still be duplicated.
    more.push_back({.label = document_action::duplicate, .onChosen = tradeStep(this, ref(), document, &duplicateDocument), .icon = AcIcon::copy});
    if (document.journalEntryId)
        more.push_back({.label = document_action::viewJournal, .onChosen = linkTo(AcLink::journalEntry, document.journalEntryId),
                        .icon = AcIcon::receipt});
    // A voided document cannot be voided again, so the entry is dropped for it.
    if (document.status != DocumentStatus::voided)
        more.push_back({.label = document_action::voidDocument, .onChosen = tradeStep(this, ref(), document, &voidDocument),
                        .icon = AcIcon::block, .destructive = true});
    auto *moreMenu = new AcMenuButton(QStringLiteral("More"), ButtonRole::secondary, std::move(more));
    moreMenu->setObjectName(QStringLiteral("moreMenu"));
    std::vector<QWidget *> actions{moreMenu, printMenu(bundle, settings)};
    // One test governs both buttons: a document that can take no payment shows only the More and
    // print menus.
    if (canTakePayment(document)) {
        actions.push_back(tradeButton(QStringLiteral("applyCredit"), document_action::applyCredit,
                                       ButtonRole::secondary, AcIcon::swap,
                                       [this, bundle] { showApplyCredit(this, bundle); }, false));
        actions.push_back(tradeButton(QStringLiteral("recordPayment"), paymentActionLabel(document.kind),
                                       ButtonRole::primary, AcIcon::wallet,
                                       [this, document] { showRecordPayment(this, document); }, false));
    }
    return actions;
}

QWidget *DocumentViewScreen::printMenu(const DocumentBundle &bundle, const BookSettings *settings)
{
    // Without settings no PDF can be made, so the menu gets an empty callback. The button itself
    // stays, which keeps the header's order steady while the settings load.
    if (!settings)
        return tradePrintMenu(QStringLiteral("printMenu"), {});
    // Holds its own copies of the bundle and the settings, since the choice comes later, when the
    // originals may have been replaced. The guarded pointer is checked before the job starts and
    // is also what the job is launched on.
    return tradePrintMenu(QStringLiteral("printMenu"), [alive = QPointer<DocumentViewScreen>(this), bundle, books = *settings](bool save) {
        if (alive)
            tk::launch(alive, documentPdf(alive, alive->ref(), bundle, books, save));
    });
}

// Hands over only the kind and the id, not the bundle on show, and the editor takes this page's
// place.
void DocumentViewScreen::edit(const DocumentBundle &bundle)
{
    replaceWith(documentEditorPage(ref(), bundle.document.kind, bundle.document.id));
}

} // namespace oz::accounting
