/*
 * Decides which actions a trade document offers and carries them out. documentActions() builds the
 * entries from the document's status and kind; pressing one launches a coroutine on the page.
 * Posting, voiding, duplicating, deleting and making the PDF share a shape: claim the action for
 * that document, ask first where it can't be undone, then run the intent through runGuarded(). The
 * claim lives in the coroutine's frame and so covers the question as well as the work. Printing,
 * saving and applying credit first load the full document bundle.
 */
#include "accounting/src/ui/screens/documents/document_actions.h"
#include "accounting/src/ui/screens/documents/documents_rules.h"

#include "accounting/src/domain/day_text.h"
#include "accounting/src/domain/document_facts.h"
#include "accounting/src/intents/document_intents.h"
#include "accounting/src/providers/directory_providers.h"
#include "accounting/src/providers/settings_providers.h"
#include "accounting/src/ui/kit/ac_confirm.h"
#include "accounting/src/ui/kit/ac_links.h"
#include "accounting/src/ui/kit/ac_routes.h"
#include "accounting/src/ui/kit/ac_scope.h"
#include "accounting/src/ui/kit/ac_toast.h"
#include "accounting/src/ui/kit/run_guarded.h"
#include "accounting/src/ui/pdf/deliver_pdf.h"
#include "accounting/src/ui/pdf/document_page.h"
#include "accounting/src/ui/pdf/document_pdf.h"
#include "accounting/src/ui/screens/documents/apply_credit_dialog.h"
#include "accounting/src/ui/screens/documents/document_view_screen.h"
#include "accounting/src/ui/screens/documents/pending_screens.h"
#include "accounting/src/ui/screens/documents/record_payment_dialog.h"
#include "accounting/src/ui/screens/trade/trade_step.h"

#include <toolkit/async/guarded.h>
#include <toolkit/async/launch.h>
#include <toolkit/state/provider.h>

#include <QPointer>
#include <QSet>
#include <QWidget>

#include <memory>
#include <stdexcept>

namespace oz::accounting {
namespace {

// The actions running now in the module's books, by action and document: a second press of one
// is ignored. Held by the module's container, so another sign-in or books start with none.
const tk::Provider<std::shared_ptr<QSet<QString>>> runningDocumentActionsProvider{
    [](tk::Ref) { return std::make_shared<QSet<QString>>(); }, {.name = "runningDocumentActionsProvider"}};

// Marks an action on a document as running for as long as the object lives. Held as a local of a
// coroutine, it lasts across the awaits and is given back however the coroutine ends, by return or
// by exception.
class DocumentActionClaim final
{
public:
    // The fields are set in the order they are declared, and m_taken needs the other two. The line
    // break keeps action and id apart in the key, so "print" and "7" make another key than "save"
    // and "7", and two documents never block each other.
    DocumentActionClaim(const tk::Ref &ref, const QString &action, const QString &documentId)
        : m_running(ref.read(runningDocumentActionsProvider))
        , m_key(action + QLatin1Char('\n') + documentId)
        , m_taken(!m_running->contains(m_key))
    {
        if (m_taken)
            m_running->insert(m_key);
    }
    ~DocumentActionClaim()
    {
        // A claim that was refused must not remove the key: it belongs to the coroutine that is
        // still running.
        if (m_taken)
            m_running->remove(m_key);
    }
    // A copy would remove the key when it goes, while the first claim is still at work.
    DocumentActionClaim(const DocumentActionClaim &) = delete;
    DocumentActionClaim &operator=(const DocumentActionClaim &) = delete;

    [[nodiscard]] bool taken() const { return m_taken; }

private:
    // Shared ownership keeps the set alive for the destructor, even when the provider has let go
    // of it meanwhile.
    std::shared_ptr<QSet<QString>> m_running;
    QString m_key;
    bool m_taken;
};

// Gives the provider's list, or an empty one while it has no value. The answer is a reference into
// the provider's state, so use it at once and don't keep it across an await.
template <typename T>
const std::vector<T> &documentActionList(const tk::Ref &ref, const tk::StreamProvider<std::vector<T>> &provider)
{
    // Static because it is returned by reference; there is one for each T.
    static const std::vector<T> empty;
    const auto &value = ref.read(provider);
    return value.value() ? *value.value() : empty;
}

// runGuarded() takes a task without a result, so the new id is left in a shared slot. The
// coroutine owns its share of the slot, which stays valid even if the caller's frame is gone.
QCoro::Task<> duplicateInto(tk::Ref ref, QString id, std::shared_ptr<QString> copy)
{
    *copy = co_await duplicateTradeDocument(std::move(ref), std::move(id));
}

// Fills a slot in the same way as duplicateInto(); it stays empty when the load throws.
QCoro::Task<> loadInto(tk::Ref ref, QString id, std::shared_ptr<std::optional<DocumentBundle>> bundle)
{
    *bundle = co_await loadDocumentBundle(std::move(ref), std::move(id));
}

// Adds to the bundle what the page needs from the lists: the tax codes by id, the project's code
// and the payment account's name. A list that isn't loaded, or an id that isn't found, leaves the
// field at its default.
DocumentPage documentPageOf(const tk::Ref &ref, DocumentBundle bundle, BookSettings settings)
{
    DocumentPage page{.bundle = std::move(bundle), .settings = std::move(settings)};
    for (const TaxCode &code : documentActionList(ref, taxCodesProvider))
        page.taxCodes.insert(code.id, code);
    // Refers to the bundle inside the page, since the parameter has been moved from.
    const TradeDocument &document = page.bundle.document;
    for (const Project &project : documentActionList(ref, projectsProvider))
        if (document.projectId && project.id == *document.projectId)
            page.projectCode = project.code;
    for (const Account &account : documentActionList(ref, accountsProvider))
        if (document.paymentAccountId && account.id == *document.paymentAccountId)
            page.paymentAccountName = account.name;
    return page;
}

QCoro::Task<> makeDocumentPdf(tk::Ref ref, DocumentBundle bundle, BookSettings settings, bool save,
                    std::shared_ptr<std::optional<QString>> path)
{
    // Taken before the bundle is moved on the next line. A document numbered INV-7 becomes
    // INV-7.pdf; one without a number becomes draft.pdf.
    const QString name = bundle.document.number.value_or(QStringLiteral("draft")) + QStringLiteral(".pdf");
    const QByteArray bytes = buildDocumentPdf(documentPageOf(ref, std::move(bundle), std::move(settings)));
    co_await deliverPdf(bytes, name, std::move(path), save);
}

// Loads the whole document, then hands it on with the settings, when both are there.
QCoro::Task<> withDocumentBundle(QWidget *context, tk::Ref ref, TradeDocument document,
                         std::function<void(const DocumentBundle &, const BookSettings &)> then)
{
    auto bundle = std::make_shared<std::optional<DocumentBundle>>();
    QCoro::Task<> load = loadInto(ref, document.id, bundle);
    QCoro::Task<bool> run = runGuarded(context, std::move(load));
    const bool loaded = co_await tk::guarded(context, std::move(run));
    // Read after the load, so the settings are the current ones and have had that time to arrive.
    // If they are still missing, `then` is not called.
    const auto &settings = ref.read(settingsProvider);
    if (loaded && *bundle && settings.value())
        then(**bundle, *settings.value());
}

void launchDocumentPdf(QWidget *context, tk::Ref ref, const TradeDocument &document, bool save)
{
    // The callback runs after a load, when the page may be gone, so it holds the widget weakly and
    // checks it.
    QPointer<QWidget> alive(context);
    // The PDF is made by a second launched coroutine. It takes the bundle and settings by value,
    // so it doesn't depend on the references passed to the callback.
    tk::launch(context, withDocumentBundle(context, ref, document, [alive, ref, save](const DocumentBundle &bundle,
                                                                              const BookSettings &settings) {
                   if (alive)
                       tk::launch(alive, documentPdf(alive, ref, bundle, settings, save));
               }));
}

// The dialog needs the bundle only. The settings are dropped, though withDocumentBundle() still
// waits for them to be present.
void launchApplyCredit(QWidget *context, tk::Ref ref, const TradeDocument &document)
{
    QPointer<QWidget> alive(context);
    tk::launch(context, withDocumentBundle(context, ref, document, [alive](const DocumentBundle &bundle, const BookSettings &) {
                   if (alive)
                       showApplyCredit(alive, bundle);
               }));
}

// The list's entries run these and drop the answer.
QCoro::Task<> postStep(QWidget *context, tk::Ref ref, TradeDocument document)
{
    (void)co_await postDocument(context, std::move(ref), std::move(document));
}

// The list's launcher takes a pointer to a function answering Task<>, and deleteDraft() answers
// Task<bool>, so it can't be passed directly.
QCoro::Task<> deleteStep(QWidget *context, tk::Ref ref, TradeDocument document)
{
    (void)co_await deleteDraft(context, std::move(ref), std::move(document));
}

} // namespace

tk::Future<std::any> openDocument(const QWidget *context, const QString &id)
{
    // A view outside the accounting module is a mistake in the calling code, not a state the user
    // can reach by input, so it throws instead of doing nothing.
    const std::optional<tk::Ref> ref = acScopeOf(context);
    if (!ref)
        throw std::logic_error("openDocument: the view is in no accounting module");
    return pushAcPage(context, new DocumentViewScreen(*ref, id));
}

// Needs an unsettled status and a kind other than expense or receipt. Credits pass: a partly paid
// credit gives true, and paymentActionLabel() then calls the step a refund.
bool canTakePayment(const TradeDocument &document)
{
    const bool open =
        document.status == DocumentStatus::awaitingPayment || document.status == DocumentStatus::partiallyPaid;
    return open && document.kind != DocumentKind::expense && document.kind != DocumentKind::receipt;
}

QString paymentActionLabel(DocumentKind kind)
{
    return isCredit(kind) ? QStringLiteral("Record refund") : QStringLiteral("Record payment");
}

// Drafts get a fixed list; other documents get one built up by status and kind. The entries keep
// their own copies of the document and the ref because they run long after this call, so they act
// on the document as it was when the list was made.
std::vector<AcRowAction> documentActions(QWidget *context, tk::Ref ref, const TradeDocument &document)
{
    namespace action = document_action;
    // Takes any step with this signature, which is what lets posting, deleting, duplicating and
    // voiding share one launcher.
    const auto launching = [context, ref, document](QCoro::Task<> (*step)(QWidget *, tk::Ref, TradeDocument)) {
        return tradeStep(context, ref, document, step);
    };
    const auto print = [context, ref, document](bool save) {
        return onTradePage(context, [ref, document, save](QWidget *page) { launchDocumentPdf(page, ref, document, save); });
    };
    const AcRowAction open{.label = action::open, .icon = AcIcon::expand,
                           .onTap = onTradePage(context, [id = document.id](QWidget *page) { (void)openDocument(page, id); })};
    // A draft returns here, so the payment, duplicate, journal and void entries below are never
    // offered for it, and edit, post and delete are offered for nothing else.
    if (document.status == DocumentStatus::draft) {
        return {open,
                {.label = action::edit, .icon = AcIcon::edit, .onTap = onTradePage(context, [ref, document](QWidget *page) {
                     (void)pushAcPage(page, documentEditorPage(ref, document.kind, document.id));
                 })},
                {.label = action::post, .icon = AcIcon::check, .onTap = launching(&postStep)},
                {.label = action::print, .icon = AcIcon::printer, .onTap = print(false)},
                {.label = action::savePdf, .icon = AcIcon::document, .onTap = print(true)},
                {.label = action::deleteDraft, .icon = AcIcon::trash, .onTap = launching(&deleteStep),
                 .destructive = true}};
    }
    std::vector<AcRowAction> actions{open};
    // Payment and credit go together under one condition, as both settle an open document.
    if (canTakePayment(document)) {
        actions.push_back({.label = paymentActionLabel(document.kind), .icon = AcIcon::wallet,
                           .onTap = onTradePage(context, [document](QWidget *page) { showRecordPayment(page, document); })});
        actions.push_back({.label = action::applyCredit, .icon = AcIcon::swap,
                           .onTap = onTradePage(context, [ref, document](QWidget *page) { launchApplyCredit(page, ref, document); })});
    }
    actions.push_back({.label = action::print, .icon = AcIcon::printer, .onTap = print(false)});
    actions.push_back({.label = action::savePdf, .icon = AcIcon::document, .onTap = print(true)});
    actions.push_back({.label = action::duplicate, .icon = AcIcon::copy, .onTap = launching(&duplicateDocument)});
    // Depends on the journal entry alone, so a voided document that has one still shows it.
    if (document.journalEntryId)
        actions.push_back({.label = action::viewJournal, .icon = AcIcon::receipt,
                           .onTap = onTradePage(context, [entry = *document.journalEntryId](QWidget *page) {
                               (void)openAcLink(page, AcLink::journalEntry, entry);
                           })});
    // A document can be voided once. A partly paid one with a journal entry, if its kind can take
    // payment, ends up with eight entries; the same document voided has five, without payment,
    // credit and void.
    if (document.status != DocumentStatus::voided)
        actions.push_back({.label = action::voidDocument, .icon = AcIcon::block, .onTap = launching(&voidDocument),
                           .destructive = true});
    return actions;
}

// Answers true only when the posting went through. A press that found the same posting already
// running answers false, just as a failure does.
QCoro::Task<bool> postDocument(QWidget *context, tk::Ref ref, TradeDocument document)
{
    const DocumentActionClaim claim(ref, document_action::post, document.id);
    if (!claim.taken())
        co_return false;
    // The document is passed on without a move because its kind is still needed for the message.
    QCoro::Task<> post = postTradeDocument(ref, document);
    QCoro::Task<bool> run = runGuarded(context, std::move(post), QString(label(document.kind)) + QStringLiteral(" posted"));
    co_return co_await tk::guarded(context, std::move(run));
}

QCoro::Task<> voidDocument(QWidget *context, tk::Ref ref, TradeDocument document)
{
    // Claimed before the question, so a second press can't open a second confirmation.
    const DocumentActionClaim claim(ref, document_action::voidDocument, document.id);
    if (!claim.taken())
        co_return;
    // Worked out once, so the question and the message after it name the document alike.
    const QString number = documentTitle(document);
    ConfirmRequest question{.title = QStringLiteral("Void ") + number + QStringLiteral("?"),
                       .message = QStringLiteral("A reversing journal will be posted on ") +
                                  formatDay(document.issueDate.date()) +
                                  QStringLiteral(" and any stock movements reversed. The document stays on record, "
                                                 "marked void."),
                       .confirmLabel = QStringLiteral("Void document"),
                       .destructive = true};
    tk::Future<bool> asked = confirmAc(context, std::move(question));
    const bool sure = co_await tk::guarded(context, std::move(asked));
    if (!sure)
        co_return;
    // Started only after the user has agreed; anything else has returned above and released the
    // claim.
    QCoro::Task<> voiding = voidTradeDocument(ref, document);
    QCoro::Task<bool> run = runGuarded(context, std::move(voiding), number + QStringLiteral(" voided"));
    (void)co_await tk::guarded(context, std::move(run));
}

QCoro::Task<> duplicateDocument(QWidget *context, tk::Ref ref, TradeDocument document)
{
    const DocumentActionClaim claim(ref, document_action::duplicate, document.id);
    if (!claim.taken())
        co_return;
    // Filled by duplicateInto() and read only when the run answered true, so the editor is never
    // opened with an empty id after a failure.
    auto copy = std::make_shared<QString>();
    QCoro::Task<> duplicating = duplicateInto(ref, document.id, copy);
    QCoro::Task<bool> run = runGuarded(context, std::move(duplicating), QStringLiteral("Copied to a new draft"));
    if (co_await tk::guarded(context, std::move(run)))
        (void)pushAcPage(context, documentEditorPage(ref, document.kind, *copy));
}

// Answers true only when the draft was deleted. Declining, failing and a deletion already running
// all give false.
QCoro::Task<bool> deleteDraft(QWidget *context, tk::Ref ref, TradeDocument document)
{
    const DocumentActionClaim claim(ref, document_action::deleteDraft, document.id);
    if (!claim.taken())
        co_return false;
    ConfirmRequest question{.title = QStringLiteral("Delete draft?"),
                       .message = QStringLiteral("This draft will be removed permanently."),
                       .confirmLabel = QStringLiteral("Delete"),
                       .destructive = true};
    tk::Future<bool> asked = confirmAc(context, std::move(question));
    if (!co_await tk::guarded(context, std::move(asked)))
        co_return false;
    QCoro::Task<> deleting = deleteDocumentDraft(ref, document);
    QCoro::Task<bool> run = runGuarded(context, std::move(deleting), QStringLiteral("Draft deleted"));
    co_return co_await tk::guarded(context, std::move(run));
}

QCoro::Task<> documentPdf(QWidget *context, tk::Ref ref, DocumentBundle bundle, BookSettings settings, bool save)
{
    // Saving and printing are claimed apart, so one document can be printed while it is being
    // saved, but not saved twice at once. The id is read here, before the bundle is moved away.
    const DocumentActionClaim claim(ref, save ? document_action::savePdf : document_action::print, bundle.document.id);
    if (!claim.taken())
        co_return;
    auto path = std::make_shared<std::optional<QString>>();
    QCoro::Task<> making = makeDocumentPdf(ref, std::move(bundle), std::move(settings), save, path);
    QCoro::Task<bool> run = runGuarded(context, std::move(making));
    // Success alone isn't enough for the message: without a path in the slot there is no place to
    // name, and the action ends quietly.
    if (co_await tk::guarded(context, std::move(run)) && *path)
        showAcToast(context, QStringLiteral("Saved ") + **path);
}

} // namespace oz::accounting
