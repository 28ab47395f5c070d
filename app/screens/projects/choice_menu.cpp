/*
 * Builds a popup of fixed size from a list of entries, one hand-painted row or divider for each. A
 * row hands its value to choose(), which looks it up again in m_entries, closes the menu and then
 * emits the choice; code can call choose() directly and takes the same path. popup() does the
 * placing, the showing and the focus, so a bare show() would skip the fitting to window and
 * screen.
 */
#include "screens/projects/choice_menu.h"

#include "components/app_icon.h"
#include "components/menu_entry.h"
#include "core/theme/app_fonts.h"
#include "core/theme/theme_tokens.h"

#include <QGuiApplication>
#include <QPainter>
#include <QScreen>
#include <QVBoxLayout>

#include <algorithm>
#include <optional>

namespace oz {
namespace {

constexpr int kMenuPadding = 4;
constexpr int kDividerHeight = 9;

class ChoiceMenuRow final : public MenuEntry
{
public:
    ChoiceMenuRow(ChoiceMenuEntry entry, std::function<void()> choose, ScreenTheme theme)
        : MenuEntry(std::move(choose), ChoiceMenu::kEntryHeight)
        , m_entry(std::move(entry))
        , m_theme(std::move(theme))
    {
        setObjectName(QStringLiteral("choiceMenuEntry"));
        setAccessibleName(m_entry.label);
        setEnabled(m_entry.enabled);
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setOpacity(m_entry.enabled ? 1.0 : 0.4);
        if (isLit()) {
            painter.setPen(Qt::NoPen);
            painter.setBrush(m_theme(m_entry.danger ? colours::kDangerSoft : colours::kSurfaceMuted));
            // One pixel stays free above and below, so the fill of a 34-high row is 32 high and
            // two neighbours do not touch.
            painter.drawRoundedRect(QRectF(rect()).adjusted(0, 1, 0, -1), radius::k6, radius::k6);
        }
        const QColor ink = m_theme(m_entry.danger ? colours::kDanger : colours::kInk);
        const QRectF icon(10, (height() - 16) / 2.0, 16, 16);
        if (m_entry.icon)
            m_entry.icon(painter, icon, m_entry.danger ? ink : m_theme(colours::kInkMuted));
        painter.setFont(AppFonts::ui(13, m_entry.checked ? 600 : 500));
        painter.setPen(m_entry.checked ? m_theme(colours::kPrimary) : ink);
        // A checked row keeps 32 free on the right for its mark, an unchecked one 10. In a row 200
        // wide the text starts at 36, which leaves 132 for a checked label and 154 for an
        // unchecked one before it is elided.
        const int right = width() - (m_entry.checked ? 32 : 10);
        painter.drawText(QRectF(icon.right() + 10, 0, right - icon.right() - 10, height()), Qt::AlignLeft | Qt::AlignVCenter,
                         painter.fontMetrics().elidedText(m_entry.label, Qt::ElideRight, int(right - icon.right() - 10)));
        if (m_entry.checked)
            paintAppIcon(painter, AppIcon::Check, QRectF(width() - 26, (height() - 16) / 2.0, 16, 16), m_theme(colours::kPrimary));
    }

private:
    ChoiceMenuEntry m_entry;
    ScreenTheme m_theme;
};

class ChoiceMenuDivider final : public QWidget
{
public:
    explicit ChoiceMenuDivider(ScreenTheme theme) : m_theme(std::move(theme)) { setFixedHeight(kDividerHeight); }

protected:
    void paintEvent(QPaintEvent *) override { QPainter(this).fillRect(QRect(0, height() / 2, width(), 1), m_theme(colours::kBorder)); }

private:
    ScreenTheme m_theme;
};

} // namespace

std::function<void(QPainter &, const QRectF &, const QColor &)> ChoiceMenuEntry::lineIcon(const char *drawing)
{
    // Only the pointer is captured, so the drawing has to outlive the entry and its copies.
    return [drawing](QPainter &painter, const QRectF &box, const QColor &colour) { paintLineDrawing(painter, drawing, box, colour); };
}

ChoiceMenu::ChoiceMenu(std::vector<ChoiceMenuEntry> entries, ScreenTheme theme, QWidget *parent)
    : MenuPanel([this] { close(); }, parent)
    , m_entries(std::move(entries))
    , m_theme(std::move(theme))
{
    setWindowFlags(Qt::Popup | Qt::FramelessWindowHint);
    setAttribute(Qt::WA_DeleteOnClose);
    setObjectName(QStringLiteral("choiceMenu"));
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(kMenuPadding, kMenuPadding, kMenuPadding, kMenuPadding);
    column->setSpacing(0);
    // The height is summed while the rows are added, as the menu gets a fixed size: three entries
    // and a divider come to 8 + 3 * 34 + 9 = 119.
    int height = 2 * kMenuPadding;
    for (const ChoiceMenuEntry &entry : m_entries) {
        if (entry.isDivider()) {
            column->addWidget(new ChoiceMenuDivider(m_theme));
            height += kDividerHeight;
            continue;
        }
        column->addWidget(new ChoiceMenuRow(entry, [this, value = entry.value] { choose(value); }, m_theme));
        height += kEntryHeight;
    }
    setFixedSize(kWidth, height);
}

void ChoiceMenu::popup(const QPoint &globalTopLeft)
{
    QRect placed(globalTopLeft, size());
    // Within the window it was opened from, as far as it fits, and on the screen.
    std::optional<QRect> window;
    if (const QWidget *owner = parentWidget())
        window = QRect(owner->window()->mapToGlobal(QPoint(0, 0)), owner->window()->size());
    std::optional<QRect> room = window;
    if (const QScreen *screen = QGuiApplication::screenAt(globalTopLeft))
        room = window ? window->intersected(screen->availableGeometry()) : screen->availableGeometry();
    if (room && !room->isEmpty()) {
        // QRect::right() is one less than left plus width, hence the + 1. In a room from 0 to
        // 1000, a menu asked for at 900 moves to 1000 - 208 = 792. The inner max keeps the upper
        // bound from falling below the lower one, which std::clamp does not allow; a menu too
        // large for the room starts at its left or top edge.
        placed.moveLeft(std::clamp(placed.left(), room->left(), std::max(room->left(), room->right() + 1 - placed.width())));
        placed.moveTop(std::clamp(placed.top(), room->top(), std::max(room->top(), room->bottom() + 1 - placed.height())));
    }
    move(placed.topLeft());
    show();
    setFocus();
}

void ChoiceMenu::choose(const QString &value)
{
    const auto entry = std::ranges::find(m_entries, value, &ChoiceMenuEntry::value);
    if (entry == m_entries.end() || !entry->enabled || entry->isDivider())
        return;
    // With WA_DeleteOnClose the deletion waits for the event loop, so the signal can still be
    // emitted here, and receivers find the menu already closed.
    close();
    emit chosen(value);
}

void ChoiceMenu::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.fillRect(rect(), m_theme(colours::kSurface));
    painter.setPen(m_theme(colours::kBorder));
    painter.drawRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5));
}

} // namespace oz
