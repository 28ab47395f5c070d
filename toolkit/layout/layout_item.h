#pragma once
// One entry of a layout built with tk::layout: a widget, a Qt layout, a nested builder, a
// label text, or a marker that shapes the layout (stretch, fixed space, spacing, no margins,
// row break). Builders copy items freely; the widgets and layouts in them are not owned.
#include <QString>

#include <memory>
#include <variant>

class QLayout;
class QWidget;

namespace tk::layout {

class Layout;

// Takes up free space, in proportion to its factor.
struct Stretch {
    int factor = 1;
};
inline constexpr Stretch stretch{};

// A fixed gap of `pixels` at this place.
struct Space {
    int pixels = 0;
};

// The gap between all items of the layout it is in.
struct Spacing {
    int pixels = 0;
};

// The layout takes the whole of its widget, without margins.
struct NoMargin {};
inline constexpr NoMargin noMargin{};

// Ends a row of a Form or a Grid.
struct Break {};
inline constexpr Break br{};

class Item
{
public:
    using Value = std::variant<QWidget *, QLayout *, std::shared_ptr<const Layout>, QString, Stretch, Space, Spacing,
                               NoMargin, Break>;

    Item(QWidget *widget) : m_value(widget) {}
    Item(QLayout *layout) : m_value(layout) {}
    Item(const Layout &layout);
    Item(const QString &text) : m_value(text) {}
    Item(const char *text) : m_value(QString::fromUtf8(text)) {}
    Item(Stretch value) : m_value(value) {}
    Item(Space value) : m_value(value) {}
    Item(Spacing value) : m_value(value) {}
    Item(NoMargin value) : m_value(value) {}
    Item(Break value) : m_value(value) {}

    [[nodiscard]] const Value &value() const { return m_value; }

private:
    Value m_value;
};

} // namespace tk::layout
