/*
 * Builds a menu panel, floats it in an overlay and sees it through to its closing. open() and
 * openAt() supply the anchor and placement, then floatOver() inserts the menu and focuses its
 * first entry. While the menu is open, a filter on the application watches for presses outside,
 * and each entry calls choose() with its index. These paths all close through dismiss(), whose
 * m_closed flag lets the close callback run only once. The widget is larger than the visible panel
 * by the shadow margin on each side, which placement, hit testing and painting all allow for.
 */
#include "accounting/src/ui/kit/ac_menu.h"

#include "accounting/src/ui/kit/ac_colors.h"
#include "accounting/src/ui/kit/ac_label.h"
#include "accounting/src/ui/kit/ac_rule.h"
#include "accounting/src/ui/kit/ac_sideways_scroll.h"
#include "accounting/src/ui/kit/ac_text.h"
#include "components/form_kit/kit_overlay.h"
#include "components/menu_entry.h"
#include "components/slim_scroll_area.h"
#include "components/soft_shadow.h"
#include "core/theme/accounting_tokens.h"

#include <toolkit/navigation/overlay.h>

#include <QApplication>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollArea>
#include <QVBoxLayout>

#include <algorithm>

namespace oz::accounting {
namespace {

// Room around the panel inside the widget for the shadow, since a widget cannot paint outside its
// own rectangle.
constexpr int kMenuShadowMargin = 14;
constexpr int kMenuGap = 4;
constexpr int kMenuRadius = 8;
constexpr int kMenuEntryHeight = 34;
constexpr int kMenuEntryMinWidth = 180;
constexpr int kMenuEntryPadding = 14;
constexpr int kMenuIcon = 15;
constexpr int kMenuIconGap = 10;
constexpr int kMenuGroupDivider = 8;

// One row of the menu, which measures and paints its own icon and label; the base class gets the
// action and the fixed height.
class AcMenuEntry final : public MenuEntry
{
public:
    AcMenuEntry(const AcMenuItem &item, std::function<void()> action, QWidget *parent)
        : MenuEntry(std::move(action), kMenuEntryHeight, parent), m_label(item.label), m_icon(item.icon),
          m_destructive(item.destructive)
    {
        setObjectName(QStringLiteral("acMenuEntry"));
        setAccessibleName(m_label);
        setCursor(Qt::PointingHandCursor);
        // Text, padding on both sides and the icon's room, but not below the least width. A 160 px
        // label with an icon needs 160 + 28 + 25 = 213; a 100 px one needs 153 and gets 180.
        setMinimumWidth(std::max(kMenuEntryMinWidth, acTextWidth(type::ac::body(), m_label) + 2 * kMenuEntryPadding + iconRoom()));
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        if (isLit())
            painter.fillRect(rect(), AcColors::slate50());
        // The text starts at 14 without an icon and at 14 + 25 = 39 with one, so labels with and
        // without icons do not line up.
        const int left = kMenuEntryPadding + iconRoom();
        if (m_icon)
            paintAcIcon(painter, *m_icon, QRectF(kMenuEntryPadding, (height() - kMenuIcon) / 2.0, kMenuIcon, kMenuIcon),
                        m_destructive ? AcColors::red() : AcColors::slate500());
        painter.setFont(type::ac::body());
        painter.setPen(m_destructive ? AcColors::red() : AcColors::ink2());
        // The label is elided because a menu of fixed width can make the entry narrower than its
        // text.
        painter.drawText(rect().adjusted(left, 0, -kMenuEntryPadding, 0), Qt::AlignVCenter | Qt::AlignLeft,
                         acElided(painter.font(), m_label, width() - left - kMenuEntryPadding));
    }

private:
    [[nodiscard]] int iconRoom() const { return m_icon ? kMenuIcon + kMenuIconGap : 0; }

    QString m_label;
    std::optional<AcIcon> m_icon;
    bool m_destructive;
};

// The panel's corner at `corner` of the overlay, kept inside it.
QRect placedAt(const QWidget &overlay, const QWidget &entry, QPoint corner)
{
    const QSize size = entry.sizeHint();
    // Moves the widget out by the margin so that the visible panel, not the shadow, has its corner
    // at `corner`: (100, 50) places the widget at (86, 36).
    QPoint topLeft = corner - QPoint(kMenuShadowMargin, kMenuShadowMargin);
    // A 250 px menu in a 400 px overlay gets an x of at most 150. The inner max() keeps the upper
    // bound from falling below 0 when the menu is larger than the overlay, which std::clamp does
    // not allow.
    topLeft.setX(std::clamp(topLeft.x(), 0, std::max(0, overlay.width() - size.width())));
    topLeft.setY(std::clamp(topLeft.y(), 0, std::max(0, overlay.height() - size.height())));
    return QRect(topLeft, size);
}

// Just below the anchor, the panel's left edge on the anchor's, kept inside the overlay.
tk::OverlayPlacement belowAnchor(QPointer<QWidget> anchor)
{
    return [anchor](const QWidget &overlay, const QWidget &entry) {
        // Without an anchor the menu stays where it is: the margin added here is the one
        // placedAt() takes off again.
        if (!anchor)
            return placedAt(overlay, entry, entry.geometry().topLeft() + QPoint(kMenuShadowMargin, kMenuShadowMargin));
        // Goes through the window's coordinates, since the anchor need not be a descendant of the
        // overlay.
        const QPoint below = anchor->mapTo(anchor->window(), QPoint(0, anchor->height() + kMenuGap));
        return placedAt(overlay, entry, overlay.mapFrom(overlay.window(), below));
    };
}

} // namespace

AcMenu *AcMenu::open(QWidget *anchor, std::vector<AcMenuItem> items, std::function<void()> onClosed, AcMenuFit fit)
{
    return floatOver(anchor, new AcMenu(anchor, std::move(items), std::move(onClosed), fit), belowAnchor(anchor));
}

// Passes no anchor, so a press anywhere outside the panel closes the menu, even one on `context`.
AcMenu *AcMenu::openAt(QWidget *context, QPoint global, std::vector<AcMenuItem> items, std::function<void()> onClosed)
{
    return floatOver(context, new AcMenu(nullptr, std::move(items), std::move(onClosed), {}),
                 [global](const QWidget &overlay, const QWidget &entry) {
                     return placedAt(overlay, entry, overlay.mapFromGlobal(global));
                 });
}

AcMenu *AcMenu::floatOver(QWidget *context, AcMenu *menu, const tk::OverlayPlacement &placement)
{
    kitOverlayFor(context)->insert(menu, placement);
    // Null when the menu was opened with no items.
    if (menu->m_firstEntry)
        menu->m_firstEntry->setFocus(Qt::PopupFocusReason);
    return menu;
}

AcMenu::AcMenu(QWidget *anchor, std::vector<AcMenuItem> items, std::function<void()> onClosed, AcMenuFit fit)
    : MenuPanel([this] { dismiss(); }), m_anchor(anchor), m_items(std::move(items)), m_onClosed(std::move(onClosed))
{
    setObjectName(QStringLiteral("acMenu"));
    auto *entries = new QWidget;
    auto *column = new QVBoxLayout(entries);
    column->setContentsMargins(0, 4, 0, 4);
    column->setSpacing(0);
    for (std::size_t index = 0; index < m_items.size(); ++index) {
        if (const std::optional<QString> &title = m_items[index].groupTitle)
            addGroupHeading(column, *title, index == 0);
        // The entry knows only its index. That stays right because m_items is not changed after
        // construction.
        auto *entry = new AcMenuEntry(m_items[index], [this, index] { choose(index); }, entries);
        // With a set panel width the entries give up their own minimum, or a long label would push
        // past the panel. Otherwise minEntryWidth can only widen them.
        if (fit.width > 0)
            entry->setMinimumWidth(0);
        else if (fit.minEntryWidth > 0)
            entry->setMinimumWidth(std::max(entry->minimumWidth(), fit.minEntryWidth));
        if (!m_firstEntry)
            m_firstEntry = entry;
        column->addWidget(entry);
    }
    auto *frame = new QVBoxLayout(this);
    frame->setContentsMargins(kMenuShadowMargin, kMenuShadowMargin, kMenuShadowMargin, kMenuShadowMargin);
    const int tallest = fit.maxHeight > 0 ? fit.maxHeight : QWIDGETSIZE_MAX;
    // Only a list taller than the limit is put in a scroll area, which then takes exactly that
    // height; a shorter one keeps its natural height.
    if (entries->sizeHint().height() > tallest) {
        auto *scroll = new QScrollArea;
        scroll->setObjectName(QStringLiteral("acMenuScroll"));
        scroll->setFrameShape(QFrame::NoFrame);
        scroll->setWidgetResizable(true);
        scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        scroll->setWidget(entries);
        acSeeThrough(scroll);
        keepSlimScrollBar(scroll, ScreenTheme{.isDark = [] { return AcColors::isDark(); }});
        scroll->setFixedHeight(tallest);
        frame->addWidget(scroll);
    } else {
        frame->addWidget(entries);
    }
    // fit.width means the visible panel, so a 240 px field gives a widget of 240 + 28 = 268.
    if (fit.width > 0)
        setFixedWidth(fit.width + 2 * kMenuShadowMargin);
    // Presses outside go to other widgets, so only a filter on the application sees them.
    // dismiss() takes it off again.
    qApp->installEventFilter(this);
}

void AcMenu::addGroupHeading(QVBoxLayout *column, const QString &title, bool first)
{
    if (!first) {
        auto *divider = new QWidget;
        divider->setFixedHeight(kMenuGroupDivider);
        auto *line = new QVBoxLayout(divider);
        // Half of the divider's 8 px goes above the line and the stretch below takes the rest.
        line->setContentsMargins(0, kMenuGroupDivider / 2, 0, 0);
        line->addWidget(new AcRule);
        line->addStretch();
        column->addWidget(divider);
    }
    QLabel *heading = acLabel(QStringLiteral("acMenuHeading"), title.toUpper(), &AcText::eyebrow);
    heading->setContentsMargins(kMenuEntryPadding, 8, kMenuEntryPadding, 4);
    column->addWidget(heading);
}

void AcMenu::choose(std::size_t index)
{
    // Copied first, so that nothing of the menu is touched after dismiss(). The close callback has
    // therefore already run when the entry's action starts, and the action may open another menu.
    const std::function<void()> chosen = m_items.at(index).onChosen;
    dismiss();
    if (chosen)
        chosen();
}

void AcMenu::dismiss()
{
    if (m_closed)
        return;
    // Set before hiding and removing, so a call that comes back in here during those steps returns
    // at once.
    m_closed = true;
    qApp->removeEventFilter(this);
    hide();
    if (auto *overlay = dynamic_cast<tk::Overlay *>(parentWidget()))
        overlay->remove(this);
    if (m_onClosed)
        m_onClosed();
}

// placedAt() uses this as the menu's size. Bounding by the minimum and maximum makes
// setFixedWidth() count, where the layout's own hint would ignore it.
QSize AcMenu::sizeHint() const
{
    return layout()->sizeHint().expandedTo(minimumSize()).boundedTo(maximumSize());
}

QRect AcMenu::panelRect() const
{
    return rect().marginsRemoved(QMargins(kMenuShadowMargin, kMenuShadowMargin, kMenuShadowMargin, kMenuShadowMargin));
}

void AcMenu::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // The half-pixel inset puts the 1 px border on pixel centres, so antialiasing does not smear
    // it over two pixels.
    const QRectF panel = QRectF(panelRect()).adjusted(0.5, 0.5, -0.5, -0.5);
    paintSoftShadow(painter, panel, kMenuRadius, SoftShadow{QColor::fromRgba(0x33000000), {0, 3}, 10, 0});
    painter.setPen(QPen(AcColors::line(), 1));
    painter.setBrush(AcColors::surface());
    painter.drawRoundedRect(panel, kMenuRadius, kMenuRadius);
}

bool AcMenu::eventFilter(QObject *watched, QEvent *event)
{
    // Only noticed: the press goes on to whatever lies under it.
    if (!m_closed && event->type() == QEvent::MouseButtonPress && watched->isWidgetType()) {
        const QPoint global = static_cast<QMouseEvent *>(event)->globalPosition().toPoint();
        // Compared in global coordinates, since `watched` can be any widget. The shadow margin is
        // not part of the panel, so a press on it closes the menu.
        const bool inPanel = QRect(mapToGlobal(panelRect().topLeft()), panelRect().size()).contains(global);
        // A press on the anchor is left alone: closing here would let the trigger's own click find
        // no menu and open it again.
        const bool inAnchor = m_anchor && QRect(m_anchor->mapToGlobal(QPoint(0, 0)), m_anchor->size()).contains(global);
        if (!inPanel && !inAnchor)
            dismiss();
    }
    return MenuPanel::eventFilter(watched, event);
}

} // namespace oz::accounting
