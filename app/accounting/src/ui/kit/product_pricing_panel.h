#pragma once
// How one sale product is priced on quotes, read-only, with "Edit" opening the product pricing
// dialog: the method, the general rate, the minimum charge, the small-pieces rule, the category,
// the review flag, the quote text and each option group with its options' rates. It follows the
// catalog and its option groups, so a save shows as soon as they reload. While the catalog
// loads, or when the product has no catalog pricing, the panel is hidden and takes no room.
//
// Unlike the kit's other parts it watches providers itself: the pages of sale products and of
// inventory items both place it and need nothing but the product's id.
//
//   column->addWidget(new ProductPricingPanel(ref, product.id));
#include "accounting/src/domain/catalog_product.h"
#include "accounting/src/domain/money.h"

#include <toolkit/state/ref.h>

#include <QString>
#include <QWidget>

#include <vector>

class QVBoxLayout;

namespace oz::accounting {

class AcPanel;

// " / m²", " / m" or " / piece" after a rate; none for fixed and manual pricing.
[[nodiscard]] QString pricingUnitSuffix(PricingMethod method);

class ProductPricingPanel final : public QWidget
{
    Q_OBJECT
public:
    ProductPricingPanel(tk::Ref ref, QString productId, QWidget *parent = nullptr);

    // Null while hidden.
    [[nodiscard]] AcPanel *panel() const { return m_panel; }

private:
    void render();
    [[nodiscard]] QWidget *bodyFor(const CatalogProduct &product, const std::vector<OptionGroup> &groups, const Money &money) const;

    tk::Ref m_ref;
    QString m_productId;
    QVBoxLayout *m_column;
    AcPanel *m_panel = nullptr;
};

} // namespace oz::accounting
