#pragma once
// The accounting module: the one page the production side pushes for an administrator. It owns
// a provider container of its own, with the session and the scan it was opened with; every
// accounting provider, the books and their socket included, lives there and goes with the page.
// It shows a spinner while the book settings load, their failure in a banner with "Try again"
// and "Back to workspace", then the setup
// page until the books are set up, and the accounting shell from then on, switching in place.
//
//   navigator->push(new AccountingModule(session), routes::kAccounting);
//   AccountingModule::reviewInOpenModule(organizationId, scan);   // the scan inbox's hand-over
#include "accounting/src/domain/bill_scan.h"
#include "accounting/src/domain/book_settings.h"
#include "accounting/src/session/accounting_session.h"

#include <toolkit/state/async_value.h>

#include <QPointer>
#include <QWidget>

#include <memory>
#include <optional>

namespace tk {
class ProviderContainer;
}

namespace oz::accounting {

class AcAsync;

class AccountingModule final : public QWidget
{
    Q_OBJECT
public:
    explicit AccountingModule(AccountingSession session, std::optional<BillScan> pendingScan = std::nullopt,
                              QWidget *parent = nullptr);
    ~AccountingModule() override;

    // True when the module opened last, still open, keeps the books of `organizationId`: the
    // scan then waits in its pendingScanProvider. False changes nothing.
    [[nodiscard]] static bool reviewInOpenModule(const QString &organizationId, const BillScan &scan);

    [[nodiscard]] const AccountingSession &session() const { return m_session; }
    [[nodiscard]] tk::ProviderContainer &container() const { return *m_container; }
    // What the module shows: the spinner, the banner, the setup page or the shell.
    [[nodiscard]] AcAsync *root() const { return m_root; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    void render(const tk::AsyncValue<BookSettings> &settings);
    [[nodiscard]] QWidget *pageFor(const BookSettings &settings);

    AccountingSession m_session;
    std::unique_ptr<tk::ProviderContainer> m_container;
    AcAsync *m_root;
    QPointer<QWidget> m_shell;
    QPointer<QWidget> m_setup;
};

} // namespace oz::accounting
