/*
 * Turns the tree of items a builder holds into live Qt layouts. build() picks the Qt class for the
 * kind, and a fill function walks the items in order: settings change the layout itself, row
 * breaks steer a Form or Grid, and the rest become layout items. A nested builder leads back to
 * build(), so the tree is made depth first. Each build makes new labels, spacers and nested
 * layouts, but uses the very widgets and QLayouts the items point to.
 */
#include "toolkit/layout/layout.h"

#include <QBoxLayout>
#include <QFormLayout>
#include <QGridLayout>
#include <QLabel>
#include <QLoggingCategory>

namespace tk::layout {

Q_LOGGING_CATEGORY(lcLayout, "ozmira.layout")

Item::Item(const Layout &layout) : m_value(std::make_shared<const Layout>(layout)) {}

namespace {

// The settings markers, which apply to any kind of layout; false when the item is not one.
bool applySetting(QLayout *layout, const Item::Value &value)
{
    // A setting takes no cell and acts on the whole layout wherever it stands in the list; of two
    // Spacing items the later one wins.
    if (const auto *spacing = std::get_if<Spacing>(&value)) {
        layout->setSpacing(spacing->pixels);
        return true;
    }
    if (std::holds_alternative<NoMargin>(value)) {
        layout->setContentsMargins(0, 0, 0, 0);
        return true;
    }
    return false;
}

// A cell's content as a layout item: widgets and texts as widgets, layouts as layouts,
// stretch and space as spacers. Widgets join the target widget when the finished layout is
// set on it, which reparents every widget of the tree.
QLayoutItem *toLayoutItem(const Item::Value &value)
{
    if (auto *const *widget = std::get_if<QWidget *>(&value))
        return new QWidgetItem(*widget);
    if (auto *const *layout = std::get_if<QLayout *>(&value))
        return *layout;
    if (const auto *nested = std::get_if<std::shared_ptr<const Layout>>(&value))
        return (*nested)->build();
    if (const auto *text = std::get_if<QString>(&value))
        return new QWidgetItem(new QLabel(*text));
    if (const auto *space = std::get_if<Space>(&value))
        return new QSpacerItem(space->pixels, space->pixels, QSizePolicy::Fixed, QSizePolicy::Fixed);
    // Only a Form or Grid brings a Stretch here, as fillBox handles its own, so the factor counts
    // only in a Column or Row.
    if (std::holds_alternative<Stretch>(value))
        return new QSpacerItem(0, 0, QSizePolicy::Expanding, QSizePolicy::Expanding);
    // Settings never get this far, and fillForm and fillGrid take breaks themselves, which leaves
    // a Break from fillBox. Null tells the caller to add nothing.
    qCWarning(lcLayout) << "a row break outside a Form or Grid is ignored";
    return nullptr;
}

void fillBox(QBoxLayout *box, const std::vector<Item> &items)
{
    for (const Item &item : items) {
        const Item::Value &value = item.value();
        if (applySetting(box, value))
            continue;
        if (const auto *stretch = std::get_if<Stretch>(&value))
            box->addStretch(stretch->factor);
        else if (const auto *space = std::get_if<Space>(&value))
            box->addSpacing(space->pixels);
        else if (QLayoutItem *cell = toLayoutItem(value))
            box->addItem(cell);
    }
}

void addFormRow(QFormLayout *form, std::vector<QLayoutItem *> &cells)
{
    if (cells.size() == 1) {
        form->setItem(form->rowCount(), QFormLayout::SpanningRole, cells[0]);
    } else if (cells.size() == 2) {
        // Read once, before the first setItem: that call adds the row, so a second rowCount()
        // would put the field one row below its label.
        const int row = form->rowCount();
        form->setItem(row, QFormLayout::LabelRole, cells[0]);
        form->setItem(row, QFormLayout::FieldRole, cells[1]);
    } else if (!cells.empty()) {
        qCWarning(lcLayout) << "a Form row takes a label and a field; extra items are dropped";
        for (QLayoutItem *cell : cells)
            delete cell;
    }
    cells.clear();
}

void fillForm(QFormLayout *form, const std::vector<Item> &items)
{
    std::vector<QLayoutItem *> cells;
    for (const Item &item : items) {
        if (applySetting(form, item.value()))
            continue;
        if (std::holds_alternative<Break>(item.value()))
            addFormRow(form, cells);
        else if (QLayoutItem *cell = toLayoutItem(item.value()))
            cells.push_back(cell);
    }
    // The last row has no break after it. If the list does end in one, the cells are empty here
    // and no row is added.
    addFormRow(form, cells);
}

// Only a cell moves the column on: {a, b, br, c} lands at (0,0), (0,1) and (1,0), and two breaks
// in a row skip a row.
void fillGrid(QGridLayout *grid, const std::vector<Item> &items)
{
    int row = 0;
    int column = 0;
    for (const Item &item : items) {
        if (applySetting(grid, item.value()))
            continue;
        if (std::holds_alternative<Break>(item.value())) {
            ++row;
            column = 0;
        } else if (QLayoutItem *cell = toLayoutItem(item.value())) {
            grid->addItem(cell, row, column++);
        }
    }
}

} // namespace

QLayout *Layout::build() const
{
    switch (m_kind) {
    case Kind::Column:
    case Kind::Row: {
        auto *box = new QBoxLayout(m_kind == Kind::Column ? QBoxLayout::TopToBottom : QBoxLayout::LeftToRight);
        fillBox(box, m_items);
        return box;
    }
    case Kind::Form: {
        auto *form = new QFormLayout;
        fillForm(form, m_items);
        return form;
    }
    case Kind::Grid: {
        auto *grid = new QGridLayout;
        fillGrid(grid, m_items);
        return grid;
    }
    }
    return nullptr;
}

void Layout::attachTo(QWidget *widget) const
{
    // setLayout() refuses a widget that already has a layout, so the old one goes first; deleting
    // it leaves its widgets alive.
    delete widget->layout();
    widget->setLayout(build());
}

} // namespace tk::layout
