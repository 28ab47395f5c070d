#pragma once
// One line of an invoice's or a bill's grid: the common line (TradeLineRow) with the account it
// posts to, the warehouse a stock line moves through, and the line of the scan it came from. A
// unit price answered by a price quote follows the quantity and the contact, with the note of
// a special price under the line.
#include "accounting/src/ui/screens/documents/document_editor_rules.h"
#include "accounting/src/ui/screens/trade/trade_line_row.h"

#include <optional>

namespace oz::accounting {

class DocumentLineRow final : public TradeLineRowOf<DocumentLineRow, EditorLineTexts>
{
    Q_OBJECT
public:
    DocumentLineRow(const EditorLineTexts &texts, std::shared_ptr<const TradeLineChoices> choices, Hooks hooks,
                    QWidget *parent = nullptr);

    // The columns; the warehouse's shows while a line moves stock.
    [[nodiscard]] static const TradeLineLook &look();
    // The least width of the grid on a phone, with or without the warehouse column.
    [[nodiscard]] static int gridMinWidth(bool withWarehouse);

    void setAccountId(const std::optional<QString> &id);
    [[nodiscard]] std::optional<int> scanLine() const { return m_scanLine; }
    void setScanLine(std::optional<int> position) { m_scanLine = position; }
    void setWarehouseShown(bool shown);
    [[nodiscard]] bool isStockLine() const;

    [[nodiscard]] AcPickerField<Account> *accountField() const { return m_account; }
    [[nodiscard]] AcDropdown<QString> *warehouseField() const { return m_warehouse; }

private:
    void showOwnChoices() override;

    std::optional<int> m_scanLine;
    AcPickerField<Account> *m_account;
    AcDropdown<QString> *m_warehouse;
};

} // namespace oz::accounting
