/*
 * Builds the menu entries and buttons for one quote and runs the coroutine behind each. QuoteSteps
 * binds a quote, its scope reference and the context widget into callbacks that both quoteActions
 * and quoteViewActions use; a tapped callback launches a step such as duplicateQuote on the page.
 * A step wraps its server call in runGuarded, awaits it through tk::guarded and only then opens a
 * page or reports a result. The callbacks hold copies of the quote as it was when the menu was
 * built, so the entries must be rebuilt after its status, number or invoice changes.
 */
#include "accounting/src/ui/screens/quotes/quote_actions.h"

#include "accounting/src/providers/directory_providers.h"
#include "accounting/src/ui/kit/ac_button.h"
#include "accounting/src/ui/kit/ac_confirm.h"
#include "accounting/src/ui/kit/ac_links.h"
#include "accounting/src/ui/kit/ac_menu_button.h"
#include "accounting/src/ui/kit/ac_routes.h"
#include "accounting/src/ui/kit/ac_scope.h"
#include "accounting/src/ui/kit/ac_toast.h"
#include "accounting/src/ui/kit/run_guarded.h"
#include "accounting/src/ui/pdf/deliver_pdf.h"
#include "accounting/src/ui/pdf/quote_pdf.h"
#include "accounting/src/ui/screens/quotes/quote_editor_screen.h"
#include "accounting/src/ui/screens/quotes/quote_view_screen.h"
#include "accounting/src/ui/screens/trade/trade_button.h"
#include "accounting/src/ui/screens/trade/trade_step.h"

#include <toolkit/async/guarded.h>
#include <toolkit/async/launch.h>
#include <toolkit/navigation/navigator.h>

#include <QPointer>
#include <QWidget>

#include <memory>
#include <stdexcept>

namespace oz::accounting {
namespace {

namespace action = quote_action;

// Throws when `context` lies outside the module's scope instead of handing back an empty
// reference. openQuote and both replacing helpers get their scope through here.
tk::Ref quoteScopeOf(const QWidget *context)
{
    const std::optional<tk::Ref> ref = acScopeOf(context);
    if (!ref)
        throw std::logic_error("a quote's page opens only inside the accounting module");
    return *ref;
}

// The page the step opens: on top of `context`'s page, or in its place.
void showQuote(QWidget *context, const QString &id, bool replace)
{
    if (!replace) {
        (void)openQuote(context, id);
        return;
    }
    // Without a navigator nothing opens and no page is built. The replaced page is the one
    // `context` sits on, so callers make this their last step.
    if (tk::Navigator *stack = tk::Navigator::of(context))
        (void)stack->pushReplacement(acPageRoute(new QuoteViewScreen(quoteScopeOf(context), id)));
}

void replaceWithEditor(QWidget *context, const QString &id)
{
    if (tk::Navigator *stack = tk::Navigator::of(context))
        (void)stack->pushReplacement(acPageRoute(new QuoteEditorScreen(quoteScopeOf(context), id)));
}

// Reads a provider's current list without waiting for it. If there is no value, the shared empty
// list is returned; being static, it outlives the call that hands out a reference to it.
template <typename T>
const std::vector<T> &quoteActionList(const tk::Ref &ref, const tk::StreamProvider<std::vector<T>> &provider)
{
    static const std::vector<T> empty;
    const auto &value = ref.read(provider);
    return value.value() ? *value.value() : empty;
}

// Parameters are taken by value so that the coroutine frame owns them across its suspensions.
// `path` is shared with quotePdf, which reads it after this task has ended.
QCoro::Task<> makeQuotePdf(tk::Ref ref, QuoteBundle bundle, bool save, std::shared_ptr<std::optional<QString>> path)
{
    QuoteLetterhead letterhead = co_await loadQuoteLetterhead(ref);
    QuotePage page{.bundle = std::move(bundle)};
    page.settings = std::move(letterhead.settings);
    page.logo = std::move(letterhead.logo);
    // Both lists are read after the letterhead has loaded, so they are as they stand then. A list
    // without a value leaves its map empty, and building goes on without it.
    for (const TaxCode &code : quoteActionList(ref, taxCodesProvider))
        page.taxCodes.insert(code.id, code);
    for (const Product &product : quoteActionList(ref, productsProvider))
        page.products.insert(product.id, product);
    const QString name = page.bundle.quote.number + QStringLiteral(".pdf");
    const QByteArray bytes = buildQuotePdf(page);
    co_await deliverPdf(bytes, name, std::move(path), save);
}

// The list loads the whole quote first; the page already holds it.
QCoro::Task<> loadAndPrint(QWidget *context, tk::Ref ref, Quote quote, bool save)
{
    QCoro::Task<std::optional<QuoteBundle>> run = runGuarded(context, loadQuote(ref, quote.id));
    if (std::optional<QuoteBundle> bundle = co_await tk::guarded(context, std::move(run)))
        co_await quotePdf(context, std::move(ref), std::move(*bundle), save);
}

// Drops deleteQuote's result so the step has the same signature as createInvoiceFromQuote, the
// form tradeStep is given. A row needs no follow-up, unlike the quote's own page, which closes
// after a deletion.
QCoro::Task<> deleteStep(QWidget *context, tk::Ref ref, Quote quote)
{
    (void)co_await deleteQuote(context, std::move(ref), std::move(quote));
}

QCoro::Task<> statusStep(QWidget *context, tk::Ref ref, Quote quote, QuoteStatus status, QString success)
{
    (void)co_await setQuoteStatus(context, std::move(ref), std::move(quote), status, std::move(success));
}

// The entries every caller builds alike, each starting its step while `context` lives.
class QuoteSteps final
{
public:
    QuoteSteps(QWidget *context, tk::Ref ref, Quote quote) : m_context(context), m_ref(std::move(ref)), m_quote(std::move(quote)) {}

    // The success text is put together when the callback is made: number Q-12 with the suffix "
    // accepted" gives "Q-12 accepted". The suffix has to bring its own leading space.
    [[nodiscard]] std::function<void()> status(QuoteStatus status, const QString &suffix) const
    {
        // Everything the callback needs is captured by value, because this QuoteSteps is a local
        // of the function building the menu and is gone by the time an entry is tapped. The step
        // runs on the page passed in, not on m_context.
        return onTradePage(m_context, [ref = m_ref, quote = m_quote, status, success = m_quote.number + suffix](QWidget *page) {
            tk::launch(page, statusStep(page, ref, quote, status, success));
        });
    }
    [[nodiscard]] std::function<void()> accept() const { return status(QuoteStatus::accepted, QStringLiteral(" accepted")); }
    // Serves two entries: it undoes an acceptance ("Mark not accepted") as well as a decline
    // ("Reopen").
    [[nodiscard]] std::function<void()> reopen() const { return status(QuoteStatus::open, QStringLiteral(" reopened")); }
    [[nodiscard]] std::function<void()> decline() const
    {
        return status(QuoteStatus::declined, QStringLiteral(" marked declined"));
    }
    [[nodiscard]] std::function<void()> createInvoice() const { return tradeStep(m_context, m_ref, m_quote, &createInvoiceFromQuote); }
    [[nodiscard]] std::function<void()> revise(bool replace) const
    {
        return onTradePage(m_context, [ref = m_ref, quote = m_quote, replace](QWidget *page) {
            tk::launch(page, newQuoteRevision(page, ref, quote, replace));
        });
    }
    [[nodiscard]] std::function<void()> duplicate(bool replace) const
    {
        return onTradePage(m_context, [ref = m_ref, quote = m_quote, replace](QWidget *page) {
            tk::launch(page, duplicateQuote(page, ref, quote, replace));
        });
    }
    [[nodiscard]] std::function<void()> viewInvoice(const QString &invoiceId) const
    {
        return onTradePage(m_context, [invoiceId](QWidget *page) { (void)openAcLink(page, AcLink::document, invoiceId); });
    }

private:
    QWidget *m_context;
    tk::Ref m_ref;
    Quote m_quote;
};

} // namespace

tk::Future<std::any> openQuote(const QWidget *context, const QString &id)
{
    return pushAcPage(context, new QuoteViewScreen(quoteScopeOf(context), id));
}

QString viewInvoiceLabel(const TradeDocument &invoice)
{
    return QStringLiteral("View invoice ") + invoice.number.value_or(QStringLiteral("(draft)"));
}

// Without an invoice the entries follow the stored status. An open quote that is not superseded
// gets Open, Edit, Create invoice, Mark accepted, Mark declined, print, save, New revision,
// duplicate and delete, in that order. A declined one loses Create invoice and both marks and
// gains Reopen.
std::vector<AcRowAction> quoteActions(QWidget *context, tk::Ref ref, const Quote &quote, const TradeDocument *invoice)
{
    const QuoteSteps steps(context, ref, quote);
    const auto print = [context, ref, quote](bool save) {
        return onTradePage(context, [ref, quote, save](QWidget *page) { tk::launch(page, loadAndPrint(page, ref, quote, save)); });
    };
    const AcRowAction open{.label = action::open, .icon = AcIcon::expand,
                           .onTap = onTradePage(context, [id = quote.id](QWidget *page) { (void)openQuote(page, id); })};
    const AcRowAction printing{.label = action::print, .icon = AcIcon::printer, .onTap = print(false)};
    const AcRowAction saving{.label = action::savePdf, .icon = AcIcon::document, .onTap = print(true)};
    const AcRowAction duplicating{.label = action::duplicate, .icon = AcIcon::copy, .onTap = steps.duplicate(false)};
    // An invoice ends the menu here, before the entries for editing, status changes, revising and
    // deleting are added.
    if (invoice)
        return {open,
                {.label = viewInvoiceLabel(*invoice), .icon = AcIcon::receipt, .onTap = steps.viewInvoice(invoice->id)},
                printing, saving, duplicating};
    std::vector<AcRowAction> actions{open,
                                     {.label = action::edit, .icon = AcIcon::edit, .onTap = onTradePage(context, [ref, id = quote.id](QWidget *page) {
                                          (void)pushAcPage(page, new QuoteEditorScreen(ref, id));
                                      })}};
    const QuoteStatus status = quote.status;
    if (status != QuoteStatus::declined)
        actions.push_back({.label = action::createInvoice, .icon = AcIcon::receipt, .onTap = steps.createInvoice()});
    if (status == QuoteStatus::open)
        actions.push_back({.label = action::markAccepted, .icon = AcIcon::checkCircle, .onTap = steps.accept()});
    if (status == QuoteStatus::accepted)
        actions.push_back({.label = action::markNotAccepted, .icon = AcIcon::undo, .onTap = steps.reopen()});
    // Exactly one of these two is present in a menu without an invoice: a declined quote can be
    // reopened, and one in another status can be declined.
    if (status == QuoteStatus::declined)
        actions.push_back({.label = action::reopen, .icon = AcIcon::undo, .onTap = steps.reopen()});
    else
        actions.push_back({.label = action::markDeclined, .icon = AcIcon::block, .onTap = steps.decline()});
    actions.push_back(printing);
    actions.push_back(saving);
    // A superseded quote offers no further revision, but it can still be duplicated.
    if (!quote.isSuperseded())
        actions.push_back({.label = action::newRevision, .icon = AcIcon::edit, .onTap = steps.revise(false)});
    actions.push_back(duplicating);
    actions.push_back({.label = action::deleteQuote, .icon = AcIcon::trash, .onTap = tradeStep(context, ref, quote, &deleteStep), .destructive = true});
    return actions;
}

// An invoice in the bundle shortens everything: More keeps only the duplicate entry, and the
// function returns after adding View invoice. For an accepted quote without one, More holds New
// revision (unless superseded), duplicate, Mark declined, Mark not accepted and delete, and the
// buttons are More, Print, Edit and Create invoice.
std::vector<QWidget *> quoteViewActions(QWidget *context, tk::Ref ref, const QuoteBundle &bundle, std::function<void()> closePage)
{
    const Quote &quote = bundle.quote;
    const QuoteSteps steps(context, ref, quote);
    std::vector<AcMenuItem> more;
    if (!bundle.invoice && !quote.isSuperseded())
        more.push_back({.label = action::newRevision, .onChosen = steps.revise(true), .icon = AcIcon::edit});
    more.push_back({.label = action::duplicate, .onChosen = steps.duplicate(true), .icon = AcIcon::copy});
    if (!bundle.invoice) {
        if (quote.status == QuoteStatus::declined)
            more.push_back({.label = action::reopen, .onChosen = steps.reopen(), .icon = AcIcon::undo});
        else
            more.push_back({.label = action::markDeclined, .onChosen = steps.decline(), .icon = AcIcon::block});
        if (quote.status == QuoteStatus::accepted)
            more.push_back({.label = action::markNotAccepted, .onChosen = steps.reopen(), .icon = AcIcon::undo});
        more.push_back({.label = action::deleteQuote,
                        .onChosen = onTradePage(context, [ref, quote, closePage](QWidget *page) {
                            // This coroutine lambda captures nothing and takes what it needs as
                            // parameters. Those are copied into the coroutine frame, while
                            // captures would die with the lambda object at the end of the
                            // statement, possibly before the confirmation is answered.
                            tk::launch(page, [](QWidget *context, tk::Ref ref, Quote quote, std::function<void()> closePage) -> QCoro::Task<> {
                                // The page closes only on a true result; answering no to the
                                // question gives false and leaves it open.
                                if (co_await deleteQuote(context, std::move(ref), std::move(quote)))
                                    closePage();
                            }(page, ref, quote, closePage));
                        }),
                        .icon = AcIcon::trash,
                        .destructive = true});
    }
    std::vector<QWidget *> buttons;
    auto *moreButton = new AcMenuButton(QStringLiteral("More"), ButtonRole::secondary, std::move(more));
    moreButton->setObjectName(QStringLiteral("quoteMore"));
    buttons.push_back(moreButton);
    // QPointer becomes null when the widget is destroyed, so choosing an entry after that does
    // nothing. A raw `context` could dangle here, as this callback does not go through
    // onTradePage. The bundle is already at hand, so no load comes first.
    buttons.push_back(tradePrintMenu(QStringLiteral("quotePrint"), [alive = QPointer<QWidget>(context), ref, bundle](bool save) {
        if (alive)
            tk::launch(alive, quotePdf(alive, ref, bundle, save));
    }));
    if (bundle.invoice) {
        buttons.push_back(tradeButton(QStringLiteral("viewInvoice"), viewInvoiceLabel(*bundle.invoice), ButtonRole::primary, AcIcon::receipt,
                                      steps.viewInvoice(bundle.invoice->id)));
        return buttons;
    }
    buttons.push_back(tradeButton(QStringLiteral("editQuote"), action::edit, ButtonRole::secondary, AcIcon::edit,
                                  onTradePage(context, [id = quote.id](QWidget *page) { replaceWithEditor(page, id); })));
    if (quote.status == QuoteStatus::open)
        buttons.push_back(tradeButton(QStringLiteral("markAccepted"), action::markAccepted, ButtonRole::secondary, AcIcon::checkCircle,
                                      steps.accept()));
    if (quote.status != QuoteStatus::declined)
        buttons.push_back(tradeButton(QStringLiteral("createInvoice"), action::createInvoice, ButtonRole::primary, AcIcon::receipt,
                                      steps.createInvoice()));
    return buttons;
}

// `quote` is held by value because its id and number are read again after the question has been
// answered. Answering no returns false before removeQuote is called.
QCoro::Task<bool> deleteQuote(QWidget *context, tk::Ref ref, Quote quote)
{
    ConfirmRequest question{.title = QStringLiteral("Delete ") + quote.number + QStringLiteral("?"),
                       .message = QStringLiteral("This quote will be removed permanently."),
                       .confirmLabel = QStringLiteral("Delete"),
                       .destructive = true};
    tk::Future<bool> asked = confirmAc(context, std::move(question));
    if (!co_await tk::guarded(context, std::move(asked)))
        co_return false;
    QCoro::Task<bool> run = runGuarded(context, removeQuote(ref, quote.id), quote.number + QStringLiteral(" deleted"));
    co_return co_await tk::guarded(context, std::move(run));
}

// The menus decide which changes are offered; this step passes on the status it is given without
// comparing it with the current one.
QCoro::Task<bool> setQuoteStatus(QWidget *context, tk::Ref ref, Quote quote, QuoteStatus status, QString success)
{
    QCoro::Task<bool> run = runGuarded(context, markQuote(ref, quote.id, status), std::move(success));
    co_return co_await tk::guarded(context, std::move(run));
}

QCoro::Task<> createInvoiceFromQuote(QWidget *context, tk::Ref ref, Quote quote)
{
    QCoro::Task<std::optional<QString>> run =
        runGuarded(context, invoiceQuote(ref, quote.id), QStringLiteral("Draft invoice created from ") + quote.number);
    // The new id is needed to open the invoice. With no value, or an empty one, the step ends on
    // the current page; revising and duplicating treat their new ids the same way.
    if (const std::optional<QString> invoice = co_await tk::guarded(context, std::move(run)); invoice && !invoice->isEmpty())
        (void)openAcLink(context, AcLink::document, *invoice);
}

QCoro::Task<> newQuoteRevision(QWidget *context, tk::Ref ref, Quote quote, bool replace)
{
    QCoro::Task<std::optional<QString>> run =
        runGuarded(context, reviseQuote(ref, quote.id), QStringLiteral("New revision of ") + quote.number + QStringLiteral(" created"));
    if (const std::optional<QString> revision = co_await tk::guarded(context, std::move(run)); revision && !revision->isEmpty())
        showQuote(context, *revision, replace);
}

QCoro::Task<> duplicateQuote(QWidget *context, tk::Ref ref, Quote quote, bool replace)
{
    QCoro::Task<std::optional<QString>> run = runGuarded(context, copyQuote(ref, quote.id), QStringLiteral("Copied to a new quote"));
    if (const std::optional<QString> copy = co_await tk::guarded(context, std::move(run)); copy && !copy->isEmpty())
        showQuote(context, *copy, replace);
}

QCoro::Task<> quotePdf(QWidget *context, tk::Ref ref, QuoteBundle bundle, bool save)
{
    // The guarded run reports only success or failure, so the file's path comes back through this
    // shared optional. It starts empty, and if it is still empty after a successful run no toast
    // appears.
    auto path = std::make_shared<std::optional<QString>>();
    QCoro::Task<bool> run = runGuarded(context, makeQuotePdf(std::move(ref), std::move(bundle), save, path));
    if (co_await tk::guarded(context, std::move(run)) && *path)
        showAcToast(context, QStringLiteral("Saved ") + **path);
}

} // namespace oz::accounting
