#pragma once
// The tax return of one period beside the tax screen's period list: the return panel (form and
// period, where the period stands, the one action it offers, the headline figures, a warning
// when postings moved after filing, and the boxes), the reminder that this module submits
// nothing, and the taxed postings behind the figures, shown on demand and exported as CSV. It
// watches the period's prepared return and shows a spinner or the failure in its place. The
// shown-or-hidden choice of the postings stays when the screen hands it another period.
//
//   auto *view = new ReturnView(ref, period, settings);
//   view->setPeriod(other, settings);          // the user chose another period
#include "accounting/src/domain/book_settings.h"
#include "accounting/src/intents/tax_intents.h"
#include "accounting/src/providers/ledger_providers.h"
#include "components/role_button.h"

#include <toolkit/state/async_value.h>
#include <toolkit/state/provider_subscription.h>
#include <toolkit/state/ref.h>

#include <QPointer>
#include <QScrollArea>
#include <QWidget>

#include <optional>

class QVBoxLayout;

namespace oz::accounting {

class AcAsync;
class AcPanel;
struct ReturnFigures;

class ReturnView final : public QWidget
{
    Q_OBJECT
public:
    ReturnView(tk::Ref ref, TaxPeriod period, BookSettings settings, QWidget *parent = nullptr);

    // Another period, or the same with new settings or a new filed state.
    void setPeriod(TaxPeriod period, BookSettings settings);

    [[nodiscard]] AcAsync *async() const { return m_async; }
    [[nodiscard]] bool transactionsShown() const { return m_showTransactions; }

private:
    void render(const tk::AsyncValue<TaxReturnView> &value);
    void rebuild();
    // An empty column in the scrolling frame, the frame made anew when it is gone.
    void clearContent();
    [[nodiscard]] QWidget *returnPanel(const ReturnFigures &figures);
    [[nodiscard]] QWidget *actionButton();
    [[nodiscard]] QWidget *transactionsPanel(const std::vector<TaxTransaction> &transactions);
    void exportTransactions();

    tk::Ref m_ref;
    TaxPeriod m_period;
    BookSettings m_settings;
    bool m_showTransactions = false;
    tk::AsyncValue<TaxReturnView> m_value = tk::AsyncValue<TaxReturnView>::loading();
    tk::ProviderSubscription m_watch;
    AcAsync *m_async;
    QPointer<QScrollArea> m_scroll;
    QVBoxLayout *m_column = nullptr;
};

} // namespace oz::accounting
