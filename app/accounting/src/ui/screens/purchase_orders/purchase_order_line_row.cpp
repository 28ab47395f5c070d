#include "accounting/src/ui/screens/purchase_orders/purchase_order_line_row.h"

#include "accounting/src/domain/number_format.h"
#include "accounting/src/ui/kit/ac_colors.h"
#include "accounting/src/ui/kit/ac_dropdown.h"
#include "accounting/src/ui/kit/ac_grid_row.h"
#include "accounting/src/ui/kit/ac_input_box.h"
#include "accounting/src/ui/kit/ac_label.h"
#include "accounting/src/ui/kit/ac_picker_field.h"
#include "accounting/src/ui/kit/ac_button.h"
#include "accounting/src/ui/kit/ac_text.h"
#include "core/wire/uuid.h"

#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

namespace oz::accounting {
namespace {

AcTextStyle orderLineAmountStyle()
{
    AcTextStyle style = AcText::amount();
    style.font.setWeight(QFont::DemiBold);
    return style;
}

QString orderProductLabel(const Product &product)
{
    return product.sku + QStringLiteral(" · ") + product.name;
}

// A grid row of cells made here, so that the number and the amount sit on their own tint.
class OrderGridRow final : public AcGridRow
{
public:
    explicit OrderGridRow(const std::vector<AcGridCell *> &cells) : AcGridRow(std::function<QColor()>())
    {
        setCells(orderGridColumns(), cells);
    }
};

} // namespace

const std::vector<AcGridColumn> &orderGridColumns()
{
    static const std::vector<AcGridColumn> columns{
        {.header = QStringLiteral("#"), .fixedWidth = 38, .centred = true},
        {.header = QStringLiteral("Item"), .flex = 3},
        {.header = QStringLiteral("Description"), .flex = 5},
        {.header = QStringLiteral("Qty"), .fixedWidth = 76, .alignEnd = true},
        {.header = QStringLiteral("Unit"), .fixedWidth = 70},
        {.header = QStringLiteral("Unit price"), .fixedWidth = 112, .alignEnd = true},
        {.header = QStringLiteral("Tax"), .fixedWidth = 108},
        {.header = QStringLiteral("Amount"), .fixedWidth = 120, .alignEnd = true},
        {.header = QString(), .fixedWidth = 36},
    };
    return columns;
}

PurchaseOrderLineRow::PurchaseOrderLineRow(const OrderLineChoices &choices, OrderLineHooks hooks, QWidget *parent)
    : QWidget(parent), m_key(Uuid::v4()), m_hooks(std::move(hooks)), m_choices(choices),
      m_number(acLabel(QStringLiteral("orderLineNumber"), QString(), &AcText::muted)),
      m_product(new AcPickerField<Product>({
          .labelOf = &orderProductLabel,
          .subtitleOf =
              [this](const Product &product) {
                  return QString(label(product.kind)) + QStringLiteral(" · ") + m_choices.money.format(product.purchasePriceMinor) +
                         QStringLiteral(" / ") + product.unit;
              },
          .onChanged = [this](const std::optional<Product> &product) { m_hooks.productPicked(this, product); },
          .hint = QStringLiteral("Free text"),
          .clearable = true,
          .dense = true,
          .title = QStringLiteral("Item"),
      })),
      m_tax(new AcDropdown<QString>({.onChanged =
                                         [this](const QString &id) {
                                             setTaxCodeId(id.isEmpty() ? std::nullopt : std::optional(id));
                                             m_hooks.changed();
                                         },
                                     .isInline = true})),
      m_amount(acLabel(QStringLiteral("orderLineAmount"), QString(), &orderLineAmountStyle)),
      m_remove(acCompactIconButton(AcIcon::trash, QStringLiteral("Remove line"), [this] { m_hooks.remove(this); }))
{
    setObjectName(QStringLiteral("orderLineRow"));
    m_number->setAlignment(Qt::AlignCenter);
    m_product->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    m_tax->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    m_amount->setContentsMargins(10, 0, 10, 0);
    m_amount->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // A new amount repaints its cell only: the fixed column never grows with it.
    m_amount->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);

    QWidget *description = cellInput(m_description, QStringLiteral("orderLineDescription"), QStringLiteral("Description or note"),
                                     Qt::AlignLeft, &OrderLineTexts::description);
    QWidget *quantity = cellInput(m_quantity, QStringLiteral("orderLineQuantity"), QString(), Qt::AlignRight, &OrderLineTexts::quantity);
    QWidget *unit = cellInput(m_unit, QStringLiteral("orderLineUnit"), QStringLiteral("Unit"), Qt::AlignLeft, &OrderLineTexts::unit);
    m_unitPriceBox = cellInput(m_unitPrice, QStringLiteral("orderLineUnitPrice"), choices.money.editable(0), Qt::AlignRight,
                               &OrderLineTexts::unitPrice);
    for (QLineEdit *number : {m_quantity, m_unitPrice})
        number->setInputMethodHints(Qt::ImhFormattedNumbersOnly);
    m_quantity->setText(m_texts.quantity);

    const auto &columns = orderGridColumns();
    const auto cell = [&columns](OrderGridSlot slot, QWidget *child, std::function<QColor()> background = {}) {
        return new AcGridCell(columns.at(std::size_t(slot)), slot == OrderGridSlot::remove, child, std::move(background));
    };
    const auto tint = [] { return AcColors::slate50(); };
    const std::vector<AcGridCell *> cells{cell(OrderGridSlot::number, m_number, tint),
                                 cell(OrderGridSlot::item, m_product),
                                 cell(OrderGridSlot::description, description),
                                 cell(OrderGridSlot::quantity, quantity),
                                 cell(OrderGridSlot::unit, unit),
                                 cell(OrderGridSlot::unitPrice, m_unitPriceBox),
                                 cell(OrderGridSlot::tax, m_tax),
                                 cell(OrderGridSlot::amount, m_amount, tint),
                                 cell(OrderGridSlot::remove, m_remove)};
    auto *grid = new OrderGridRow(cells);
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->addWidget(grid);
    showChoices();
}

AcInputBox *PurchaseOrderLineRow::cellInput(QLineEdit *&editor, const QString &objectName, const QString &hint, Qt::Alignment alignment,
                                         QString OrderLineTexts::*text)
{
    editor = acGridEditor(alignment);
    editor->setObjectName(objectName);
    connect(editor, &QLineEdit::textEdited, this, [this, text](const QString &typed) {
        m_texts.*text = typed;
        m_hooks.changed();
    });
    return acGridInputBox(editor, hint, alignment);
}

void PurchaseOrderLineRow::setTexts(const OrderLineTexts &texts)
{
    m_texts = texts;
    m_description->setText(texts.description);
    m_quantity->setText(texts.quantity);
    m_unit->setText(texts.unit);
    m_unitPrice->setText(texts.unitPrice);
    showChoices();
}

void PurchaseOrderLineRow::setProductId(const std::optional<QString> &id)
{
    m_texts.productId = id;
    m_product->setValue(id && m_choices.productMap.contains(*id) ? std::optional(m_choices.productMap.value(*id)) : std::nullopt);
}

void PurchaseOrderLineRow::setTaxCodeId(const std::optional<QString> &id)
{
    m_texts.taxCodeId = id;
    showChoices();
}

void PurchaseOrderLineRow::setDescription(const QString &text)
{
    m_texts.description = text;
    m_description->setText(text);
}

void PurchaseOrderLineRow::setUnit(const QString &text)
{
    m_texts.unit = text;
    m_unit->setText(text);
}

void PurchaseOrderLineRow::setUnitPrice(const QString &text)
{
    m_texts.unitPrice = text;
    m_unitPrice->setText(text);
}

void PurchaseOrderLineRow::setChoices(const OrderLineChoices &choices)
{
    m_choices = choices;
    m_unitPriceBox->setHint(choices.money.editable(0));
    showChoices();
}

void PurchaseOrderLineRow::showChoices()
{
    m_product->setItems(m_choices.products);
    setProductId(m_texts.productId);
    std::vector<std::pair<QString, QString>> taxes{{QString(), QStringLiteral("None")}};
    for (const TaxCode &code : m_choices.taxCodes)
        if (code.isActive || code.id == m_texts.taxCodeId)
            taxes.emplace_back(code.id, code.rate == 0 ? code.code : code.code + QLatin1Char(' ') + formatPercent(code.rate));
    m_tax->setItems(std::move(taxes), m_texts.taxCodeId.value_or(QString()));
}

void PurchaseOrderLineRow::setNumber(int number)
{
    m_number->setText(QString::number(number));
}

void PurchaseOrderLineRow::setAmount(const QString &amount)
{
    m_amount->setText(amount);
}

void PurchaseOrderLineRow::setRemovable(bool removable)
{
    m_remove->setEnabled(removable);
}

} // namespace oz::accounting
