/*
 * Extends the common trade line row with an account picker and a warehouse dropdown for the lines
 * of a document. A choice in either field is stored in the line's own values first and then
 * reported through changed(). Values may be set before the lists they refer to are there;
 * showOwnChoices() fills the lists and shows the stored values again.
 */
#include "accounting/src/ui/screens/documents/document_line_row.h"

#include "accounting/src/domain/account_search.h"
#include "accounting/src/ui/kit/ac_dropdown.h"
#include "accounting/src/ui/kit/ac_grid_row.h"
#include "accounting/src/ui/kit/ac_picker_field.h"
#include "accounting/src/ui/kit/ac_price_note_strip.h"

namespace oz::accounting {

const TradeLineLook &DocumentLineRow::look()
{
    using enum TradeLinePart;
    // Built on the first call and shared by all rows, so callers must not expect a look of their
    // own.
    static const TradeLineLook look{
        .name = QStringLiteral("documentLine"),
        .columns = tradeLineColumns({{quantity, 76}, {unitPrice, 112}, {discount, 70}, {.part = account, .flex = 3},
                                     {tax, 108}, {warehouse, 104}, {amount, 120}}),
        .descriptionHint = QStringLiteral("Description"),
        .priceNotes = true};
    return look;
}

int DocumentLineRow::gridMinWidth(bool withWarehouse)
{
    // A copy, so erasing the warehouse column below leaves the shared look as it is. The erase
    // relies on indexOf() counting in the same order as gridColumns().
    std::vector<AcGridColumn> columns = look().gridColumns();
    if (!withWarehouse)
        columns.erase(columns.begin() + std::ptrdiff_t(look().indexOf(TradeLinePart::warehouse)));
    return acGridMinWidth(columns);
}

DocumentLineRow::DocumentLineRow(const EditorLineTexts &texts, std::shared_ptr<const TradeLineChoices> choices, Hooks hooks,
                                 QWidget *parent)
    : TradeLineRowOf(look(), std::move(choices), std::move(hooks), parent),
      m_account(new AcPickerField<Account>({
          .labelOf = &accountLabel,
          .subtitleOf = [](const Account &account) { return QString(label(account.subtype)); },
          .onChanged =
              [this](const std::optional<Account> &account) {
                  // Clearing the picker is ignored, and the line keeps the account it had.
                  if (!account)
                      return;
                  setAccountId(account->id);
                  // The account's default tax code applies only to a line without a product; on a
                  // product line the tax code already there stays.
                  if (!productId() && account->defaultTaxCodeId)
                      setTaxCodeId(account->defaultTaxCodeId);
                  changed();
              },
          .hint = QStringLiteral("Select…"),
          .dense = true,
      })),
      m_warehouse(new AcDropdown<QString>({.onChanged =
                                               [this](const QString &id) {
                                                   // The empty id belongs to the "Default" entry and is
                                                   // stored as no warehouse at all.
                                                   own().warehouseId = id.isEmpty() ? std::nullopt : std::optional(id);
                                                   m_warehouse->setValue(id);
                                                   changed();
                                               },
                                           .isInline = true}))
{
    m_account->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    m_warehouse->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    setTexts(texts);
    layOut({{TradeLinePart::account, m_account}, {TradeLinePart::warehouse, m_warehouse}});
    // Starts hidden, until setWarehouseShown() turns the column on.
    cellOf(TradeLinePart::warehouse)->hide();
}

void DocumentLineRow::setAccountId(const std::optional<QString> &id)
{
    // The id is kept even when the account isn't among the choices. The picker then stays empty,
    // and showOwnChoices() looks the id up again later.
    own().accountId = id;
    m_account->setValue(id && choices().accountMap.contains(*id) ? std::optional(choices().accountMap.value(*id)) : std::nullopt);
}

void DocumentLineRow::showOwnChoices()
{
    m_account->setItems(choices().accounts);
    setAccountId(own().accountId);
    std::vector<std::pair<QString, QString>> warehouses{{QString(), QStringLiteral("Default")}};
    for (const Warehouse &warehouse : choices().warehouses)
        warehouses.emplace_back(warehouse.id, warehouse.code);
    m_warehouse->setItems(std::move(warehouses), own().warehouseId.value_or(QString()));
    // Hides the dropdown but not its cell, so a line without a stock product keeps the columns
    // aligned.
    m_warehouse->setVisible(isStockLine());
}

// False also for a product that is missing from the choices, so its warehouse stays hidden until
// the product is known.
bool DocumentLineRow::isStockLine() const
{
    const std::optional<QString> &id = productId();
    return id && choices().productMap.contains(*id) && choices().productMap.value(*id).kind == ProductKind::stock;
}

// The cell follows the column and the dropdown follows the product: with the column shown, a line
// without a stock product has a blank cell there.
void DocumentLineRow::setWarehouseShown(bool shown)
{
    cellOf(TradeLinePart::warehouse)->setVisible(shown);
    m_warehouse->setVisible(isStockLine());
}

} // namespace oz::accounting
