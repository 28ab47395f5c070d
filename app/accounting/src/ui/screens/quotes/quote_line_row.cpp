#include "accounting/src/ui/screens/quotes/quote_line_row.h"

#include "accounting/src/ui/kit/ac_colors.h"
#include "accounting/src/ui/kit/ac_dropdown.h"
#include "accounting/src/ui/kit/ac_grid_row.h"
#include "accounting/src/ui/kit/ac_input_box.h"
#include "accounting/src/ui/kit/ac_label.h"
#include "accounting/src/ui/kit/ac_line_choices.h"
#include "accounting/src/ui/kit/ac_picker_field.h"
#include "accounting/src/ui/kit/ac_price_note_strip.h"
#include "accounting/src/ui/kit/ac_button.h"
#include "accounting/src/ui/kit/ac_text.h"
#include "accounting/src/ui/screens/quotes/generated_line_strip.h"
#include "core/wire/uuid.h"

#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

namespace oz::accounting {
namespace {

// Under the item column: past the row number.
constexpr int kQuoteStripIndent = 46;

AcTextStyle quoteAmountStyle()
{
    AcTextStyle style = AcText::amount();
    style.font.setWeight(QFont::DemiBold);
    return style;
}

} // namespace

const std::vector<AcGridColumn> &quoteGridColumns()
{
    static const std::vector<AcGridColumn> columns{
        {.header = QStringLiteral("#"), .fixedWidth = 38, .centred = true},
        {.header = QStringLiteral("Item"), .flex = 3},
        {.header = QStringLiteral("Description"), .flex = 5},
        {.header = QStringLiteral("Qty"), .fixedWidth = 70, .alignEnd = true},
        {.header = QStringLiteral("Unit"), .fixedWidth = 64},
        {.header = QStringLiteral("Unit price"), .fixedWidth = 108, .alignEnd = true},
        {.header = QStringLiteral("Disc %"), .fixedWidth = 64, .alignEnd = true},
        {.header = QStringLiteral("Tax"), .fixedWidth = 104},
        {.header = QStringLiteral("Amount"), .fixedWidth = 116, .alignEnd = true},
        {.header = QString(), .fixedWidth = 36},
    };
    return columns;
}

QuoteLineRow::QuoteLineRow(QuoteRowValues values, QuoteRowChoices choices, QuoteRowHooks hooks, QWidget *parent)
    : QWidget(parent), m_key(Uuid::v4()), m_values(std::move(values)), m_choices(std::move(choices)), m_hooks(std::move(hooks)),
      m_number(acLabel(QStringLiteral("quoteLineNumber"), QString(), &AcText::muted)),
      m_product(new AcPickerField<Product>({
          .labelOf = &productChoiceLabel,
          .subtitleOf = [this](const Product &product) { return productChoiceSubtitle(product, m_choices.money, false); },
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
      m_amount(acLabel(QStringLiteral("quoteLineAmount"), QString(), &quoteAmountStyle)),
      m_remove(acCompactIconButton(AcIcon::trash, QStringLiteral("Remove line"), [this] { m_hooks.remove(this); })),
      m_generated(new GeneratedLineStrip(kQuoteStripIndent)), m_priceStrip(new AcPriceNoteStrip(kQuoteStripIndent))
{
    setObjectName(QStringLiteral("quoteLineRow"));
    m_number->setAlignment(Qt::AlignCenter);
    m_product->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    m_tax->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    m_amount->setContentsMargins(10, 0, 10, 0);

    QWidget *descriptionBox = nullptr;
    QWidget *quantityBox = nullptr;
    QWidget *unitBox = nullptr;
    QWidget *discountBox = nullptr;
    m_description = textCell(&QuoteRowValues::description, QStringLiteral("quoteLineDescription"), QStringLiteral("Description or heading"),
                             Qt::AlignLeft, descriptionBox, [this] { m_hooks.changed(); });
    m_quantity = textCell(&QuoteRowValues::quantity, QStringLiteral("quoteLineQuantity"), QString(), Qt::AlignRight, quantityBox, [this] {
        m_hooks.changed();
        if (m_values.productId)
            m_hooks.quantityEdited(this);
    });
    m_unit = textCell(&QuoteRowValues::unit, QStringLiteral("quoteLineUnit"), QStringLiteral("Unit"), Qt::AlignLeft, unitBox,
                      [this] { m_hooks.changed(); });
    m_unitPrice = textCell(&QuoteRowValues::unitPrice, QStringLiteral("quoteLineUnitPrice"), m_choices.money.editable(0), Qt::AlignRight,
                           m_unitPriceBox, [this] {
                               clearPriceNote();
                               m_hooks.changed();
                           });
    m_discount = textCell(&QuoteRowValues::discount, QStringLiteral("quoteLineDiscount"), QStringLiteral("0"), Qt::AlignRight, discountBox,
                          [this] { m_hooks.changed(); });
    for (QLineEdit *number : {m_quantity, m_unitPrice, m_discount})
        number->setInputMethodHints(Qt::ImhFormattedNumbersOnly);

    const auto &columns = quoteGridColumns();
    const auto cell = [&columns](QuoteGridSlot slot, QWidget *child, std::function<QColor()> background = {}) {
        return new AcGridCell(columns.at(std::size_t(slot)), slot == QuoteGridSlot::remove, child, std::move(background));
    };
    const auto grey = [] { return AcColors::slate50(); };
    const std::vector<AcGridCell *> cells{cell(QuoteGridSlot::number, m_number, grey),
                                          cell(QuoteGridSlot::item, m_product),
                                          cell(QuoteGridSlot::description, descriptionBox),
                                          cell(QuoteGridSlot::quantity, quantityBox),
                                          cell(QuoteGridSlot::unit, unitBox),
                                          cell(QuoteGridSlot::unitPrice, m_unitPriceBox),
                                          cell(QuoteGridSlot::discount, discountBox),
                                          cell(QuoteGridSlot::tax, m_tax),
                                          cell(QuoteGridSlot::amount, m_amount, grey),
                                          cell(QuoteGridSlot::remove, m_remove)};
    auto *row = new AcGridRow(columns, cells);

    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->addWidget(row);
    column->addWidget(m_generated);
    column->addWidget(m_priceStrip);
    showChoices();
    showStrips();
}

QLineEdit *QuoteLineRow::textCell(QString QuoteRowValues::*field, const QString &objectName, const QString &hint, Qt::Alignment alignment,
                                  QWidget *&box, std::function<void()> edited)
{
    QLineEdit *editor = acGridEditor(alignment);
    box = acGridInputBox(editor, hint, alignment);
    editor->setObjectName(objectName);
    editor->setText(m_values.*field);
    connect(editor, &QLineEdit::textEdited, this, [this, field, edited = std::move(edited)](const QString &text) {
        m_values.*field = text;
        edited();
    });
    return editor;
}

void QuoteLineRow::setProductId(const std::optional<QString> &id)
{
    m_values.productId = id;
    m_product->setValue(id && m_choices.productMap.contains(*id) ? std::optional(m_choices.productMap.value(*id)) : std::nullopt);
}

void QuoteLineRow::setTaxCodeId(const std::optional<QString> &id)
{
    m_values.taxCodeId = id;
    m_tax->setItems(taxCodeChoices(m_choices.taxCodes, id), id.value_or(QString()));
}

void QuoteLineRow::setDescription(const QString &text)
{
    m_values.description = text;
    m_description->setText(text);
}

void QuoteLineRow::setUnit(const QString &text)
{
    m_values.unit = text;
    m_unit->setText(text);
}

void QuoteLineRow::applyPrice(const QString &unitPrice, const std::optional<QString> &note)
{
    m_values.unitPrice = unitPrice;
    m_unitPrice->setText(unitPrice);
    m_priceNote = note;
    showStrips();
}

void QuoteLineRow::clearPriceNote()
{
    m_priceNote.reset();
    showStrips();
}

void QuoteLineRow::showStrips()
{
    m_priceStrip->setNote(m_priceNote);
    m_generated->setVisible(m_values.saleProductId.has_value());
    if (!m_values.saleProductId)
        return;
    const std::optional<LinePriceSource> source = shownPriceSource(m_values, m_choices.money);
    const bool overridden = source == LinePriceSource::overridden && m_values.generatedPriceMinor;
    m_generated->setLine(source, m_values.needsReview,
                         overridden ? std::optional(m_choices.money.format(*m_values.generatedPriceMinor)) : std::nullopt);
}

void QuoteLineRow::setChoices(QuoteRowChoices choices)
{
    m_choices = std::move(choices);
    static_cast<AcInputBox *>(m_unitPriceBox)->setHint(m_choices.money.editable(0));
    showChoices();
    showStrips();
}

void QuoteLineRow::showChoices()
{
    m_product->setItems(m_choices.products);
    setProductId(m_values.productId);
    setTaxCodeId(m_values.taxCodeId);
}

void QuoteLineRow::setNumber(int number)
{
    m_number->setText(QString::number(number));
}

void QuoteLineRow::setAmount(const QString &amount)
{
    m_amount->setText(amount);
}

void QuoteLineRow::setRemovable(bool removable)
{
    m_remove->setEnabled(removable);
}

} // namespace oz::accounting
