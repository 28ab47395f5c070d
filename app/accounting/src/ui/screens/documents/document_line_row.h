#pragma once
// One line of the document editor's grid and what the user made of it: the chosen product,
// account, tax code and warehouse, the four texts, whether the unit price is the answer of the
// last price quote (it then follows the quantity and the contact) with the note of a special
// price, and the checks of the scanned line it came from. The editor owns the rows and decides
// what an edit means; a row reports each edit through its hooks. Each row is known by a random
// key that stays with it while rows before it come and go.
#include "accounting/src/data/schema/account.h"
#include "accounting/src/data/schema/product.h"
#include "accounting/src/data/schema/tax_code.h"
#include "accounting/src/data/schema/warehouse.h"
#include "accounting/src/domain/money.h"
#include "accounting/src/ui/kit/ac_page_layout.h"
#include "accounting/src/ui/kit/ac_price_note_strip.h"
#include "accounting/src/ui/screens/documents/document_editor_rules.h"
#include "components/role_button.h"

#include <QHash>
#include <QString>
#include <QStringList>
#include <QWidget>

#include <functional>
#include <optional>
#include <vector>

class QLabel;
class QLineEdit;
class QVBoxLayout;

namespace oz::accounting {

class AcGridCell;
class AcIconView;
template<class T>
class AcDropdown;
template<class T>
class AcPickerField;

class DocumentLineRow;

enum class DocumentGridSlot { number, item, description, quantity, unitPrice, discount, account, tax, warehouse, amount, remove };

// The columns in slot order; the tax column's header is the books' tax name.
[[nodiscard]] const std::vector<AcGridColumn> &documentGridColumns();
// The least width of the grid on a phone, with or without the warehouse column.
[[nodiscard]] int documentGridMinWidth(bool withWarehouse);

// The books' lists a line chooses from, and how they are shown.
struct DocumentLineChoices {
    bool purchase = false;
    Money money;
    std::vector<Product> products; // active
    QHash<QString, Product> productMap;
    std::vector<Account> accounts; // active
    QHash<QString, Account> accountMap;
    std::vector<TaxCode> taxCodes;
    std::vector<Warehouse> warehouses; // active
};

struct DocumentLineHooks {
    std::function<void()> changed;
    std::function<void(DocumentLineRow *row, const std::optional<Product> &product)> productPicked;
    std::function<void(DocumentLineRow *row)> quantityEdited;
    std::function<void(DocumentLineRow *row)> remove;
};

class DocumentLineRow final : public QWidget
{
    Q_OBJECT
public:
    DocumentLineRow(const DocumentLineChoices &choices, DocumentLineHooks hooks, QWidget *parent = nullptr);

    [[nodiscard]] const QString &key() const { return m_key; }
    [[nodiscard]] EditorLineTexts texts() const;
    // Writes the line as a stored or scanned one; its price then no longer follows quotes.
    void setTexts(const EditorLineTexts &texts);

    [[nodiscard]] const std::optional<QString> &productId() const { return m_texts.productId; }
    void setProductId(const std::optional<QString> &id);
    void setAccountId(const std::optional<QString> &id);
    void setTaxCodeId(const std::optional<QString> &id);
    void setDescription(const QString &text);

    [[nodiscard]] bool priceQuoted() const { return m_priceQuoted; }
    [[nodiscard]] const std::optional<QString> &priceNote() const { return m_priceNote; }
    // A quote's answer: the price, and the note of a special price (none for the standard one).
    void applyQuote(const QString &unitPrice, const std::optional<QString> &note);
    // The price no longer follows quotes (the product was cleared): answers on their way are dropped.
    void stopQuoting();
    // Numbers a quote request; only the answer to the newest one counts.
    [[nodiscard]] int nextQuoteTicket() { return ++m_quoteTicket; }
    [[nodiscard]] bool isLatestQuote(int ticket) const { return ticket == m_quoteTicket; }

    [[nodiscard]] std::optional<int> scanLine() const { return m_scanLine; }
    void setScanLine(std::optional<int> position) { m_scanLine = position; }
    // The messages of the scan's checks on this line; none: its number.
    void setChecks(const QStringList &messages);

    void setChoices(const DocumentLineChoices &choices);
    void setNumber(int number);
    void setAmount(const QString &amount);
    void setRemovable(bool removable);
    void setWarehouseShown(bool shown);

    [[nodiscard]] QLineEdit *descriptionInput() const { return m_description; }
    [[nodiscard]] QLineEdit *quantityInput() const { return m_quantity; }
    [[nodiscard]] QLineEdit *unitPriceInput() const { return m_unitPrice; }
    [[nodiscard]] QLineEdit *discountInput() const { return m_discount; }
    [[nodiscard]] AcPickerField<Product> *productField() const { return m_product; }
    [[nodiscard]] AcPickerField<Account> *accountField() const { return m_account; }
    [[nodiscard]] AcDropdown<QString> *taxField() const { return m_tax; }
    [[nodiscard]] AcDropdown<QString> *warehouseField() const { return m_warehouse; }
    [[nodiscard]] QLabel *amountLabel() const { return m_amount; }
    [[nodiscard]] QLabel *numberLabel() const { return m_number; }
    [[nodiscard]] RoleButton *removeButton() const { return m_remove; }
    [[nodiscard]] QWidget *priceStrip() const { return m_strip; }
    [[nodiscard]] bool isStockLine() const;

private:
    void cellInput(QLineEdit *&editor, const QString &hint, Qt::Alignment alignment, QWidget *&box);
    void showChoices();
    void showPriceNote();
    void priceTyped();

    QString m_key;
    DocumentLineHooks m_hooks;
    DocumentLineChoices m_choices;
    EditorLineTexts m_texts;
    bool m_priceQuoted = false;
    std::optional<QString> m_priceNote;
    int m_quoteTicket = 0;
    std::optional<int> m_scanLine;
    bool m_flagged = false;

    QLabel *m_number;
    AcIconView *m_warning;
    AcPickerField<Product> *m_product;
    QLineEdit *m_description = nullptr;
    QLineEdit *m_quantity = nullptr;
    QLineEdit *m_unitPrice = nullptr;
    QLineEdit *m_discount = nullptr;
    QWidget *m_unitPriceBox = nullptr;
    AcPickerField<Account> *m_account;
    AcDropdown<QString> *m_tax;
    AcDropdown<QString> *m_warehouse;
    AcGridCell *m_warehouseCell = nullptr;
    QLabel *m_amount;
    RoleButton *m_remove;
    AcPriceNoteStrip *m_strip;
};

} // namespace oz::accounting
