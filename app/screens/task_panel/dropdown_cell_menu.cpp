/*
 * Builds the popup of a cell's values, places it on the kit overlay and reports what was chosen.
 * The typed openCellMenu forms go through openMenuOf, which turns an order array into pills, and
 * then openDropdownCellMenu, which inserts the panel and focuses an entry. Each row knows only its
 * index: it travels through choose() to the callback, where the same order array turns it back
 * into a value. A choice, a press elsewhere and the host's destruction all end in dismiss(), whose
 * work runs once, guarded by m_closed.
 */
#include "screens/task_panel/dropdown_cell_menu.h"

#include "components/form_kit/form_icon.h"
#include "components/form_kit/kit_overlay.h"
#include "components/menu_entry.h"
#include "components/soft_shadow.h"
#include "core/theme/theme_tokens.h"
#include "screens/task_panel/dropdown_cell_painter.h"

#include <toolkit/navigation/overlay.h>

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QVBoxLayout>

#include <algorithm>
#include <climits>

namespace oz {
namespace {

constexpr int kCellMenuCardPadding = space::k4;
constexpr int kCellMenuCheckSide = 16;

// One value of the menu: its pill, bold when current, and the check that only the current one
// shows (the others keep its room).
class CellMenuRow final : public MenuEntry
{
public:
    CellMenuRow(CellMenuEntry entry, std::function<void()> choose, ScreenTheme theme)
        : MenuEntry(std::move(choose), DropdownCellMenu::kEntryHeight)
        , m_entry(std::move(entry))
        , m_theme(std::move(theme))
    {
        setObjectName(QStringLiteral("cellMenuEntry"));
        // The label is only painted, so assistive tools learn it from here.
        setAccessibleName(m_entry.pill.label);
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        if (isLit()) {
            painter.setPen(Qt::NoPen);
            painter.setBrush(m_theme(colours::kSurfaceMuted));
            painter.drawRoundedRect(QRectF(rect()).adjusted(kCellMenuCardPadding, 0, -kCellMenuCardPadding, 0), radius::k6, radius::k6);
        }
        // The check's room is taken off whether or not it is drawn, so a label is cut at the same
        // place in every row. If the space tokens have the sizes in their names, a row 140 wide
        // puts the check at 112 and leaves the pill 92.
        const qreal checkLeft = width() - space::k12 - kCellMenuCheckSide;
        paintCellPill(painter, space::k12, height() / 2.0, checkLeft - space::k8 - space::k12, m_entry.pill,
                      m_entry.current ? 700 : 500);
        if (m_entry.current)
            paintFormIcon(painter, FormIcon::Check, QRectF(checkLeft, (height() - kCellMenuCheckSide) / 2.0, kCellMenuCheckSide, kCellMenuCheckSide),
                          m_theme(colours::kPrimary));
    }

private:
    CellMenuEntry m_entry;
    ScreenTheme m_theme;
};

} // namespace

DropdownCellMenu::DropdownCellMenu(QWidget *host, const QRect &cell, std::vector<CellMenuEntry> entries,
                                   std::function<void(int)> chosen, ScreenTheme theme, QWidget *parent)
    : MenuPanel([this] { dismiss(); }, parent)
    , m_host(host)
    , m_cell(cell)
    , m_chosen(std::move(chosen))
    , m_theme(std::move(theme))
{
    setObjectName(QStringLiteral("dropdownCellMenu"));
    auto *column = new QVBoxLayout(this);
    const int margin = kShadowMargin + kCellMenuCardPadding;
    // The sides get only the shadow's margin, so rows span the card's full width and inset their
    // own highlight. Top and bottom add the card padding, which has to match the height
    // cardGeometry() works out.
    column->setContentsMargins(kShadowMargin, margin, kShadowMargin, margin);
    column->setSpacing(0);
    for (std::size_t i = 0; i < entries.size(); ++i) {
        // The index is captured by value, since the loop variable is gone when the row is chosen.
        // The entry is copied, not moved, because its current flag is still read below.
        auto *row = new CellMenuRow(entries[i], [this, index = int(i)] { choose(index); }, m_theme);
        column->addWidget(row);
        m_entries.push_back(row);
        if (entries[i].current)
            m_current = int(i);
    }
    if (host)
        connect(host, &QObject::destroyed, this, [this] { dismiss(); });
    // Presses outside the menu go to other widgets, so only a filter on the application sees them.
    qApp->installEventFilter(this);
}

DropdownCellMenu::~DropdownCellMenu()
{
    // Covers a menu destroyed without dismiss(); removing the filter a second time does nothing.
    qApp->removeEventFilter(this);
}

// Prefers the place under the cell and goes above only when the card would cross the overlay's
// bottom and fits above. With 4-point padding, five entries are 208 high: for a cell at top 400,
// 40 high, in an overlay 600 high, 444 + 208 passes 600, so the card goes to 400 - 4 - 208 = 188.
// When neither side has room it stays below.
QRect DropdownCellMenu::cardGeometry(const QRect &cell, int entryCount, const QSize &overlay)
{
    const QSize size(std::max(kMinWidth, cell.width() + kReachPastCell), entryCount * kEntryHeight + 2 * kCellMenuCardPadding);
    // QRect::bottom() is the last row inside the cell, hence the extra 1.
    int top = cell.bottom() + 1 + kDrop;
    if (top + size.height() > overlay.height() && cell.top() - kDrop - size.height() >= 0)
        top = cell.top() - kDrop - size.height();
    // The inner max keeps the upper bound from going below 0, which std::clamp does not allow; a
    // card wider than the overlay starts at its left edge.
    const int left = std::clamp(cell.left(), 0, std::max(0, overlay.width() - size.width()));
    return QRect(QPoint(left, top), size);
}

QSize DropdownCellMenu::sizeHint() const
{
    // Only the size is used, and it does not depend on the overlay, so any large one will do.
    const QRect card = cardGeometry(m_cell, int(m_entries.size()), QSize(INT_MAX / 2, INT_MAX / 2));
    return card.size() + QSize(2 * kShadowMargin, 2 * kShadowMargin);
}

void DropdownCellMenu::dismiss()
{
    if (m_closed)
        return;
    // Set before anything else, so that a call arriving while the menu is being taken down returns
    // at once.
    m_closed = true;
    qApp->removeEventFilter(this);
    // Asked before the removal, which can itself move the focus.
    const bool hadFocus = isAncestorOf(QApplication::focusWidget());
    if (auto *overlay = dynamic_cast<tk::Overlay *>(parentWidget()); overlay && overlay->contains(this))
        overlay->remove(this);
    else
        deleteLater();
    if (hadFocus && m_host)
        m_host->setFocus();
}

// The callback is copied to a local first, so that reporting the choice reads no member once the
// overlay has let the menu go.
void DropdownCellMenu::choose(int index)
{
    // Closed first: what the choice starts (a question, say) opens over a page without it.
    const std::function<void(int)> chosen = m_chosen;
    dismiss();
    if (chosen)
        chosen(index);
}

// Worked out anew on each call, so it follows a host that has moved. Without a host the rectangle
// is empty and contains no point.
QRect DropdownCellMenu::cellOnScreen() const
{
    if (!m_host)
        return {};
    return QRect(m_host->mapToGlobal(m_cell.topLeft()), m_cell.size());
}

void DropdownCellMenu::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF card = QRectF(rect()).adjusted(kShadowMargin, kShadowMargin, -kShadowMargin, -kShadowMargin);
    paintSoftShadow(painter, card, radius::k10, {m_theme.pick(colours::elevation::kShadowKey), QPointF(0, 4), 12, 0});
    painter.setPen(QPen(m_theme(colours::kBorder), 1));
    painter.setBrush(m_theme(colours::kSurface));
    // Half a point inwards puts the one-point border on whole pixels.
    painter.drawRoundedRect(card.adjusted(0.5, 0.5, -0.5, -0.5), radius::k10, radius::k10);
}

void DropdownCellMenu::keyPressEvent(QKeyEvent *event)
{
    // Up and Down go round the entries, never out of the menu.
    if ((event->key() == Qt::Key_Down || event->key() == Qt::Key_Up) && !m_entries.empty()) {
        const auto focused = std::ranges::find(m_entries, QApplication::focusWidget());
        const int count = int(m_entries.size());
        // With no entry focused, Down starts at the first and Up at the last. Otherwise Up adds
        // count - 1 rather than subtracting 1, which keeps the remainder from going negative: from
        // entry 0 of 3, (0 + 2) % 3 is 2.
        int next = event->key() == Qt::Key_Down ? 0 : count - 1;
        if (focused != m_entries.end())
            next = (int(focused - m_entries.begin()) + (event->key() == Qt::Key_Down ? 1 : count - 1)) % count;
        m_entries[std::size_t(next)]->setFocus();
        return;
    }
    MenuPanel::keyPressEvent(event);
}

bool DropdownCellMenu::eventFilter(QObject *watched, QEvent *event)
{
    // A press outside the card and the cell closes the menu and still reaches what it was made
    // on; the cell's own press is left to the cell, which closes an open menu itself.
    if (event->type() == QEvent::MouseButtonPress && (watched->isWidgetType() || watched->isWindowType())) {
        const QPoint global = static_cast<QMouseEvent *>(event)->globalPosition().toPoint();
        // The card without its shadow margin, so a press on the shadow counts as outside.
        const QRect card(mapToGlobal(QPoint(kShadowMargin, kShadowMargin)), size() - QSize(2 * kShadowMargin, 2 * kShadowMargin));
        if (!card.contains(global) && !cellOnScreen().contains(global) && isVisible())
            dismiss();
    }
    return MenuPanel::eventFilter(watched, event);
}

DropdownCellMenu *openDropdownCellMenu(QWidget *host, const QRect &cell, std::vector<CellMenuEntry> entries,
                                       std::function<void(int)> chosen, ScreenTheme theme)
{
    // Taken before the entries are moved into the menu, as the placement below needs it.
    const int count = int(entries.size());
    auto *menu = new DropdownCellMenu(host, cell, std::move(entries), std::move(chosen), std::move(theme));
    tk::Overlay *overlay = kitOverlayFor(host);
    // The callback can outlive the host, so it holds a QPointer and leaves the menu where it is
    // once the host is gone. The shadow margin is added on all sides, as in sizeHint().
    overlay->insert(menu, [host = QPointer<QWidget>(host), cell, count](const QWidget &layer, const QWidget &entry) {
        if (!host)
            return entry.geometry();
        const QRect inLayer(layer.mapFromGlobal(host->mapToGlobal(cell.topLeft())), cell.size());
        const int m = DropdownCellMenu::kShadowMargin;
        return DropdownCellMenu::cardGeometry(inLayer, count, layer.size()).adjusted(-m, -m, m, m);
    });
    // A currentIndex() of -1, when no entry is current, becomes 0 and focuses the first entry.
    if (!menu->entries().empty())
        menu->entries().at(std::size_t(std::max(0, menu->currentIndex())))->setFocus();
    return menu;
}

namespace {

// The menu of a cell's values in their menu order, the current one checked.
template<typename Value, std::size_t N>
DropdownCellMenu *openMenuOf(QWidget *host, const QRect &cell, const std::array<Value, N> &order, Value current,
                             std::function<void(Value)> chosen, ScreenTheme theme)
{
    std::vector<CellMenuEntry> entries;
    for (Value value : order)
        entries.push_back({cellPill(value, theme), value == current});
    // The order is copied into the callback, which runs long after this call has returned. This
    // wrapper is never empty, so the empty test in choose() does not cover the typed callback:
    // callers must pass a callable one.
    return openDropdownCellMenu(host, cell, std::move(entries), [order, chosen = std::move(chosen)](int index) {
        chosen(order.at(std::size_t(index)));
    }, std::move(theme));
}

} // namespace

DropdownCellMenu *openCellMenu(QWidget *host, const QRect &cell, TaskPriority current, std::function<void(TaskPriority)> chosen,
                               ScreenTheme theme)
{
    return openMenuOf(host, cell, kPriorityMenuOrder, current, std::move(chosen), std::move(theme));
}

DropdownCellMenu *openCellMenu(QWidget *host, const QRect &cell, BillingStatus current, std::function<void(BillingStatus)> chosen,
                               ScreenTheme theme)
{
    return openMenuOf(host, cell, kBillingMenuOrder, current, std::move(chosen), std::move(theme));
}

} // namespace oz
