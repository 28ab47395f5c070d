#pragma once
// The page of one sale product: its facts, its quotation pricing and the stock items its
// material groups suggest to production, each with what is on hand and what it costs. It
// writes nothing itself; its edit dialog and pricing panel do, and the page follows the books'
// reloads. A product not (or no longer) among the books leaves it blank.
//
//   pushAcPage(this, new SaleProductDetailScreen(ref, saleProductId));
#include "accounting/src/data/schema/product.h"
#include "accounting/src/domain/material_group.h"
#include "accounting/src/domain/sale_product.h"
#include "accounting/src/providers/lookups.h"
#include "accounting/src/ui/kit/ac_table.h"

#include <toolkit/state/ref.h>

#include <QWidget>

#include <memory>
#include <optional>

class QVBoxLayout;

namespace oz::accounting {

class AcKpiStrip;
class AcPageHeader;
struct SaleProductStockValues;

// One line of the stock table: an item of one of the product's groups.
struct SaleProductStockRow {
    MaterialGroup group;
    Product item;

    friend bool operator==(const SaleProductStockRow &, const SaleProductStockRow &) = default;
};

class SaleProductDetailScreen final : public QWidget
{
    Q_OBJECT
public:
    SaleProductDetailScreen(tk::Ref ref, QString saleProductId, QWidget *parent = nullptr);
    ~SaleProductDetailScreen() override;

    [[nodiscard]] bool showsProduct() const { return m_shown.has_value(); }
    [[nodiscard]] AcPageHeader *header() const { return m_header; }
    [[nodiscard]] AcKpiStrip *figures() const { return m_figures; }
    [[nodiscard]] QWidget *detailsPanel() const { return m_details; }
    [[nodiscard]] AcTable<SaleProductStockRow> *table() const { return m_table; }

private:
    void render();

    tk::Ref m_ref;
    QString m_id;
    Lookups m_lookups;
    std::shared_ptr<SaleProductStockValues> m_values;
    std::optional<SaleProduct> m_shown;
    std::vector<SaleProductMaterial> m_materials;
    QWidget *m_body = nullptr;
    QVBoxLayout *m_headerSlot = nullptr;
    QVBoxLayout *m_detailsSlot = nullptr;
    QVBoxLayout *m_pricingSlot = nullptr;
    AcPageHeader *m_header = nullptr;
    AcKpiStrip *m_figures = nullptr;
    QWidget *m_details = nullptr;
    QWidget *m_pricing = nullptr;
    AcTable<SaleProductStockRow> *m_table = nullptr;
};

} // namespace oz::accounting
