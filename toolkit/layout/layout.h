#pragma once
// A layout written as the tree it is, in the view's constructor:
//
//   using namespace tk::layout;
//   Column{noMargin, m_banner, Row{m_search, stretch, m_refresh}, m_table}.attachTo(this);
//   Form{"Name", m_name, br, "Email", m_email}.attachTo(m_details);
//
// Column and Row stack their items; Form makes one row of a label and a field per `br`
// (a single item spans the row); Grid places items in cells, left to right, `br` starting
// the next row. Texts become labels owned by the built layout's widget.
#include "toolkit/layout/layout_item.h"

#include <initializer_list>
#include <vector>

namespace tk::layout {

class Layout
{
public:
    enum class Kind { Column, Row, Form, Grid };

    Layout(Kind kind, std::initializer_list<Item> items) : m_kind(kind), m_items(items) {}

    // A new Qt layout holding the items; the caller owns it until it is set on a widget.
    [[nodiscard]] QLayout *build() const;
    // Builds and makes it `widget`'s layout, replacing any it had.
    void attachTo(QWidget *widget) const;

private:
    Kind m_kind;
    std::vector<Item> m_items;
};

struct Column : Layout {
    Column(std::initializer_list<Item> items) : Layout(Kind::Column, items) {}
};

struct Row : Layout {
    Row(std::initializer_list<Item> items) : Layout(Kind::Row, items) {}
};

struct Form : Layout {
    Form(std::initializer_list<Item> items) : Layout(Kind::Form, items) {}
};

struct Grid : Layout {
    Grid(std::initializer_list<Item> items) : Layout(Kind::Grid, items) {}
};

} // namespace tk::layout
