/*
 * Builds the read-only card with one product's quote pricing and rebuilds it whole when the money
 * format, the catalog or the option groups change. The constructor and its three watches all lead
 * to render(), which reads the providers anew, looks the product up by id and then either hides
 * the widget or puts a fresh card in m_column. bodyFor() fills the card, and pricingUnitSuffix()
 * supplies the unit shared by the general rate and the option rates. Editing happens in a dialog
 * that gets the product and groups as they were at that render.
 */
#include "accounting/src/ui/kit/product_pricing_panel.h"

#include "accounting/src/providers/catalog_providers.h"
#include "accounting/src/providers/settings_providers.h"
#include "accounting/src/ui/kit/ac_banner.h"
#include "accounting/src/ui/kit/ac_button.h"
#include "accounting/src/ui/kit/ac_colors.h"
#include "accounting/src/ui/kit/ac_key_value.h"
#include "accounting/src/ui/kit/ac_label.h"
#include "accounting/src/ui/kit/ac_panel.h"
#include "accounting/src/ui/kit/ac_rule.h"
#include "accounting/src/ui/kit/ac_tone.h"
#include "accounting/src/ui/kit/product_pricing_dialog.h"
#include "core/theme/accounting_tokens.h"
#include "core/theme/theme_tokens.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include <algorithm>

namespace oz::accounting {
namespace {

// The label has stretch 1 and the rate 0, so the label takes the spare width and the rate keeps to
// the right edge, level with the top of a taller label.
QWidget *pricingOptionLine(const QString &label, const QString &rate)
{
    auto *line = new QWidget;
    line->setObjectName(QStringLiteral("pricingPanelOption"));
    auto *row = new QHBoxLayout(line);
    row->setContentsMargins(0, 3, 0, 3);
    row->setSpacing(space::k12);
    QLabel *name = acParagraph(QStringLiteral("pricingPanelOptionLabel"), label, [] { return AcTextStyle{type::ac::body(), AcColors::ink2()}; });
    QLabel *amount = acLabel(QStringLiteral("pricingPanelOptionRate"), rate, &AcText::amount);
    amount->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    row->addWidget(name, 1);
    row->addWidget(amount, 0, Qt::AlignTop);
    return line;
}

} // namespace

// Fixed and manual pricing leave the switch and share the empty return, as would a value outside
// the enum. Without a default case, a compiler that checks enum switches can point out a method
// added later.
QString pricingUnitSuffix(PricingMethod method)
{
    switch (method) {
    case PricingMethod::perSqm:
        return QStringLiteral(" / m²");
    case PricingMethod::perLinearM:
        return QStringLiteral(" / m");
    case PricingMethod::perPiece:
        return QStringLiteral(" / piece");
    case PricingMethod::fixed:
    case PricingMethod::manual:
        break;
    }
    return {};
}

ProductPricingPanel::ProductPricingPanel(tk::Ref ref, QString productId, QWidget *parent)
    : QWidget(parent), m_ref(std::move(ref)), m_productId(std::move(productId)), m_column(new QVBoxLayout(this))
{
    setObjectName(QStringLiteral("productPricingPanel"));
    m_column->setContentsMargins(0, 0, 0, 0);
    // The watchers ignore the value they are handed: render() reads all three providers itself, so
    // it does not matter which one changed.
    m_ref.watch(moneyProvider, this, [this](const Money &) { render(); });
    m_ref.watch(catalogProductsProvider, this, [this](const auto &) { render(); });
    m_ref.watch(optionGroupsProvider, this, [this](const auto &) { render(); });
    render();
}

void ProductPricingPanel::render()
{
    // The old panel goes on the next turn: its Edit button may be what is running.
    if (m_panel) {
        // deleteLater() waits for the event loop, so the old panel is hidden first; otherwise it
        // would stand in the column beside its replacement until then.
        m_panel->hide();
        m_panel->deleteLater();
        // Cleared before the early return below, so that panel() is null while the widget is
        // hidden.
        m_panel = nullptr;
    }
    const tk::AsyncValue<std::vector<CatalogProduct>> catalog = m_ref.read(catalogProductsProvider);
    const std::vector<CatalogProduct> *products = catalog.value();
    // Without a catalog value this is an empty iterator that must not be compared with anything;
    // the check below tests products first and so never reaches it.
    const auto found = products ? std::find_if(products->begin(), products->end(),
                                               [this](const CatalogProduct &each) { return each.id == m_productId; })
                                : std::vector<CatalogProduct>::const_iterator();
    // A reload keeps the values on show, so a save does not make the panel blink.
    if (!products || catalog.hasError() || found == products->end()) {
        setVisible(false);
        return;
    }
    // Stays empty while the option groups have no value. The card then shows without options, and
    // the watch on the groups rebuilds it when they arrive.
    std::vector<OptionGroup> groups;
    const tk::AsyncValue<KeyedValues<std::vector<OptionGroup>>> grouped = m_ref.read(optionGroupsProvider);
    if (grouped.value())
        for (const auto &[id, list] : *grouped.value())
            if (id == m_productId)
                groups = list;

    // A copy, because the Edit handler outlives this call and the catalog value read above.
    const CatalogProduct product = *found;
    auto *edit = acButton(QStringLiteral("Edit"), ButtonRole::secondary, [this, product, groups] {
        showProductPricingDialog(this, product, groups);
    });
    edit->setObjectName(QStringLiteral("pricingPanelEdit"));
    edit->setButtonSize(ButtonSize::small);
    edit->setKitIcon(acKitIcon(AcIcon::sliders));
    // The money format is read here rather than stored, so each rebuild formats its amounts with
    // the current one.
    m_panel = new AcPanel({.title = QStringLiteral("Quotation pricing"), .actions = {edit}, .child = bodyFor(product, groups, m_ref.read(moneyProvider))});
    m_column->addWidget(m_panel);
    setVisible(true);
}

QWidget *ProductPricingPanel::bodyFor(const CatalogProduct &product, const std::vector<OptionGroup> &groups, const Money &money) const
{
    const QString suffix = pricingUnitSuffix(product.pricingMethod);
    auto *body = new QWidget;
    auto *column = new QVBoxLayout(body);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->addWidget(AcKeyValue::text(QStringLiteral("Priced"), PricingMethodX::label(product.pricingMethod)));
    // Manual pricing has no general rate to show. For the other methods a rate of 0 means that the
    // option sets the price, so words stand there instead of a zero amount with a unit.
    if (product.pricingMethod != PricingMethod::manual)
        column->addWidget(AcKeyValue::text(QStringLiteral("General rate"), product.salePriceMinor == 0
                                                                              ? QStringLiteral("From the selected option")
                                                                              : money.format(product.salePriceMinor) + suffix));
    // Tests whether a minimum is set, not its size: a minimum of 0 still gets its row.
    if (product.minChargeMinor)
        column->addWidget(AcKeyValue::text(QStringLiteral("Minimum charge"), money.format(*product.minChargeMinor)));
    if (product.pricingMethod == PricingMethod::perSqm)
        column->addWidget(AcKeyValue::text(QStringLiteral("Small pieces"), product.applySmallAreaMultiplier
                                                                              ? QStringLiteral("Small-area multiplier")
                                                                              : QStringLiteral("Same rate")));
    if (product.category)
        column->addWidget(AcKeyValue::text(QStringLiteral("Category"), *product.category));
    if (product.needsReview) {
        column->addSpacing(space::k8);
        column->addWidget(new AcBanner(QStringLiteral("Estimated rates: quote lines for this product are flagged for review."), AcTone::warning));
    }
    // Called before each section rather than after it, so the card never ends on a rule.
    const auto divider = [column] {
        column->addSpacing(space::k10);
        column->addWidget(new AcRule);
        column->addSpacing(space::k10);
    };
    if (product.quoteText) {
        divider();
        column->addWidget(acParagraph(QStringLiteral("pricingPanelQuoteText"), *product.quoteText, &AcText::muted));
    }
    for (const OptionGroup &group : groups) {
        divider();
        // The suffix is joined after toUpper() and is already in capitals: an optional group
        // "Finish" reads "FINISH · OPTIONAL", a required one just "FINISH".
        const QString caption = group.label.toUpper() + (group.required ? QString() : QStringLiteral(" · OPTIONAL"));
        column->addWidget(acLabel(QStringLiteral("pricingPanelGroup"), caption, &AcText::eyebrow));
        column->addSpacing(space::k4);
        // An option without a rate shows a dash and no unit, while a rate of 0 is formatted as an
        // amount. A default option "Matt" reads "Matt (default)".
        for (const ProductOption &option : group.options)
            column->addWidget(pricingOptionLine(option.label + (option.isDefault ? QStringLiteral(" (default)") : QString()),
                                                option.rateMinor ? money.format(*option.rateMinor) + suffix : QStringLiteral("–")));
    }
    return body;
}

} // namespace oz::accounting
