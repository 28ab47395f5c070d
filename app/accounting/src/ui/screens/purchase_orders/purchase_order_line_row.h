#pragma once
// One line of the purchase order editor's grid: the chosen product and tax code, the account a
// loaded line came with, and the four texts. The editor owns the rows and decides what an
// edit means; a row reports each edit through its hooks. Each row is known by a random key
// that stays with it while rows before it come and go.
#include "accounting/src/data/schema/product.h"
#include "accounting/src/data/schema/tax_code.h"
#include "accounting/src/domain/money.h"
#include "accounting/src/ui/kit/ac_page_layout.h"
#include "accounting/src/ui/screens/purchase_orders/purchase_order_editor_rules.h"
#include "components/role_button.h"

#include <QHash>
#include <QString>
#include <QWidget>

#include <functional>
#include <optional>
#include <vector>

class QLabel;
class QLineEdit;

namespace oz::accounting {

class AcInputBox;
template<class T>
class AcDropdown;
template<class T>
class AcPickerField;

class PurchaseOrderLineRow;

enum class OrderGridSlot { number, item, description, quantity, unit, unitPrice, tax, amount, remove };

// The columns in slot order; the tax column's header is the books' tax name.
[[nodiscard]] const std::vector<AcGridColumn> &orderGridColumns();

// The books' lists a line chooses from, and how they are shown.
struct OrderLineChoices {
    Money money;
    std::vector<Product> products; // active
    QHash<QString, Product> productMap;
    std::vector<TaxCode> taxCodes;
};

struct OrderLineHooks {
    std::function<void()> changed;
    std::function<void(PurchaseOrderLineRow *row, const std::optional<Product> &product)> productPicked;
    std::function<void(PurchaseOrderLineRow *row)> remove;
};

class PurchaseOrderLineRow final : public QWidget
{
    Q_OBJECT
public:
    PurchaseOrderLineRow(const OrderLineChoices &choices, OrderLineHooks hooks, QWidget *parent = nullptr);

    [[nodiscard]] const QString &key() const { return m_key; }
    [[nodiscard]] const OrderLineTexts &texts() const { return m_texts; }
    void setTexts(const OrderLineTexts &texts);

    // What picking a product writes into the row.
    void setProductId(const std::optional<QString> &id);
    void setTaxCodeId(const std::optional<QString> &id);
    void setDescription(const QString &text);
    void setUnit(const QString &text);
    void setUnitPrice(const QString &text);

    // Numbers a price question; only the answer to the newest one counts.
    [[nodiscard]] int nextQuoteTicket() { return ++m_quoteTicket; }
    [[nodiscard]] bool isLatestQuote(int ticket) const { return ticket == m_quoteTicket; }

    void setChoices(const OrderLineChoices &choices);
    void setNumber(int number);
    void setAmount(const QString &amount);
    void setRemovable(bool removable);

    [[nodiscard]] QLineEdit *descriptionInput() const { return m_description; }
    [[nodiscard]] QLineEdit *quantityInput() const { return m_quantity; }
    [[nodiscard]] QLineEdit *unitInput() const { return m_unit; }
    [[nodiscard]] QLineEdit *unitPriceInput() const { return m_unitPrice; }
    [[nodiscard]] AcPickerField<Product> *productField() const { return m_product; }
    [[nodiscard]] AcDropdown<QString> *taxField() const { return m_tax; }
    [[nodiscard]] QLabel *amountLabel() const { return m_amount; }
    [[nodiscard]] RoleButton *removeButton() const { return m_remove; }

private:
    AcInputBox *cellInput(QLineEdit *&editor, const QString &objectName, const QString &hint, Qt::Alignment alignment,
                       QString OrderLineTexts::*text);
    void showChoices();

    QString m_key;
    OrderLineHooks m_hooks;
    OrderLineChoices m_choices;
    OrderLineTexts m_texts;
    int m_quoteTicket = 0;

    QLabel *m_number;
    AcPickerField<Product> *m_product;
    QLineEdit *m_description = nullptr;
    QLineEdit *m_quantity = nullptr;
    QLineEdit *m_unit = nullptr;
    QLineEdit *m_unitPrice = nullptr;
    AcInputBox *m_unitPriceBox = nullptr;
    AcDropdown<QString> *m_tax;
    QLabel *m_amount;
    RoleButton *m_remove;
};

} // namespace oz::accounting
