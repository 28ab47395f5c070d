#pragma once
// Budget against actual results per account over a range of the financial year's months, with
// the net profit under it; it follows the books as they change.
#include "accounting/src/providers/provider_keys.h"
#include "accounting/src/intents/budget_intents.h"
#include "accounting/src/ui/kit/ac_table.h"
#include "accounting/src/ui/screens/budgets/budget_months.h"

#include <toolkit/state/ref.h>

#include <QPointer>
#include <QWidget>

namespace oz::accounting {

class AcAsync;

class VersusActual final : public QWidget
{
    Q_OBJECT
public:
    VersusActual(tk::Ref ref, QString budgetId, BudgetRange range, QWidget *parent = nullptr);

    [[nodiscard]] AcAsync *async() const { return m_async; }
    // The table of the last value; null before the first.
    [[nodiscard]] AcTable<BudgetVsActualRow> *table() const { return m_table; }

private:
    [[nodiscard]] BudgetPeriodKey key() const;
    void render();

    tk::Ref m_ref;
    QString m_budgetId;
    BudgetRange m_range;
    AcAsync *m_async;
    QPointer<AcTable<BudgetVsActualRow>> m_table;
};

} // namespace oz::accounting
