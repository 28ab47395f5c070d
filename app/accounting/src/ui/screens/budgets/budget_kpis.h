#pragma once
// The key figures of one budget over its whole financial year against the actual results; they
// follow the books and read as nothing budgeted until the comparison has loaded.
#include "accounting/src/data/schema/budget.h"

#include <toolkit/state/ref.h>

#include <QWidget>

namespace oz::accounting {

class AcKpiStrip;

class BudgetKpis final : public QWidget
{
    Q_OBJECT
public:
    BudgetKpis(tk::Ref ref, Budget budget, QWidget *parent = nullptr);

    [[nodiscard]] AcKpiStrip *strip() const { return m_strip; }

private:
    void render();

    tk::Ref m_ref;
    Budget m_budget;
    AcKpiStrip *m_strip;
};

} // namespace oz::accounting
