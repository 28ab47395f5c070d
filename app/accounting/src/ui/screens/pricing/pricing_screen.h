#pragma once
// The price management section's root: the selling prices of stock items that the books apply
// to document and quote lines, in three tabs: the price lists with their explicit prices and
// quantity breaks, customers' special prices, and a simulation of the price a customer pays.
// The page changes nothing itself; its dialogs do, and the lists reload when the books report
// the tables they changed. The chosen list and customer stay chosen across tabs.
#include "accounting/src/providers/lookups.h"
#include "accounting/src/ui/kit/ac_pivot_tabs.h"
#include "components/role_button.h"

#include <toolkit/state/ref.h>

#include <QCoro/QCoroTask>
#include <QWidget>

#include <optional>

class QVBoxLayout;

namespace oz::accounting {

class PriceChecker;
class PriceListsPane;
class SpecialPricesPane;

enum class PricingTab { lists, special, checker };

class PricingScreen final : public QWidget
{
    Q_OBJECT
public:
    explicit PricingScreen(tk::Ref ref, QWidget *parent = nullptr);
    ~PricingScreen() override;

    void setTab(PricingTab tab);
    [[nodiscard]] PricingTab tab() const { return m_tab; }
    void selectList(const QString &id);
    void selectCustomer(const QString &id);
    [[nodiscard]] const std::optional<QString> &selectedListId() const { return m_selectedListId; }
    [[nodiscard]] const std::optional<QString> &selectedCustomerId() const { return m_selectedCustomerId; }

    // Null unless the lists tab is shown.
    [[nodiscard]] RoleButton *newListButton() const { return m_newList; }
    [[nodiscard]] AcPivotTabs<PricingTab> *tabs() const { return m_tabs; }
    // The current tab's view; the others are null.
    [[nodiscard]] PriceListsPane *listsPane() const { return m_lists; }
    [[nodiscard]] SpecialPricesPane *specialPane() const { return m_special; }
    [[nodiscard]] PriceChecker *checker() const { return m_checker; }

private:
    QCoro::Task<> newList();
    void render();
    void placeHeader();
    void placeTab();

    tk::Ref m_ref;
    Lookups m_lookups;
    PricingTab m_tab = PricingTab::lists;
    std::optional<PricingTab> m_placedTab;
    std::optional<QString> m_selectedListId;
    std::optional<QString> m_selectedCustomerId;
    QVBoxLayout *m_column;
    QWidget *m_header = nullptr;
    std::optional<PricingTab> m_headerTab;
    RoleButton *m_newList = nullptr;
    AcPivotTabs<PricingTab> *m_tabs;
    QVBoxLayout *m_body;
    PriceListsPane *m_lists = nullptr;
    SpecialPricesPane *m_special = nullptr;
    PriceChecker *m_checker = nullptr;
};

} // namespace oz::accounting
