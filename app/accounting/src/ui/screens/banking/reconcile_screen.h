#pragma once
// Reconciles one bank or cash account against a bank statement: the user gives the statement's
// date and closing balance and ticks the unreconciled transactions it lists; the page shows the
// cleared balance and the difference, and finishes only when that difference is exactly zero.
// The latest reconciliation can be undone. The page follows the lines of the date shown
// (reconcileLinesProvider) and renders their answer: a date left is let go with its late reply,
// and finishing waits while the lines of the date shown are on their way.
#include "accounting/src/data/schema/reconciliation.h"
#include "accounting/src/domain/money.h"
#include "accounting/src/intents/banking_intents.h"
#include "components/role_button.h"

#include <toolkit/state/async_value.h>
#include <toolkit/state/family.h>
#include <toolkit/state/provider_subscription.h>
#include <toolkit/state/stream_provider.h>
#include <toolkit/state/ref.h>

#include <QCoro/QCoroTask>
#include <QDate>
#include <QStringList>
#include <QWidget>

#include <memory>
#include <optional>

class QLabel;
class QVBoxLayout;

namespace oz::accounting {

class AcAsync;
class AcPageHeader;
class AcKpiStrip;
class AcMoneyField;
class Lookups;
template <typename Row>
class AcTable;

class ReconcileScreen final : public QWidget
{
    Q_OBJECT
public:
    ReconcileScreen(tk::Ref ref, QString accountId, QWidget *parent = nullptr);
    ~ReconcileScreen() override;

    void setStatementDate(QDate date);
    void setClosingBalance(const QString &text);
    void toggle(const QString &lineId);
    void finish();
    void undoLast();
    void reload();

    [[nodiscard]] const QStringList &ticked() const { return m_ticked; }
    [[nodiscard]] const std::vector<UnreconciledLine> &lines() const { return m_lines; }
    // The lines of the date shown are on their way.
    [[nodiscard]] bool isLoading() const { return m_answer.isLoading(); }
    // None while the closing balance does not read as an amount.
    [[nodiscard]] std::optional<qint64> difference() const;
    [[nodiscard]] qint64 clearedBalance() const;
    [[nodiscard]] RoleButton *finishButton() const { return m_finish; }
    [[nodiscard]] RoleButton *undoButton() const { return m_undo; }
    [[nodiscard]] AcKpiStrip *figures() const { return m_figures; }
    [[nodiscard]] QLabel *historyLabel() const { return m_history; }
    [[nodiscard]] AcAsync *body() const { return m_body; }
    [[nodiscard]] AcTable<UnreconciledLine> *table() const { return m_table; }

private:
    void follow();
    void showLines(const tk::AsyncValue<ReconcileLines> &answer);
    QCoro::Task<> sendFinish();
    QCoro::Task<> sendUndo();
    void renderHeader();
    void render();
    [[nodiscard]] qint64 tickedSum() const;
    [[nodiscard]] ReconcileDraft draft() const;

    tk::Ref m_ref;
    QString m_accountId;
    std::unique_ptr<Lookups> m_lookups;
    Money m_money;
    QDate m_statementDate;
    QString m_closingText;
    QStringList m_ticked;
    std::vector<UnreconciledLine> m_lines;
    qint64 m_reconciled = 0;
    bool m_busy = false;
    bool m_undoing = false;
    tk::ProviderSubscription m_linesFollowed;
    tk::AsyncValue<ReconcileLines> m_answer = tk::AsyncValue<ReconcileLines>::loading();
    // What the body shows: loading until lines came once, then those lines, under a failure.
    tk::AsyncValue<bool> m_loaded = tk::AsyncValue<bool>::loading();
    std::vector<Reconciliation> m_reconciliations;
    QString m_shownName;
    QVBoxLayout *m_headerSlot = nullptr;
    AcPageHeader *m_header = nullptr;
    RoleButton *m_finish = nullptr;
    AcKpiStrip *m_figures = nullptr;
    AcMoneyField *m_closingField = nullptr;
    AcAsync *m_body = nullptr;
    QWidget *m_content = nullptr;
    RoleButton *m_retry = nullptr;
    AcTable<UnreconciledLine> *m_table = nullptr;
    QWidget *m_historyRow = nullptr;
    QLabel *m_history = nullptr;
    RoleButton *m_undo = nullptr;
};

} // namespace oz::accounting
