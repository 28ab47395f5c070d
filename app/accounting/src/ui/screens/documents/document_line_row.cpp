#include "accounting/src/ui/screens/documents/document_line_row.h"

#include "accounting/src/domain/account_search.h"
#include "accounting/src/ui/kit/ac_colors.h"
#include "accounting/src/ui/kit/ac_dropdown.h"
#include "accounting/src/ui/kit/ac_grid_row.h"
#include "accounting/src/ui/kit/ac_icon_view.h"
#include "accounting/src/ui/kit/ac_input_box.h"
#include "accounting/src/ui/kit/ac_label.h"
#include "accounting/src/ui/kit/ac_line_choices.h"
#include "accounting/src/ui/kit/ac_picker_field.h"
#include "accounting/src/ui/kit/ac_price_note_strip.h"
#include "accounting/src/ui/kit/ac_button.h"
#include "accounting/src/ui/kit/ac_text.h"
#include "core/wire/uuid.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

namespace oz::accounting {
namespace {

constexpr int kLineStripIndent = 46;

QColor lineFlagTint() { return AcColors::pick({0xFFFAF2DF, 0xFF2E2410}); }
QColor lineWarningInk() { return AcColors::pick({0xFF8A5B00, 0xFFFCD34D}); }

AcTextStyle lineAmountStyle()
{
    AcTextStyle style = AcText::amount();
    style.font.setWeight(QFont::DemiBold);
    return style;
}

// The grid row painting its own tint, so that a flagged line shows amber behind every cell.
class DocumentGridRow final : public AcGridRow
{
public:
    DocumentGridRow(std::vector<AcGridCell *> cells, std::function<QColor()> background)
        : AcGridRow(std::move(background))
    {
        setCells(documentGridColumns(), cells);
    }
};

} // namespace

const std::vector<AcGridColumn> &documentGridColumns()
{
    static const std::vector<AcGridColumn> columns{
        {.header = QStringLiteral("#"), .fixedWidth = 38, .centred = true},
        {.header = QStringLiteral("Item"), .flex = 3},
        {.header = QStringLiteral("Description"), .flex = 5},
        {.header = QStringLiteral("Qty"), .fixedWidth = 76, .alignEnd = true},
        {.header = QStringLiteral("Unit price"), .fixedWidth = 112, .alignEnd = true},
        {.header = QStringLiteral("Disc %"), .fixedWidth = 70, .alignEnd = true},
        {.header = QStringLiteral("Account"), .flex = 3},
        {.header = QStringLiteral("Tax"), .fixedWidth = 108},
        {.header = QStringLiteral("Warehouse"), .fixedWidth = 104},
        {.header = QStringLiteral("Amount"), .fixedWidth = 120, .alignEnd = true},
        {.header = QString(), .fixedWidth = 36},
    };
    return columns;
}

int documentGridMinWidth(bool withWarehouse)
{
    std::vector<AcGridColumn> columns = documentGridColumns();
    if (!withWarehouse)
        columns.erase(columns.begin() + int(DocumentGridSlot::warehouse));
    return acGridMinWidth(columns);
}

DocumentLineRow::DocumentLineRow(const DocumentLineChoices &choices, DocumentLineHooks hooks, QWidget *parent)
    : QWidget(parent), m_key(Uuid::v4()), m_hooks(std::move(hooks)), m_choices(choices),
      m_number(acLabel(QStringLiteral("documentLineNumber"), QString(), &AcText::muted)),
      m_warning(new AcIconView(AcIcon::warning, 16, &lineWarningInk)),
      m_product(new AcPickerField<Product>({
          .labelOf = &productChoiceLabel,
          .subtitleOf =
              [this](const Product &product) { return productChoiceSubtitle(product, m_choices.money, m_choices.purchase); },
          .onChanged = [this](const std::optional<Product> &product) { m_hooks.productPicked(this, product); },
          .hint = QStringLiteral("Free text"),
          .clearable = true,
          .dense = true,
      })),
      m_account(new AcPickerField<Account>({
          .labelOf = &accountLabel,
          .subtitleOf = [](const Account &account) { return QString(label(account.subtype)); },
          .onChanged =
              [this](const std::optional<Account> &account) {
                  if (!account)
                      return;
                  setAccountId(account->id);
                  if (!m_texts.productId && account->defaultTaxCodeId)
                      setTaxCodeId(account->defaultTaxCodeId);
                  m_hooks.changed();
              },
          .hint = QStringLiteral("Select…"),
          .dense = true,
      })),
      m_tax(new AcDropdown<QString>({.onChanged =
                                         [this](const QString &id) {
                                             setTaxCodeId(id.isEmpty() ? std::nullopt : std::optional(id));
                                             m_hooks.changed();
                                         },
                                     .isInline = true})),
      m_warehouse(new AcDropdown<QString>({.onChanged =
                                               [this](const QString &id) {
                                                   m_texts.warehouseId = id.isEmpty() ? std::nullopt : std::optional(id);
                                                   m_warehouse->setValue(id);
                                                   m_hooks.changed();
                                               },
                                           .isInline = true})),
      m_amount(acLabel(QStringLiteral("documentLineAmount"), QString(), &lineAmountStyle)),
      m_remove(acCompactIconButton(AcIcon::trash, QStringLiteral("Remove line"), [this] { m_hooks.remove(this); })),
      m_strip(new AcPriceNoteStrip(kLineStripIndent))
{
    setObjectName(QStringLiteral("documentLineRow"));
    m_texts.quantity = QStringLiteral("1");
    m_number->setAlignment(Qt::AlignCenter);
    m_warning->hide();
    m_product->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    m_account->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    m_tax->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    m_warehouse->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    m_amount->setContentsMargins(10, 0, 10, 0);

    QWidget *descriptionBox = nullptr;
    QWidget *quantityBox = nullptr;
    QWidget *discountBox = nullptr;
    cellInput(m_description, QStringLiteral("Description"), Qt::AlignLeft, descriptionBox);
    cellInput(m_quantity, QString(), Qt::AlignRight, quantityBox);
    cellInput(m_unitPrice, choices.money.editable(0), Qt::AlignRight, m_unitPriceBox);
    cellInput(m_discount, QStringLiteral("0"), Qt::AlignRight, discountBox);
    m_description->setObjectName(QStringLiteral("documentLineDescription"));
    m_quantity->setObjectName(QStringLiteral("documentLineQuantity"));
    m_unitPrice->setObjectName(QStringLiteral("documentLineUnitPrice"));
    m_discount->setObjectName(QStringLiteral("documentLineDiscount"));
    for (QLineEdit *number : {m_quantity, m_unitPrice, m_discount})
        number->setInputMethodHints(Qt::ImhFormattedNumbersOnly);
    m_quantity->setText(m_texts.quantity);
    connect(m_description, &QLineEdit::textEdited, this, [this](const QString &text) {
        m_texts.description = text;
        m_hooks.changed();
    });
    connect(m_quantity, &QLineEdit::textEdited, this, [this](const QString &text) {
        m_texts.quantity = text;
        m_hooks.changed();
        if (m_priceQuoted)
            m_hooks.quantityEdited(this);
    });
    connect(m_unitPrice, &QLineEdit::textEdited, this, [this](const QString &text) {
        m_texts.unitPrice = text;
        priceTyped();
    });
    connect(m_discount, &QLineEdit::textEdited, this, [this](const QString &text) {
        m_texts.discount = text;
        m_hooks.changed();
    });

    auto *numberCell = new QWidget;
    auto *numberBox = new QHBoxLayout(numberCell);
    numberBox->setContentsMargins(0, 0, 0, 0);
    numberBox->addWidget(m_number, 0, Qt::AlignCenter);
    numberBox->addWidget(m_warning, 0, Qt::AlignCenter);

    const auto &columns = documentGridColumns();
    const auto cell = [&columns](DocumentGridSlot slot, QWidget *child, std::function<QColor()> background = {}) {
        return new AcGridCell(columns.at(std::size_t(slot)), slot == DocumentGridSlot::remove, child, std::move(background));
    };
    const auto grey = [this]() { return m_flagged ? QColor(Qt::transparent) : AcColors::slate50(); };
    m_warehouseCell = cell(DocumentGridSlot::warehouse, m_warehouse);
    m_warehouseCell->hide();
    auto *grid = new DocumentGridRow({cell(DocumentGridSlot::number, numberCell, grey), cell(DocumentGridSlot::item, m_product),
                                      cell(DocumentGridSlot::description, descriptionBox),
                                      cell(DocumentGridSlot::quantity, quantityBox),
                                      cell(DocumentGridSlot::unitPrice, m_unitPriceBox),
                                      cell(DocumentGridSlot::discount, discountBox), cell(DocumentGridSlot::account, m_account),
                                      cell(DocumentGridSlot::tax, m_tax), m_warehouseCell,
                                      cell(DocumentGridSlot::amount, m_amount, [] { return AcColors::slate50(); }),
                                      cell(DocumentGridSlot::remove, m_remove)},
                                     [this]() { return m_flagged ? lineFlagTint() : QColor(Qt::transparent); });

    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->addWidget(grid);
    column->addWidget(m_strip);
    showChoices();
}

void DocumentLineRow::cellInput(QLineEdit *&editor, const QString &hint, Qt::Alignment alignment, QWidget *&box)
{
    editor = acGridEditor(alignment);
    box = acGridInputBox(editor, hint, alignment);
}

EditorLineTexts DocumentLineRow::texts() const
{
    return m_texts;
}

void DocumentLineRow::setTexts(const EditorLineTexts &texts)
{
    m_texts = texts;
    m_description->setText(texts.description);
    m_quantity->setText(texts.quantity);
    m_unitPrice->setText(texts.unitPrice);
    m_discount->setText(texts.discount);
    m_priceQuoted = false;
    m_priceNote.reset();
    showPriceNote();
    showChoices();
}

void DocumentLineRow::setProductId(const std::optional<QString> &id)
{
    m_texts.productId = id;
    m_product->setValue(id && m_choices.productMap.contains(*id) ? std::optional(m_choices.productMap.value(*id)) : std::nullopt);
    m_warehouse->setVisible(isStockLine());
}

void DocumentLineRow::setAccountId(const std::optional<QString> &id)
{
    m_texts.accountId = id;
    m_account->setValue(id && m_choices.accountMap.contains(*id) ? std::optional(m_choices.accountMap.value(*id)) : std::nullopt);
}

void DocumentLineRow::setTaxCodeId(const std::optional<QString> &id)
{
    m_texts.taxCodeId = id;
    showChoices();
}

void DocumentLineRow::setDescription(const QString &text)
{
    m_texts.description = text;
    m_description->setText(text);
}

void DocumentLineRow::applyQuote(const QString &unitPrice, const std::optional<QString> &note)
{
    m_texts.unitPrice = unitPrice;
    m_unitPrice->setText(unitPrice);
    m_priceQuoted = true;
    m_priceNote = note;
    showPriceNote();
}

void DocumentLineRow::stopQuoting()
{
    // An answer still on its way is for a price the user no longer wants.
    ++m_quoteTicket;
    m_priceQuoted = false;
    m_priceNote.reset();
    showPriceNote();
}

void DocumentLineRow::priceTyped()
{
    // A price the user typed is theirs: quotes no longer replace it.
    stopQuoting();
    m_hooks.changed();
}

void DocumentLineRow::showPriceNote()
{
    m_strip->setNote(m_priceNote);
}

void DocumentLineRow::setChecks(const QStringList &messages)
{
    m_flagged = !messages.isEmpty();
    m_number->setVisible(!m_flagged);
    m_warning->setVisible(m_flagged);
    m_warning->setToolTip(messages.join(QLatin1Char('\n')));
    update();
}

void DocumentLineRow::setChoices(const DocumentLineChoices &choices)
{
    m_choices = choices;
    static_cast<AcInputBox *>(m_unitPriceBox)->setHint(choices.money.editable(0));
    showChoices();
}

void DocumentLineRow::showChoices()
{
    m_product->setItems(m_choices.products);
    setProductId(m_texts.productId);
    m_account->setItems(m_choices.accounts);
    setAccountId(m_texts.accountId);

    m_tax->setItems(taxCodeChoices(m_choices.taxCodes, m_texts.taxCodeId), m_texts.taxCodeId.value_or(QString()));

    std::vector<std::pair<QString, QString>> warehouses{{QString(), QStringLiteral("Default")}};
    for (const Warehouse &warehouse : m_choices.warehouses)
        warehouses.emplace_back(warehouse.id, warehouse.code);
    m_warehouse->setItems(std::move(warehouses), m_texts.warehouseId.value_or(QString()));
}

bool DocumentLineRow::isStockLine() const
{
    return m_texts.productId && m_choices.productMap.contains(*m_texts.productId) &&
           m_choices.productMap.value(*m_texts.productId).kind == ProductKind::stock;
}

void DocumentLineRow::setNumber(int number)
{
    m_number->setText(QString::number(number));
}

void DocumentLineRow::setAmount(const QString &amount)
{
    m_amount->setText(amount);
}

void DocumentLineRow::setRemovable(bool removable)
{
    m_remove->setEnabled(removable);
}

void DocumentLineRow::setWarehouseShown(bool shown)
{
    m_warehouseCell->setVisible(shown);
    m_warehouse->setVisible(isStockLine());
}

} // namespace oz::accounting
