/*
 * Builds and runs one line of a trade document's grid. A look lists the columns; the constructor
 * makes the widgets for them, and layOut() then puts these and the kind's own into cells, so it
 * has to run before the row shows anything. What the line holds lives in m_typed, and the widgets
 * are refreshed from it whenever the shared choices are replaced. User edits are stored first and
 * then reported through the hooks, while the setters store and show without reporting. A quoted
 * price and its note stay until the user types a price, quoting is stopped or other texts are
 * loaded.
 */
#include "accounting/src/ui/screens/trade/trade_line_row.h"

#include "accounting/src/providers/lookups.h"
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

#include <algorithm>
#include <iterator>

namespace oz::accounting {
namespace {

// Under the item column: past the row number.
constexpr int kTradeStripIndent = 46;


AcTextStyle tradeLineAmountStyle()
{
    AcTextStyle style = AcText::amount();
    style.font.setWeight(QFont::DemiBold);
    return style;
}

// Ties a text field to its column. The name is appended to the look's name to form the editor's
// object name, and number asks for a numeric on-screen keyboard. The table below is indexed by
// casting TradeLineText, so its order has to match that enum.
struct TradeTextCell {
    TradeLinePart part;
    const char *name;
    Qt::Alignment alignment;
    bool number;
};

// By TradeLineText.
constexpr std::array<TradeTextCell, 5> kTradeTextCells{{
    {TradeLinePart::description, "Description", Qt::AlignLeft, false},
    {TradeLinePart::quantity, "Quantity", Qt::AlignRight, true},
    {TradeLinePart::unit, "Unit", Qt::AlignLeft, false},
    {TradeLinePart::unitPrice, "UnitPrice", Qt::AlignRight, true},
    {TradeLinePart::discount, "Discount", Qt::AlignRight, true},
}};

// Copies the active items in their original order; the source list stays as it is.
template<class T>
std::vector<T> activeOnes(const std::vector<T> &all)
{
    std::vector<T> active;
    std::copy_if(all.begin(), all.end(), std::back_inserter(active), [](const T &item) { return item.isActive; });
    return active;
}

} // namespace

namespace {

// The heading of each figure cell a kind's line may have.
QString figureHeading(TradeLinePart part)
{
    using enum TradeLinePart;
    // Built on the first call and shared by later ones. A part without an entry gets an empty
    // heading.
    static const QHash<TradeLinePart, QString> headings{{quantity, QStringLiteral("Qty")},     {unit, QStringLiteral("Unit")},
                                                        {unitPrice, QStringLiteral("Unit price")}, {discount, QStringLiteral("Disc %")},
                                                        {account, QStringLiteral("Account")},  {tax, QStringLiteral("Tax")},
                                                        {warehouse, QStringLiteral("Warehouse")}, {amount, QStringLiteral("Amount")}};
    return headings.value(part);
}

// Numbers align to the end of their cells.
bool isFigureNumber(TradeLinePart part)
{
    return part == TradeLinePart::quantity || part == TradeLinePart::unitPrice || part == TradeLinePart::discount || part == TradeLinePart::amount;
}

} // namespace

// The number, item and description columns come first and the remove column last, whatever the
// kind; its figures stand between them in the order given.
std::vector<TradeLineColumn> tradeLineColumns(const std::vector<TradeFigure> &figures)
{
    std::vector<TradeLineColumn> columns{{TradeLinePart::number, {.header = QStringLiteral("#"), .fixedWidth = 38, .centred = true}},
                                         {TradeLinePart::item, {.header = QStringLiteral("Item"), .flex = 3}},
                                         {TradeLinePart::description, {.header = QStringLiteral("Description"), .flex = 5}}};
    for (const TradeFigure &figure : figures) {
        // A positive flex wins and the figure's width is then ignored; with flex 0 and width 90
        // the column is fixed at 90.
        AcGridColumn column{.header = figureHeading(figure.part), .alignEnd = isFigureNumber(figure.part)};
        if (figure.flex > 0)
            column.flex = figure.flex;
        else
            column.fixedWidth = figure.width;
        columns.push_back({figure.part, column});
    }
    columns.push_back({TradeLinePart::remove, {.header = QString(), .fixedWidth = 36}});
    return columns;
}

// Keeps the order of columns, so a place found by indexOf() is also the column's place in the
// grid.
std::vector<AcGridColumn> TradeLineLook::gridColumns() const
{
    std::vector<AcGridColumn> grid;
    for (const TradeLineColumn &column : columns)
        grid.push_back(column.column);
    return grid;
}

// A part the look lacks gives columns.size(), one past the last index, so compare with the size
// before using the result.
std::size_t TradeLineLook::indexOf(TradeLinePart part) const
{
    const auto found = std::find_if(columns.begin(), columns.end(), [part](const TradeLineColumn &column) { return column.part == part; });
    return std::size_t(found - columns.begin());
}

// Only the lists offered for picking are cut down to active items. The maps are passed on whole,
// so a line can still look up a product by id that is no longer offered. Tax codes are also passed
// uncut, and setTaxCodeId() derives its choices from them.
std::shared_ptr<const TradeLineChoices> tradeLineChoices(const Lookups &lookups, const Money &money, bool purchase)
{
    return std::make_shared<const TradeLineChoices>(TradeLineChoices{.purchase = purchase,
                                                                     .money = money,
                                                                     .products = activeOnes(lookups.products()),
                                                                     .productMap = lookups.productMap(),
                                                                     .taxCodes = lookups.taxCodes(),
                                                                     .accounts = activeOnes(lookups.accounts()),
                                                                     .accountMap = lookups.accountMap(),
                                                                     .warehouses = activeOnes(lookups.warehouses())});
}

// Makes the widgets but no layout; layOut() does that. The choices must not be null, as the price
// hint is read from them here. Of the hooks, quantityEdited is tested before it is called; the
// others are called directly and have to be set.
TradeLineRow::TradeLineRow(const TradeLineLook &look, std::shared_ptr<const TradeLineChoices> choices, TradeLineHooks hooks,
                           QWidget *parent)
    : QWidget(parent), m_look(look), m_key(Uuid::v4()), m_choices(std::move(choices)), m_hooks(std::move(hooks)),
      m_number(acLabel(look.name + QStringLiteral("Number"), QString(), &AcText::muted)),
      m_warning(new AcIconView(AcIcon::warning, 16, &AcColors::amber700)),
      m_product(new AcPickerField<Product>({
          .labelOf = &productChoiceLabel,
          .subtitleOf =
              [this](const Product &product) { return productChoiceSubtitle(product, m_choices->money, m_choices->purchase); },
          .onChanged = [this](const std::optional<Product> &product) { m_hooks.productPicked(this, product); },
          .hint = QStringLiteral("Free text"),
          .clearable = true,
          .dense = true,
          .title = look.pickerTitle,
      })),
      m_tax(new AcDropdown<QString>({.onChanged =
                                         [this](const QString &id) {
                                             // An empty id from the dropdown means no tax code and
                                             // is stored as none. Storing comes before the report,
                                             // so the page redraws its figures with the new code.
                                             setTaxCodeId(id.isEmpty() ? std::nullopt : std::optional(id));
                                             m_hooks.changed();
                                         },
                                     .isInline = true})),
      m_amount(acLabel(look.name + QStringLiteral("Amount"), QString(), &tradeLineAmountStyle)),
      m_remove(acCompactIconButton(AcIcon::trash, QStringLiteral("Remove line"), [this] { m_hooks.remove(this); }))
{
    setObjectName(look.name + QStringLiteral("Row"));
    // Set before the loop below, which copies the stored texts into the editors, so a new row
    // shows a quantity of 1.
    m_typed.texts[std::size_t(TradeLineText::quantity)] = QStringLiteral("1");
    m_number->setAlignment(Qt::AlignCenter);
    m_warning->hide();
    m_product->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    m_tax->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    m_amount->setContentsMargins(10, 0, 10, 0);
    m_amount->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // A new amount repaints its cell only: the fixed column never grows with it.
    m_amount->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
    if (look.priceNotes)
        m_priceStrip = new AcPriceNoteStrip(kTradeStripIndent);

    for (std::size_t field = 0; field < kTradeTextCells.size(); ++field) {
        const TradeTextCell &cell = kTradeTextCells[field];
        // A field without a column gets no editor, so its entries in m_inputs and m_boxes have to
        // be tested before use. Its text is still kept in m_typed.
        if (look.indexOf(cell.part) == look.columns.size())
            continue;
        QLineEdit *editor = acGridEditor(cell.alignment);
        editor->setObjectName(look.name + QLatin1String(cell.name));
        if (cell.number)
            editor->setInputMethodHints(Qt::ImhFormattedNumbersOnly);
        const QString hint = cell.part == TradeLinePart::description ? look.descriptionHint
                             : cell.part == TradeLinePart::unit      ? QStringLiteral("Unit")
                             : cell.part == TradeLinePart::unitPrice ? m_choices->money.editable(0)
                             : cell.part == TradeLinePart::discount  ? QStringLiteral("0")
                                                                     : QString();
        m_boxes[field] = acGridInputBox(editor, hint, cell.alignment);
        m_inputs[field] = editor;
        editor->setText(m_typed.texts[field]);
        // Qt emits textEdited for the user's edits but not for setText(). A price filled in by
        // applyPrice() therefore does not come back as a typed one, which would stop the quoting.
        connect(editor, &QLineEdit::textEdited, this,
                [this, field](const QString &text) { textTyped(TradeLineText(field), text); });
    }
}

// Puts one cell per column of the look, then the bands in under, then the price strip. It installs
// the row's layout and appends to m_cells, so it is to be called once. The widgets in own serve
// the account and warehouse columns; a column whose part is not in own gets a cell without a
// child.
void TradeLineRow::layOut(const std::vector<std::pair<TradeLinePart, QWidget *>> &own, const std::vector<QWidget *> &under)
{
    // The number and the warning icon share one cell, and setChecks() shows one or the other.
    auto *numberCell = new QWidget;
    auto *numberBox = new QHBoxLayout(numberCell);
    numberBox->setContentsMargins(0, 0, 0, 0);
    numberBox->addWidget(m_number, 0, Qt::AlignCenter);
    numberBox->addWidget(m_warning, 0, Qt::AlignCenter);

    const auto grey = [] { return AcColors::slate50(); };
    for (std::size_t index = 0; index < m_look.columns.size(); ++index) {
        const TradeLinePart part = m_look.columns[index].part;
        QWidget *child = nullptr;
        std::function<QColor()> background;
        switch (part) {
        case TradeLinePart::number:
            child = numberCell;
            // Transparent while flagged, so the row's amber shows through the number cell too.
            background = [this] { return m_flagged ? QColor(Qt::transparent) : AcColors::slate50(); };
            break;
        case TradeLinePart::item: child = m_product; break;
        case TradeLinePart::tax: child = m_tax; break;
        case TradeLinePart::amount:
            child = m_amount;
            background = grey;
            break;
        case TradeLinePart::remove: child = m_remove; break;
        case TradeLinePart::description:
        case TradeLinePart::quantity:
        case TradeLinePart::unit:
        case TradeLinePart::unitPrice:
        case TradeLinePart::discount:
            // Finds the box by its part, since the order of the columns need not be the order of
            // the text fields.
            for (std::size_t field = 0; field < kTradeTextCells.size(); ++field)
                if (kTradeTextCells[field].part == part)
                    child = m_boxes[field];
            break;
        case TradeLinePart::account:
        case TradeLinePart::warehouse:
            for (const auto &[ownPart, widget] : own)
                if (ownPart == part)
                    child = widget;
            break;
        }
        // Cells are added in column order, which is what lets cellOf() use the look's index. The
        // second argument is true for the last column.
        m_cells.push_back(new AcGridCell(m_look.columns[index].column, index + 1 == m_look.columns.size(), child, std::move(background)));
    }
    auto *grid =
        new AcGridRow(m_look.gridColumns(), m_cells, [this] { return m_flagged ? AcColors::amber50() : QColor(Qt::transparent); });

    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->addWidget(grid);
    for (QWidget *band : under)
        column->addWidget(band);
    if (m_priceStrip)
        column->addWidget(m_priceStrip);
    // The pickers have had no items until now; this fills them and shows the product and tax code
    // already stored.
    showChoices();
    showPrice();
}

// Null for a part the look lacks, and for every part before layOut() has made the cells.
AcGridCell *TradeLineRow::cellOf(TradeLinePart part) const
{
    const std::size_t index = m_look.indexOf(part);
    return index < m_cells.size() ? m_cells[index] : nullptr;
}

// The text is stored before any hook runs, because the page reads the row back: askPrice() takes
// the quantity from it.
void TradeLineRow::textTyped(TradeLineText field, const QString &text)
{
    m_typed.texts.at(std::size_t(field)) = text;
    if (field == TradeLineText::unitPrice) {
        // A price the user typed is theirs: quotes no longer replace it.
        stopQuoting();
    } else if (field == TradeLineText::quantity && m_hooks.quantityEdited && quantityAsksPrice()) {
        // Figures are redrawn at the present price first, then the new price is asked for; its
        // answer brings another redraw through the editor.
        m_hooks.changed();
        m_hooks.quantityEdited(this);
        return;
    }
    m_hooks.changed();
}

// Replaces everything the line holds. The loaded price counts as the line's own, not as a quoted
// one, so the mark and the note go.
void TradeLineRow::showTyped(TradeLineTexts typed)
{
    m_typed = std::move(typed);
    for (std::size_t field = 0; field < m_inputs.size(); ++field)
        if (m_inputs[field])
            m_inputs[field]->setText(m_typed.texts[field]);
    m_priceQuoted = false;
    m_priceNote.reset();
    // Without cells layOut() has not run yet, and it ends with these same two calls.
    if (!m_cells.empty()) {
        showChoices();
        showPrice();
    }
}

// Stores the text even when the look has no editor for it. No hook is called, so the caller
// redraws the figures, as pickProduct() does after filling a line.
void TradeLineRow::setText(TradeLineText field, const QString &text)
{
    m_typed.texts.at(std::size_t(field)) = text;
    if (QLineEdit *editor = input(field))
        editor->setText(text);
}

// The id is kept even when the map does not have it: the picker then shows nothing, and a later
// setChoices() whose map has the product brings it up.
void TradeLineRow::setProductId(const std::optional<QString> &id)
{
    m_typed.productId = id;
    m_product->setValue(id && m_choices->productMap.contains(*id) ? std::optional(m_choices->productMap.value(*id)) : std::nullopt);
    showOwnChoices();
}

// The items are rebuilt for each new id, since the choices depend on the code the line holds as
// well as on the books' list.
void TradeLineRow::setTaxCodeId(const std::optional<QString> &id)
{
    m_typed.taxCodeId = id;
    m_tax->setItems(taxCodeChoices(m_choices->taxCodes, id), id.value_or(QString()));
}

// Shows a price from the books. An empty note, as askPrice() passes for a standard price, takes
// away the note of an earlier quote.
void TradeLineRow::applyPrice(const QString &unitPrice, const std::optional<QString> &note)
{
    setText(TradeLineText::unitPrice, unitPrice);
    // A kind that shows no price notes takes the price as a starting value that stays put.
    if (!m_look.priceNotes)
        return;
    m_priceQuoted = true;
    m_priceNote = note;
    showPrice();
}

// Drops the note alone; the price still counts as quoted, unlike after stopQuoting().
void TradeLineRow::clearPriceNote()
{
    m_priceNote.reset();
    showPrice();
}

// Ends the tie between price and quotes but leaves the price text as it stands. Raising the ticket
// is what makes askPrice() drop a pending answer when it checks isLatestQuote().
void TradeLineRow::stopQuoting()
{
    // An answer still on its way is for a price the user no longer wants.
    ++m_quoteTicket;
    m_priceQuoted = false;
    clearPriceNote();
}

void TradeLineRow::showPrice()
{
    if (m_priceStrip)
        m_priceStrip->setNote(m_priceNote);
}

// An empty list clears the flag and brings the number back; several messages stand one per line in
// the tooltip. The row and number backgrounds are functions reading m_flagged, hence the repaint
// at the end.
void TradeLineRow::setChecks(const QStringList &messages)
{
    m_flagged = !messages.isEmpty();
    m_number->setVisible(!m_flagged);
    m_warning->setVisible(m_flagged);
    m_warning->setToolTip(messages.join(QLatin1Char('\n')));
    update();
}

// Swaps in the books' new lists, which must not be null. The product subtitles read m_choices when
// they are asked for, so they follow the swap by themselves.
void TradeLineRow::setChoices(std::shared_ptr<const TradeLineChoices> choices)
{
    m_choices = std::move(choices);
    // The hint is a zero written in the books' money, so it is renewed with it; the box is null
    // when the look has no unit price column.
    if (AcInputBox *box = m_boxes[std::size_t(TradeLineText::unitPrice)])
        box->setHint(m_choices->money.editable(0));
    showChoices();
    showPrice();
}

// Items go in before the value, and the stored ids are then applied again, so the line's product
// and tax code outlast a change of the lists.
void TradeLineRow::showChoices()
{
    m_product->setItems(m_choices->products);
    setProductId(m_typed.productId);
    setTaxCodeId(m_typed.taxCodeId);
}

void TradeLineRow::setNumber(int number)
{
    m_number->setText(QString::number(number));
}

// Takes text that is already formatted; the row does no arithmetic of its own.
void TradeLineRow::setAmount(const QString &amount)
{
    m_amount->setText(amount);
}

// Disabled rather than hidden, so the column keeps its button. TradeEditorOf::removeLine() reads
// this state to decide whether focus goes to the button or to the description.
void TradeLineRow::setRemovable(bool removable)
{
    m_remove->setEnabled(removable);
}

} // namespace oz::accounting
