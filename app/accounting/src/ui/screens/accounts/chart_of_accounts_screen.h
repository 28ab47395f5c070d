#pragma once
// The root page of the chart of accounts: every account with its code, name, class, type,
// default tax code and balance, narrowed by class, by the active and archived tabs and by a
// search; the asset, liability and equity totals over it. A row opens the account's ledger, its
// edit button in the last column the account dialog; "New account" opens the dialog for a new
// one. System accounts carry a lock after their name. The page keeps only its filters: accounts,
// balances and tax codes come from the providers.
#include "accounting/src/data/schema/account.h"
#include "accounting/src/ui/kit/ac_pivot_tabs.h"
#include "accounting/src/ui/kit/ac_table.h"
#include "accounting/src/ui/kit/ac_tabs.h"
#include "accounting/src/ui/screens/accounts/chart_rules.h"

#include <toolkit/state/ref.h>

#include <QWidget>

#include <memory>

namespace oz::accounting {

class AcKpiStrip;
class AcSearchField;
class Lookups;
struct ChartCellValues;

class ChartOfAccountsScreen final : public QWidget
{
    Q_OBJECT
public:
    explicit ChartOfAccountsScreen(tk::Ref ref, QWidget *parent = nullptr);
    ~ChartOfAccountsScreen() override;

    [[nodiscard]] const ChartFilter &filter() const { return m_filter; }
    [[nodiscard]] AcKpiStrip *figures() const { return m_figures; }
    [[nodiscard]] AcTable<Account> *table() const { return m_table; }
    [[nodiscard]] AcSearchField *search() const { return m_search; }

    void setType(std::optional<AccountType> type);
    void setArchived(bool archived);
    void setQuery(const QString &text);

private:
    void render();
    [[nodiscard]] std::vector<AcColumn<Account>> columns();

    tk::Ref m_ref;
    ChartFilter m_filter;
    std::shared_ptr<ChartCellValues> m_values;
    std::unique_ptr<Lookups> m_lookups;
    AcPivotTabs<std::optional<AccountType>> *m_classTabs = nullptr;
    AcKpiStrip *m_figures = nullptr;
    AcTabs<bool> *m_archiveTabs = nullptr;
    AcSearchField *m_search = nullptr;
    AcTable<Account> *m_table = nullptr;
};

} // namespace oz::accounting
