/*
 * Scans relayed for the current session enter a waiting list, stay there until the book settings
 * have loaded or failed, and then each run through a coroutine that asks the user and passes an
 * accepted scan to a module. The listener widget works through the provider scope, so the scope is
 * made before it and dropped after it; a change of token or organization replaces both. The
 * wrapped child fills the whole widget and has no part in this.
 */
#include "accounting/src/ui/shell/accounting_scan_inbox.h"
#include "accounting/src/ui/shell/accounting_module.h"
#include "accounting/src/ui/shell/scan_received_dialog.h"

#include "accounting/src/providers/accounting_scope.h"
#include "accounting/src/providers/scan_inbox_scope.h"
#include "accounting/src/providers/settings_providers.h"
#include "accounting/src/ui/kit/ac_scope.h"
#include "accounting/src/ui/kit/ac_toast.h"

#include <toolkit/async/guarded.h>
#include <toolkit/async/launch.h>
#include <toolkit/async/stream.h>
#include <toolkit/navigation/navigator.h>

#include <QPointer>
#include <QResizeEvent>

#include <utility>
#include <vector>

namespace oz::accounting {
namespace {

// Listens to the relayed scans of the inbox's books and offers each one. A scan's total is
// shown in the books' money, so the scans wait for the books' settings, asked for with the
// first scan; while they load the money would be a stand-in's.
class ScanListener final : public QWidget
{
public:
    ScanListener(const ScanInboxScope &scope, QWidget *parent) : QWidget(parent), m_ref(scope.ref())
    {
        setObjectName(QStringLiteral("scanListener"));
        setAttribute(Qt::WA_TransparentForMouseEvents);
        m_subscription = scope.listenToScans(this, [this](std::optional<BillScan> scan) { receive(std::move(scan)); });
    }

private:
    void receive(std::optional<BillScan> scan)
    {
        // An empty optional stands for a scan that couldn't be opened: it is reported at once and
        // never joins the waiting list.
        if (!scan) {
            showAcToast(this, QStringLiteral("A scan from your phone couldn't be opened."), true);
            return;
        }
        // Queued before the watch starts, so the scan is already in the list whenever the first
        // settings value is reported.
        m_waiting.push_back(std::move(*scan));
        if (m_settingsWatched) {
            offerWaiting();
            return;
        }
        m_settingsWatched = true;
        m_ref.watch(settingsProvider, this, [this](const tk::AsyncValue<BookSettings> &settings) {
            // Loaded or failed (the money then is the stand-in's, as everywhere in the books).
            m_settingsSettled = m_settingsSettled || settings.hasValue() || settings.hasError();
            offerWaiting();
        });
    }

    void offerWaiting()
    {
        if (!m_settingsSettled)
            return;
        // The exchange empties the list before the first launch, so a call that comes in during
        // the loop can't offer the same scan twice.
        for (BillScan &scan : std::exchange(m_waiting, {}))
            tk::launch(this, offer(std::move(scan)));
    }

    // Takes the scan by value: the coroutine's own copy outlives the list it came from while the
    // dialog is open.
    QCoro::Task<> offer(BillScan scan)
    {
        const bool review = co_await tk::guarded(this, showScanReceivedDialog(this, scan));
        if (!review)
            co_return;
        const AccountingSession session = m_ref.read(sessionProvider);
        if (AccountingModule::reviewInOpenModule(session.organizationId, scan))
            co_return;
        if (tk::Navigator *stack = tk::Navigator::of(parentWidget()))
            stack->push(new AccountingModule(session, scan), QStringLiteral("/accounting"));
    }

    tk::Ref m_ref;
    tk::StreamSubscription m_subscription;
    std::vector<BillScan> m_waiting;
    bool m_settingsWatched = false;
    bool m_settingsSettled = false;
};

// Two absent sessions are equal, one absent and one present are not. A new user name with the same
// token and organization still counts as the same session.
bool sameInboxSession(const std::optional<AccountingSession> &a, const std::optional<AccountingSession> &b)
{
    if (!a || !b)
        return a.has_value() == b.has_value();
    return a->token == b->token && a->organizationId == b->organizationId;
}

} // namespace

AccountingScanInbox::AccountingScanInbox(std::optional<AccountingSession> session, QWidget *child, QWidget *parent)
    : QWidget(parent), m_session(std::move(session)), m_child(child)
{
    setObjectName(QStringLiteral("accountingScanInbox"));
    m_child->setParent(this);
    connectBooks();
}

AccountingScanInbox::~AccountingScanInbox()
{
    // Done here because the base class deletes child widgets only after the members are gone, and
    // the listener would then outlive its scope.
    disconnectBooks();
}

void AccountingScanInbox::setSession(std::optional<AccountingSession> session)
{
    // Compared before the move below overwrites the old session; the new one is stored even when
    // the connection stays.
    const bool same = sameInboxSession(m_session, session);
    m_session = std::move(session);
    if (same)
        return;
    disconnectBooks();
    connectBooks();
}

void AccountingScanInbox::connectBooks()
{
    if (!m_session)
        return;
    m_scope = std::make_unique<ScanInboxScope>(*m_session);
    // A new listener for each connection: it holds the subscription of these books alone.
    auto *listener = new QWidget(this);
    listener->setObjectName(QStringLiteral("acScanListener"));
    listener->setAttribute(Qt::WA_TransparentForMouseEvents);
    listener->resize(0, 0);
    setAcScope(listener, m_scope->ref());
    // Owned by the zero-sized holder, whose deletion ends the listening too. The holder has its
    // scope set by then.
    new ScanListener(*m_scope, listener);
    m_listener = listener;
}

void AccountingScanInbox::disconnectBooks()
{
    // Deleting clears the QPointer, so a second call, or one without a session, does nothing.
    delete m_listener;
    m_scope.reset();
}

QSize AccountingScanInbox::sizeHint() const
{
    // There is no layout here, so the child's hints are passed on by hand and resizeEvent gives it
    // the full area.
    return m_child->sizeHint();
}

QSize AccountingScanInbox::minimumSizeHint() const
{
    return m_child->minimumSizeHint();
}

void AccountingScanInbox::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    m_child->setGeometry(rect());
}

} // namespace oz::accounting
