#pragma once
// The page of one inventory item: its kind and actions, its prices and margin, for stock items
// the quantity on hand, average cost and value, where it posts, its stock in each warehouse,
// the sale products that use it as a material, and its stock movements. Every figure comes
// from the books' live lists; the page adds up only the quantities, the margin and whether the
// stock is at its reorder level. An item not (or no longer) among the books leaves it blank.
//
//   pushAcPage(this, new ProductDetailScreen(ref, productId));
#include "accounting/src/data/schema/product.h"
#include "accounting/src/providers/lookups.h"

#include <toolkit/state/ref.h>

#include <QStringList>
#include <QWidget>

#include <optional>

class QVBoxLayout;

namespace oz::accounting {

class AcKpiStrip;
class AcPageHeader;

class ProductDetailScreen final : public QWidget
{
    Q_OBJECT
public:
    ProductDetailScreen(tk::Ref ref, QString productId, QWidget *parent = nullptr);

    [[nodiscard]] bool showsProduct() const { return m_shown.has_value(); }
    [[nodiscard]] AcPageHeader *header() const { return m_header; }
    [[nodiscard]] AcKpiStrip *figures() const { return m_figures; }
    // The left pane's panels and the right pane as last rendered.
    [[nodiscard]] QWidget *panels() const { return m_panels; }
    [[nodiscard]] QWidget *rightPane() const { return m_right; }

private:
    void render();
    [[nodiscard]] std::vector<QWidget *> headerActions(const Product &product);
    [[nodiscard]] QWidget *makePanels(const Product &product);

    tk::Ref m_ref;
    QString m_productId;
    Lookups m_lookups;
    std::optional<Product> m_shown;
    QWidget *m_body = nullptr;
    QVBoxLayout *m_headerSlot = nullptr;
    QVBoxLayout *m_panelSlot = nullptr;
    QVBoxLayout *m_rightSlot = nullptr;
    AcPageHeader *m_header = nullptr;
    AcKpiStrip *m_figures = nullptr;
    QWidget *m_panels = nullptr;
    QWidget *m_right = nullptr;
};

} // namespace oz::accounting
