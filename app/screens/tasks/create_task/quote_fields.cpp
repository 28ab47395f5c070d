/*
 * Lets the user choose a product from the quote catalog and fill in its parameters and a heading,
 * then hands these to the form as optional values. Catalog changes arrive through the watch and go
 * to render, which refreshes the products offered and the section's visibility. A choice in the
 * picker goes to pickProduct, which stores a copy of the product, makes the inputs still lacking,
 * relabels the picker and rebuilds the parameter cells. The inputs live in a map by parameter
 * code, apart from the cells that frame them, and the read methods look the typed text up there.
 */
#include "screens/tasks/create_task/quote_fields.h"

#include "core/theme/theme_tokens.h"
#include "providers/auto_quote_provider.h"
#include "screens/tasks/create_task/form_picker.h"
#include "screens/tasks/create_task/picker_labels.h"
#include "screens/tasks/create_task/prop_cell.h"
#include "core/models/quote_draft.h"
#include "screens/tasks/create_task/spec_input.h"

#include <QPainter>
#include <QVBoxLayout>

namespace oz {

QuoteFields::QuoteFields(tk::Ref ref, ScreenTheme theme, QWidget *parent)
    : QWidget(parent)
    , m_ref(std::move(ref))
    , m_theme(std::move(theme))
    , m_params(new QWidget)
    , m_paramRows(new QVBoxLayout(m_params))
    , m_heading(new SpecInput({.hint = QStringLiteral("Brand or zone, e.g. Brand A")}, m_theme))
{
    setObjectName(QStringLiteral("quoteFields"));
    m_picker = new FormPicker(
        {.sheetTitle = QStringLiteral("Quoted as"),
         .choices =
             [this] {
                 // The list is built from the current members on each call, so it follows the
                 // latest catalog and choice. The empty key stands for "Not quoted".
                 std::vector<FormPickerChoice> choices;
                 choices.push_back({.key = QString(),
                                    .text = QStringLiteral("Not quoted"),
                                    .selected = !m_product,
                                    .paint = [theme = m_theme](QPainter &p, const QRectF &room) { paintProductLabel(p, room, nullptr, theme); }});
                 // Each painter holds its own copy of the product, because render replaces
                 // m_products and would leave a reference dangling.
                 for (const QuoteProduct &product : m_products)
                     choices.push_back({.key = product.id,
                                        .text = product.name,
                                        .selected = m_product && m_product->id == product.id,
                                        .paint = [theme = m_theme, product](QPainter &p, const QRectF &room) {
                                            paintProductLabel(p, room, &product, theme);
                                        }});
                 return choices;
             },
         .onChosen =
             [this](const QString &key) {
                 // The catalog is read at the moment of choosing. Without one, or with the empty
                 // key, the choice becomes "Not quoted".
                 const QuoteCatalog *catalog = m_ref.read(quoteCatalogProvider).value();
                 pickProduct(key.isEmpty() || !catalog ? nullptr : catalog->byId(key));
             }},
        m_theme);
    m_picker->setObjectName(QStringLiteral("productPicker"));
    m_heading->setObjectName(QStringLiteral("quoteHeading"));
    m_paramRows->setContentsMargins(0, 0, 0, 0);
    m_paramRows->setSpacing(space::k10);
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(space::k10);
    column->addWidget(new PropCell(QStringLiteral("Quoted as"), false, m_picker, m_theme));
    column->addWidget(m_params);
    column->addWidget(new PropCell(QStringLiteral("Quote heading"), false, m_heading, m_theme));
    // Gives the picker its first label and hides the empty parameter block; the render after it
    // keeps the section hidden until products arrive.
    pickProduct(nullptr);
    render(nullptr);
    m_ref.watch(quoteCatalogProvider, this,
                [this](const tk::AsyncValue<QuoteCatalog> &catalog) { render(catalog.hasError() ? nullptr : catalog.value()); });
}

void QuoteFields::render(const QuoteCatalog *catalog)
{
    // Only the list on offer changes here. m_product is a separate copy, so the chosen product and
    // its inputs stay as they are.
    m_products = catalog ? productsInQuoteOrder(catalog->products) : std::vector<QuoteProduct>{};
    setVisible(m_allowed && !m_products.empty());
}

void QuoteFields::setAllowed(bool allowed)
{
    m_allowed = allowed;
    setVisible(m_allowed && !m_products.empty());
}

void QuoteFields::setPhone(bool phone)
{
    m_picker->setPhone(phone);
}

void QuoteFields::pickProduct(const QuoteProduct *product)
{
    // The product is copied, so the caller's pointer need only be valid during this call. Null
    // means not quoted.
    m_product = product ? std::optional(*product) : std::nullopt;
    if (m_product) {
        for (const QuoteParam &param : m_product->params) {
            // The first product to use a code decides the hint and keyboard of its input; later
            // products with that code get the same input and its text.
            if (m_paramInputs.contains(param.code))
                continue;
            // The input starts hidden with the section as its parent, since no layout places it
            // until showParams puts it in a cell.
            auto *input = new SpecInput({.hint = param.isNumeric ? QStringLiteral("0") : QString(), .numeric = param.isNumeric}, m_theme, this);
            input->setObjectName(QStringLiteral("param_") + param.code);
            input->hide();
            m_paramInputs.emplace(param.code, input);
        }
    }
    const QString text = m_product ? m_product->name : QStringLiteral("Not quoted");
    m_picker->setLabel(text, [theme = m_theme, product = m_product](QPainter &p, const QRectF &room) {
        paintProductLabel(p, room, product ? &*product : nullptr, theme);
    });
    showParams();
}

void QuoteFields::showParams()
{
    // The inputs stay; only the cells that framed them go.
    for (auto &[code, input] : m_paramInputs) {
        // This must come before the cells are deleted below: a cell is the parent of its input,
        // and would take the input and the typed text with it.
        input->hide();
        input->setParent(this);
    }
    while (QLayoutItem *item = m_paramRows->takeAt(0)) {
        // Deleting a layout item does not delete its widget, so the cell goes first and then the
        // item.
        delete item->widget();
        delete item;
    }
    if (m_product) {
        for (const QuoteParam &param : m_product->params) {
            SpecInput *input = m_paramInputs.at(param.code);
            m_paramRows->addWidget(new PropCell(param.label, param.required, input, m_theme));
            // The input was hidden explicitly, so it would stay hidden inside a visible cell
            // without this call.
            input->show();
        }
    }
    // A hidden block is skipped by the column, which then leaves no double gap between the picker
    // and the heading.
    m_params->setVisible(m_product && !m_product->params.empty());
}

std::vector<PropCell *> QuoteFields::paramCells() const
{
    std::vector<PropCell *> cells;
    for (int i = 0; i < m_paramRows->count(); ++i)
        if (auto *cell = qobject_cast<PropCell *>(m_paramRows->itemAt(i)->widget()))
            cells.push_back(cell);
    return cells;
}

SpecInput *QuoteFields::paramInput(const QString &code) const
{
    const auto found = m_paramInputs.find(code);
    return found == m_paramInputs.end() ? nullptr : found->second;
}

QString QuoteFields::paramText(const QString &code) const
{
    const SpecInput *input = paramInput(code);
    // A code without an input reads as empty text, the same as an input left blank.
    return input ? input->text() : QString();
}

std::optional<QString> QuoteFields::saleProductId() const
{
    return m_product ? std::optional(m_product->id) : std::nullopt;
}

std::optional<tk::Json> QuoteFields::productParams() const
{
    if (!m_product)
        return std::nullopt;
    // Only the codes of the chosen product matter here; text kept in inputs of other products
    // stays out unless they share a code.
    return productParamsOf(*m_product, [this](const QString &code) { return paramText(code); });
}

QStringList QuoteFields::missingRequired() const
{
    if (!m_product)
        return {};
    return missingRequiredParams(*m_product, [this](const QString &code) { return paramText(code); });
}

std::optional<QString> QuoteFields::quoteGroup() const
{
    // " Brand A " gives "Brand A", and a heading of spaces alone gives none.
    const QString heading = m_heading->text().trimmed();
    return heading.isEmpty() ? std::nullopt : std::optional(heading);
}

} // namespace oz
