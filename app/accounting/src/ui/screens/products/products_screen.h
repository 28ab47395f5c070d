#pragma once
// The root page of the Products section: the sale products, what the business sells and quotes,
// each with how it is priced on quotes, the material groups it uses and its general rate. Three
// figures count the active products; tabs pick those without groups, with estimated rates or
// archived, and a search finds code or name. The page reads the books' live lists and opens a
// product's page and the product, materials and quotation pricing dialogs; it writes nothing
// itself. Only a failed product list is shown; the other lists count as empty when they fail.
#include "accounting/src/domain/money.h"
#include "accounting/src/ui/kit/ac_table.h"
#include "accounting/src/ui/kit/ac_tabs.h"
#include "accounting/src/ui/screens/products/products_rules.h"
#include "components/role_button.h"

#include <toolkit/state/ref.h>

#include <QPointer>
#include <QWidget>

#include <memory>
#include <optional>

namespace oz::accounting {

class AcAsync;
class AcKpiStrip;
class AcMenuButton;
class AcSearchField;

class ProductsScreen final : public QWidget
{
    Q_OBJECT
public:
    explicit ProductsScreen(tk::Ref ref, QWidget *parent = nullptr);

    [[nodiscard]] ProductsFilter filter() const { return m_filter; }
    [[nodiscard]] const QString &searchText() const { return m_search; }
    [[nodiscard]] AcKpiStrip *figures() const { return m_figures; }
    [[nodiscard]] AcAsync *tableFrame() const { return m_async; }
    // Null until the products are in.
    [[nodiscard]] AcTable<SaleProductRow> *table() const { return m_table; }
    [[nodiscard]] AcTabs<ProductsFilter> *tabs() const { return m_tabs; }
    [[nodiscard]] AcSearchField *search() const { return m_searchField; }
    [[nodiscard]] AcMenuButton *pricingMenu() const { return m_pricing; }
    [[nodiscard]] RoleButton *newProductButton() const { return m_new; }

    void setFilter(ProductsFilter filter);
    void setSearch(const QString &text);

private:
    void render();
    [[nodiscard]] std::vector<QWidget *> headerActions();
    [[nodiscard]] AcTable<SaleProductRow> *makeTable();

    tk::Ref m_ref;
    ProductsFilter m_filter = ProductsFilter::active;
    QString m_search; // lower case, not trimmed
    std::shared_ptr<Money> m_money;
    AcMenuButton *m_pricing = nullptr;
    RoleButton *m_new = nullptr;
    AcKpiStrip *m_figures = nullptr;
    AcTabs<ProductsFilter> *m_tabs = nullptr;
    AcSearchField *m_searchField = nullptr;
    AcAsync *m_async = nullptr;
    std::optional<SaleProductFigures> m_shownFigures;
    QPointer<AcTable<SaleProductRow>> m_table;
};

} // namespace oz::accounting
