#pragma once
// The budgets section's root: one budget of a financial year at a time, its key figures against
// the actual results, and two views of it: budget against actual per account over a range of
// months, and the monthly plan, edited an account at a time. It creates, renames, fills and
// deletes budgets through its dialogs; the lists reload when the books report the change. The
// chosen budget, view and range live as long as the page.
#include "accounting/src/data/schema/budget.h"
#include "accounting/src/domain/money.h"
#include "accounting/src/ui/kit/ac_tabs.h"
#include "accounting/src/ui/screens/budgets/budget_months.h"
#include "components/role_button.h"

#include <toolkit/state/ref.h>

#include <QCoro/QCoroTask>
#include <QWidget>

#include <optional>
#include <vector>

class QVBoxLayout;

namespace oz::accounting {

class AcMenuButton;
class BudgetKpis;
class PlanTable;
class VersusActual;

enum class BudgetView { actual, plan };

class BudgetsScreen final : public QWidget
{
    Q_OBJECT
public:
    explicit BudgetsScreen(tk::Ref ref, QWidget *parent = nullptr);
    ~BudgetsScreen() override;

    void select(const QString &budgetId);
    void setView(BudgetView view);
    void setRange(BudgetRange range);
    [[nodiscard]] BudgetView view() const { return m_view; }
    [[nodiscard]] const BudgetRange &range() const { return m_range; }
    // The budget on show: the chosen one, else the first; none without budgets.
    [[nodiscard]] std::optional<Budget> shownBudget() const;

    [[nodiscard]] RoleButton *newBudgetButton() const { return m_newBudget; }
    // Null without a budget.
    [[nodiscard]] AcMenuButton *manageMenu() const { return m_manage; }
    // Null with fewer than two budgets.
    [[nodiscard]] QWidget *budgetDropdown() const { return m_dropdown; }
    // Null outside the "Budget vs actual" view.
    [[nodiscard]] AcMenuButton *rangeMenu() const { return m_rangeMenu; }
    [[nodiscard]] AcTabs<BudgetView> *viewTabs() const { return m_tabs; }
    [[nodiscard]] BudgetKpis *kpis() const { return m_kpis; }
    [[nodiscard]] VersusActual *versusActual() const { return m_versus; }
    [[nodiscard]] PlanTable *planTable() const { return m_plan; }

private:
    // What the view on show was made for: a new one is made when it changes.
    struct ShownView {
        QString budgetId;
        QString budgetName;
        BudgetView view = BudgetView::actual;
        BudgetRange range;
        int startMonth = 1;
        std::optional<Money> money; // the plan draws its amounts in it
        friend bool operator==(const ShownView &, const ShownView &) = default;
    };

    [[nodiscard]] std::vector<Budget> budgets() const;
    [[nodiscard]] int startMonth() const;
    void render();
    void placeHeader(const std::optional<Budget> &budget);
    void placeBody(const std::optional<Budget> &budget);
    [[nodiscard]] QWidget *filterBar(const Budget &budget, const std::vector<Budget> &budgets);
    QCoro::Task<> newBudget();
    QCoro::Task<> remove(Budget budget);

    tk::Ref m_ref;
    std::optional<QString> m_selectedId;
    BudgetView m_view = BudgetView::actual;
    BudgetRange m_range;
    QVBoxLayout *m_column;
    QWidget *m_header = nullptr;
    QWidget *m_body = nullptr;
    std::optional<ShownView> m_shown;
    RoleButton *m_newBudget = nullptr;
    AcMenuButton *m_manage = nullptr;
    QWidget *m_dropdown = nullptr;
    AcMenuButton *m_rangeMenu = nullptr;
    AcTabs<BudgetView> *m_tabs = nullptr;
    QVBoxLayout *m_filterSlot = nullptr;
    QWidget *m_filters = nullptr;
    BudgetKpis *m_kpis = nullptr;
    VersusActual *m_versus = nullptr;
    PlanTable *m_plan = nullptr;
};

} // namespace oz::accounting
