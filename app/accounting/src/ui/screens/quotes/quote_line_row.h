#pragma once
// One row of the quote editor's grid: a free-text line, a catalogue product priced for the
// customer, a heading, or a line generated from production tasks, with the band of the
// generated price and the note of a special price under it. The editor owns the rows and
// decides what an edit means; a row reports each edit through its hooks. Each row is known by a
// random key that stays with it while rows before it come and go.
#include "accounting/src/data/schema/product.h"
#include "accounting/src/data/schema/tax_code.h"
#include "accounting/src/domain/money.h"
#include "accounting/src/ui/kit/ac_page_layout.h"
#include "accounting/src/ui/screens/quotes/quote_editor_rules.h"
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

class AcPriceNoteStrip;
class GeneratedLineStrip;
class QuoteLineRow;
template<class T>
class AcDropdown;
template<class T>
class AcPickerField;

enum class QuoteGridSlot { number, item, description, quantity, unit, unitPrice, discount, tax, amount, remove };

// The columns in slot order; the tax column's header is the books' tax name.
[[nodiscard]] const std::vector<AcGridColumn> &quoteGridColumns();

// The books' lists a row chooses from.
struct QuoteRowChoices {
    Money money;
    std::vector<Product> products; // active
    QHash<QString, Product> productMap;
    std::vector<TaxCode> taxCodes;
};

struct QuoteRowHooks {
    std::function<void()> changed;
    std::function<void(QuoteLineRow *row, const std::optional<Product> &product)> productPicked;
    std::function<void(QuoteLineRow *row)> quantityEdited;
    std::function<void(QuoteLineRow *row)> remove;
};

class QuoteLineRow final : public QWidget
{
    Q_OBJECT
public:
    QuoteLineRow(QuoteRowValues values, QuoteRowChoices choices, QuoteRowHooks hooks, QWidget *parent = nullptr);

    [[nodiscard]] const QString &key() const { return m_key; }
    [[nodiscard]] const QuoteRowValues &values() const { return m_values; }

    void setProductId(const std::optional<QString> &id);
    void setTaxCodeId(const std::optional<QString> &id);
    void setDescription(const QString &text);
    void setUnit(const QString &text);
    // A price answer: the unit price and the note of a special price (none for the standard one).
    void applyPrice(const QString &unitPrice, const std::optional<QString> &note);
    void clearPriceNote();
    [[nodiscard]] const std::optional<QString> &priceNote() const { return m_priceNote; }
    // Numbers a price request; only the answer to the newest one counts.
    [[nodiscard]] int nextPriceTicket() { return ++m_priceTicket; }
    [[nodiscard]] bool isLatestPrice(int ticket) const { return ticket == m_priceTicket; }

    void setChoices(QuoteRowChoices choices);
    void setNumber(int number);
    void setAmount(const QString &amount);
    void setRemovable(bool removable);

    [[nodiscard]] QLineEdit *descriptionInput() const { return m_description; }
    [[nodiscard]] QLineEdit *quantityInput() const { return m_quantity; }
    [[nodiscard]] QLineEdit *unitInput() const { return m_unit; }
    [[nodiscard]] QLineEdit *unitPriceInput() const { return m_unitPrice; }
    [[nodiscard]] QLineEdit *discountInput() const { return m_discount; }
    [[nodiscard]] AcPickerField<Product> *productField() const { return m_product; }
    [[nodiscard]] AcDropdown<QString> *taxField() const { return m_tax; }
    [[nodiscard]] QLabel *amountLabel() const { return m_amount; }
    [[nodiscard]] RoleButton *removeButton() const { return m_remove; }
    [[nodiscard]] GeneratedLineStrip *generatedStrip() const { return m_generated; }
    [[nodiscard]] AcPriceNoteStrip *priceNoteStrip() const { return m_priceStrip; }

private:
    // An editor of one of the row's texts in its cell's box; each edit stores the text, then runs `edited`.
    QLineEdit *textCell(QString QuoteRowValues::*field, const QString &objectName, const QString &hint, Qt::Alignment alignment,
                        QWidget *&box, std::function<void()> edited);
    void showChoices();
    void showStrips();

    QString m_key;
    QuoteRowValues m_values;
    QuoteRowChoices m_choices;
    QuoteRowHooks m_hooks;
    std::optional<QString> m_priceNote;
    int m_priceTicket = 0;

    QLabel *m_number;
    AcPickerField<Product> *m_product;
    QLineEdit *m_description = nullptr;
    QLineEdit *m_quantity = nullptr;
    QLineEdit *m_unit = nullptr;
    QLineEdit *m_unitPrice = nullptr;
    QLineEdit *m_discount = nullptr;
    QWidget *m_unitPriceBox = nullptr;
    AcDropdown<QString> *m_tax;
    QLabel *m_amount;
    RoleButton *m_remove;
    GeneratedLineStrip *m_generated;
    AcPriceNoteStrip *m_priceStrip;
};

} // namespace oz::accounting
