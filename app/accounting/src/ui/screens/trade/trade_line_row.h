#pragma once
// One line of a trade document's grid (an invoice's or a bill's, a quote's, a purchase
// order's): its number, the product chosen from the catalogue, the texts typed in its cells, the
// tax code and the amount the editor works out, the button that removes it and, under the
// cells, the note of a special price. A line whose scanned original failed a check shows a
// warning in place of its number on an amber row. The editor owns the rows and decides what an
// edit means; a row reports each edit through its hooks. Each row is known by a random key that
// stays with it while rows before it come and go.
//
// Which cells a kind's row has, in which order, is its TradeLineLook. A kind's row derives from
// TradeLineRowOf<Row, Texts>, which reads and writes the kind's own texts (each kind's texts
// have productId, taxCodeId, description, quantity and unitPrice, and a unit and a discount
// where the kind has those cells):
//
//   class QuoteLineRow final : public TradeLineRowOf<QuoteLineRow, QuoteRowValues> { … };
#include "accounting/src/data/schema/account.h"
#include "accounting/src/data/schema/product.h"
#include "accounting/src/data/schema/tax_code.h"
#include "accounting/src/data/schema/warehouse.h"
#include "accounting/src/domain/money.h"
#include "accounting/src/ui/kit/ac_page_layout.h"
#include "components/role_button.h"

#include <QHash>
#include <QString>
#include <QStringList>
#include <QWidget>

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

class QLabel;
class QLineEdit;
class QVBoxLayout;

namespace oz::accounting {

class AcGridCell;
class AcIconView;
class AcInputBox;
class AcPriceNoteStrip;
class Lookups;
template<class T>
class AcDropdown;
template<class T>
class AcPickerField;

// What a cell of a line holds. The account and the warehouse are a kind's own cells.
enum class TradeLinePart { number, item, description, quantity, unit, unitPrice, discount, account, tax, warehouse, amount, remove };

// The cells typed into, in the order TradeLineTexts keeps them.
enum class TradeLineText { description, quantity, unit, unitPrice, discount };

struct TradeLineColumn {
    TradeLinePart part;
    AcGridColumn column;
};

// A figure cell of a kind's line: its part and its width, or its share of the room left.
struct TradeFigure {
    TradeLinePart part;
    int width = 0;
    int flex = 0;
};

// A line's columns: its number, item and description, the kind's `figures` in order under their
// headings ("Qty", "Unit price"…; numbers aligned to the end), and its Remove button.
[[nodiscard]] std::vector<TradeLineColumn> tradeLineColumns(const std::vector<TradeFigure> &figures);

struct TradeLineLook {
    // "quoteLine": the row is "quoteLineRow", its parts "quoteLineNumber", "quoteLineDescription"…
    QString name;
    std::vector<TradeLineColumn> columns;
    QString descriptionHint;
    // The title of the product picker's dialog; none: its hint's.
    QString pickerTitle;
    // Whether a special price's note shows under the cells.
    bool priceNotes = false;

    [[nodiscard]] std::vector<AcGridColumn> gridColumns() const;
    // Where `part` stands among the columns; the column count when the kind has no such cell.
    [[nodiscard]] std::size_t indexOf(TradeLinePart part) const;
};

// The books' lists a line chooses from, and how they are shown. The editor's rows share one.
struct TradeLineChoices {
    bool purchase = false;
    Money money;
    std::vector<Product> products; // active
    QHash<QString, Product> productMap;
    std::vector<TaxCode> taxCodes;
    std::vector<Account> accounts; // active
    QHash<QString, Account> accountMap;
    std::vector<Warehouse> warehouses; // active
};

[[nodiscard]] std::shared_ptr<const TradeLineChoices> tradeLineChoices(const Lookups &lookups, const Money &money, bool purchase);

// What is typed on every kind of line.
struct TradeLineTexts {
    std::optional<QString> productId;
    std::optional<QString> taxCodeId;
    std::array<QString, 5> texts; // by TradeLineText
};

class TradeLineRow;

struct TradeLineHooks {
    std::function<void()> changed;
    std::function<void(TradeLineRow *row, const std::optional<Product> &product)> productPicked;
    // A quantity typed while the price follows it; none: a quantity is only a change.
    std::function<void(TradeLineRow *row)> quantityEdited;
    std::function<void(TradeLineRow *row)> remove;
};

class TradeLineRow : public QWidget
{
    Q_OBJECT
public:
    [[nodiscard]] const QString &key() const { return m_key; }
    [[nodiscard]] const std::optional<QString> &productId() const { return m_typed.productId; }
    void setProductId(const std::optional<QString> &id);
    void setTaxCodeId(const std::optional<QString> &id);
    // Writes `text` into its cell as if typed, without reporting it.
    void setText(TradeLineText field, const QString &text);
    [[nodiscard]] const QString &text(TradeLineText field) const { return m_typed.texts.at(std::size_t(field)); }

    // A price answer: the unit price, and the note of a special price (none for the standard one).
    // The price then follows the quantity, where the kind shows price notes.
    void applyPrice(const QString &unitPrice, const std::optional<QString> &note);
    [[nodiscard]] bool priceQuoted() const { return m_priceQuoted; }
    [[nodiscard]] const std::optional<QString> &priceNote() const { return m_priceNote; }
    void clearPriceNote();
    // The price no longer follows the quantity (the product was cleared, a price typed): answers
    // on their way are dropped.
    void stopQuoting();
    // Numbers a price request; only the answer to the newest one counts.
    [[nodiscard]] int nextQuoteTicket() { return ++m_quoteTicket; }
    [[nodiscard]] bool isLatestQuote(int ticket) const { return ticket == m_quoteTicket; }

    // The messages of the scan's checks on this line; none: its number.
    void setChecks(const QStringList &messages);

    void setChoices(std::shared_ptr<const TradeLineChoices> choices);
    void setNumber(int number);
    void setAmount(const QString &amount);
    void setRemovable(bool removable);

    [[nodiscard]] QLineEdit *input(TradeLineText field) const { return m_inputs.at(std::size_t(field)); }
    [[nodiscard]] QLineEdit *descriptionInput() const { return input(TradeLineText::description); }
    [[nodiscard]] QLineEdit *quantityInput() const { return input(TradeLineText::quantity); }
    [[nodiscard]] QLineEdit *unitInput() const { return input(TradeLineText::unit); }
    [[nodiscard]] QLineEdit *unitPriceInput() const { return input(TradeLineText::unitPrice); }
    [[nodiscard]] QLineEdit *discountInput() const { return input(TradeLineText::discount); }
    [[nodiscard]] AcPickerField<Product> *productField() const { return m_product; }
    [[nodiscard]] AcDropdown<QString> *taxField() const { return m_tax; }
    [[nodiscard]] QLabel *numberLabel() const { return m_number; }
    [[nodiscard]] QLabel *amountLabel() const { return m_amount; }
    [[nodiscard]] RoleButton *removeButton() const { return m_remove; }
    [[nodiscard]] AcPriceNoteStrip *priceNoteStrip() const { return m_priceStrip; }

protected:
    TradeLineRow(const TradeLineLook &look, std::shared_ptr<const TradeLineChoices> choices, TradeLineHooks hooks,
                 QWidget *parent);

    [[nodiscard]] const TradeLineChoices &choices() const { return *m_choices; }
    [[nodiscard]] const TradeLineTexts &typed() const { return m_typed; }
    // Writes every common text into its cell; the price no longer follows quotes.
    void showTyped(TradeLineTexts typed);
    void changed() { m_hooks.changed(); }
    // Lays the cells out in the look's order, a kind's own cells (the account, the warehouse)
    // from `own`, and `under` beneath them; the last line of a kind's constructor.
    void layOut(const std::vector<std::pair<TradeLinePart, QWidget *>> &own = {}, const std::vector<QWidget *> &under = {});
    [[nodiscard]] AcGridCell *cellOf(TradeLinePart part) const;

    // Whether a typed quantity asks for the price again: while a quoted price follows it.
    [[nodiscard]] virtual bool quantityAsksPrice() const { return m_priceQuoted; }
    // The price or its note changed.
    virtual void showPrice();
    // The product changed, or the books' lists: the cells a kind adds show theirs.
    virtual void showOwnChoices() {}

private:
    void showChoices();
    void textTyped(TradeLineText field, const QString &text);

    const TradeLineLook &m_look;
    QString m_key;
    std::shared_ptr<const TradeLineChoices> m_choices;
    TradeLineHooks m_hooks;
    TradeLineTexts m_typed;
    bool m_priceQuoted = false;
    std::optional<QString> m_priceNote;
    int m_quoteTicket = 0;
    bool m_flagged = false;

    QLabel *m_number;
    AcIconView *m_warning;
    AcPickerField<Product> *m_product;
    AcDropdown<QString> *m_tax;
    std::array<QLineEdit *, 5> m_inputs{};
    std::array<AcInputBox *, 5> m_boxes{};
    QLabel *m_amount;
    RoleButton *m_remove;
    AcPriceNoteStrip *m_priceStrip = nullptr;
    std::vector<AcGridCell *> m_cells;
};

// A kind's row: its texts as the kind keeps them, and hooks that hand the kind's row type.
template<class Row, class Texts>
class TradeLineRowOf : public TradeLineRow
{
public:
    struct Hooks {
        std::function<void()> changed;
        std::function<void(Row *row, const std::optional<Product> &product)> productPicked;
        std::function<void(Row *row)> quantityEdited;
        std::function<void(Row *row)> remove;
    };

    // A kind whose line has no cells of its own takes this one: `Row::look()` laid out as it is.
    TradeLineRowOf(const Texts &texts, std::shared_ptr<const TradeLineChoices> choices, Hooks hooks)
        : TradeLineRowOf(Row::look(), std::move(choices), std::move(hooks), nullptr)
    {
        setTexts(texts);
        layOut();
    }

    // What is typed, as the kind keeps it.
    [[nodiscard]] Texts texts() const
    {
        Texts texts = m_own;
        texts.productId = typed().productId;
        texts.taxCodeId = typed().taxCodeId;
        texts.description = text(TradeLineText::description);
        texts.quantity = text(TradeLineText::quantity);
        texts.unitPrice = text(TradeLineText::unitPrice);
        if constexpr (requires { texts.unit; })
            texts.unit = text(TradeLineText::unit);
        if constexpr (requires { texts.discount; })
            texts.discount = text(TradeLineText::discount);
        return texts;
    }

    // Writes the line as a stored, scanned or new one; its price then no longer follows quotes.
    void setTexts(const Texts &texts)
    {
        m_own = texts;
        TradeLineTexts typed{.productId = texts.productId, .taxCodeId = texts.taxCodeId};
        typed.texts[std::size_t(TradeLineText::description)] = texts.description;
        typed.texts[std::size_t(TradeLineText::quantity)] = texts.quantity;
        typed.texts[std::size_t(TradeLineText::unitPrice)] = texts.unitPrice;
        if constexpr (requires { texts.unit; })
            typed.texts[std::size_t(TradeLineText::unit)] = texts.unit;
        if constexpr (requires { texts.discount; })
            typed.texts[std::size_t(TradeLineText::discount)] = texts.discount;
        showTyped(std::move(typed));
    }

protected:
    TradeLineRowOf(const TradeLineLook &look, std::shared_ptr<const TradeLineChoices> choices, Hooks hooks, QWidget *parent)
        : TradeLineRow(look, std::move(choices),
                       {.changed = std::move(hooks.changed),
                        .productPicked =
                            [picked = std::move(hooks.productPicked)](TradeLineRow *row, const std::optional<Product> &product) {
                                picked(static_cast<Row *>(row), product);
                            },
                        .quantityEdited = hooks.quantityEdited ? std::function<void(TradeLineRow *)>(
                                                                     [edited = hooks.quantityEdited](TradeLineRow *row) {
                                                                         edited(static_cast<Row *>(row));
                                                                     })
                                                               : std::function<void(TradeLineRow *)>(),
                        .remove = [remove = std::move(hooks.remove)](TradeLineRow *row) { remove(static_cast<Row *>(row)); }},
                       parent)
    {
    }

    // The kind's own texts beyond the common ones.
    [[nodiscard]] Texts &own() { return m_own; }
    [[nodiscard]] const Texts &own() const { return m_own; }

private:
    Texts m_own{};
};

} // namespace oz::accounting
