/*
 * Builds a floating menu from a list of items and reports the action of the chosen one. The
 * constructor makes one widget per item, in the same order, so that m_items and m_entryWidgets can
 * be read by the same index. openPrinterCardMenu puts the panel on the overlay with a placement
 * callback, which asks cardAt for the card's rectangle and widens it by the shadow's room. A
 * choice, a press outside and the base panel's callback all close through dismiss, which does its
 * work once.
 */
#include "screens/printers/printer_card_menu.h"

#include "components/app_icon.h"
#include "components/form_kit/kit_overlay.h"
#include "components/menu_entry.h"
#include "components/soft_shadow.h"
#include "core/theme/theme_tokens.h"
#include "screens/printers/printer_icons.h"

#include <toolkit/navigation/overlay.h>

#include <QApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QVBoxLayout>

namespace oz {
namespace {

constexpr QRgb kDisabledInk = 0xFFCBD5E1;
constexpr int kMenuInset = 4; // between the card's edge and its rows

// Rows, spacers and cardAt all take their heights from here, so the rectangle that is placed fits
// the widgets inside it. A divider or heading ignores its note.
int heightOf(const PrinterMenuItem &item)
{
    switch (item.kind) {
    case PrinterMenuItem::Kind::heading:
        return PrinterCardMenu::kHeadingHeight;
    case PrinterMenuItem::Kind::divider:
        return PrinterCardMenu::kDividerHeight;
    case PrinterMenuItem::Kind::entry:
        break;
    }
    return item.note.isEmpty() ? PrinterCardMenu::kEntryHeight : PrinterCardMenu::kNotedEntryHeight;
}

// One choosable row: icon, label (bold with a check when it is the present status) and note.
class CardMenuRow final : public MenuEntry
{
public:
    // The base is initialised before m_item, so heightOf still reads the item before it is moved
    // from.
    CardMenuRow(PrinterMenuItem item, std::function<void()> choose, ScreenTheme theme)
        : MenuEntry(std::move(choose), heightOf(item))
        , m_item(std::move(item))
        , m_theme(std::move(theme))
    {
        setObjectName(QStringLiteral("cardMenuEntry"));
        setAccessibleName(m_item.label);
        setEnabled(m_item.enabled);
        if (!m_item.enabled)
            setCursor(Qt::ArrowCursor);
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        if (isEnabled() && isLit()) {
            painter.setPen(Qt::NoPen);
            painter.setBrush(m_theme(colours::kSurfaceMuted));
            painter.drawRoundedRect(QRectF(rect()).adjusted(kMenuInset, 1, -kMenuInset, -1), radius::k6, radius::k6);
        }
        const bool on = isEnabled();
        const QColor iconInk = m_theme(!on ? kDisabledInk : m_item.iconColor.value_or(colours::kInkMuted));
        const QColor textInk = m_theme(!on ? kDisabledInk : m_item.textColor.value_or(colours::kInkSoft));
        // With a note the row is 46 high: the label's band runs from 6 to 26, the note from 26 to
        // 40, and the icon starts at 6 + (20 - 16) / 2 = 8. Without one the label's band is the
        // full 38 and the icon starts at 11.
        const qreal textTop = m_item.note.isEmpty() ? 0 : 6;
        const qreal lineHeight = m_item.note.isEmpty() ? height() : 20;
        paintLineDrawing(painter, m_item.icon, QRectF(space::k12, textTop + (lineHeight - 16) / 2, 16, 16), iconInk);
        painter.setFont(AppFonts::ui(13, m_item.checked ? 700 : 500));
        painter.setPen(textInk);
        const qreal left = space::k12 + 16 + space::k10;
        // The 36 kept free on the right hold the 16 wide check and its margin, so a long label
        // doesn't run under it. The room is kept on unchecked rows too.
        painter.drawText(QRectF(left, textTop, width() - left - 36, lineHeight), Qt::AlignLeft | Qt::AlignVCenter, m_item.label);
        if (!m_item.note.isEmpty()) {
            painter.setFont(AppFonts::ui(11, 400));
            painter.setPen(m_theme(colours::kInkFaint));
            painter.drawText(QRectF(left, textTop + lineHeight, width() - left - space::k12, 14), Qt::AlignLeft | Qt::AlignVCenter,
                             m_item.note);
        }
        if (m_item.checked)
            paintLineDrawing(painter, printerIcons::kCheck, QRectF(width() - space::k12 - 16, textTop + (lineHeight - 16) / 2, 16, 16),
                             m_theme(colours::kPrimary));
    }

private:
    PrinterMenuItem m_item;
    ScreenTheme m_theme;
};

// A heading in small grey capitals, or a divider line.
class CardMenuSpacer final : public QWidget
{
public:
    CardMenuSpacer(PrinterMenuItem item, ScreenTheme theme) : m_item(std::move(item)), m_theme(std::move(theme))
    {
        setFixedHeight(heightOf(m_item));
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        if (m_item.kind == PrinterMenuItem::Kind::divider) {
            painter.fillRect(QRectF(0, height() / 2.0, width(), 1), m_theme(colours::kSurfaceMuted));
            return;
        }
        QFont caps = AppFonts::ui(10.5, 700);
        caps.setLetterSpacing(QFont::AbsoluteSpacing, 0.8);
        painter.setFont(caps);
        painter.setPen(m_theme(colours::kInkFaint));
        painter.drawText(QRectF(space::k12, 0, width() - space::k12, height()), Qt::AlignLeft | Qt::AlignVCenter, m_item.label);
    }

private:
    PrinterMenuItem m_item;
    ScreenTheme m_theme;
};

} // namespace

PrinterCardMenu::PrinterCardMenu(std::vector<PrinterMenuItem> items, std::function<void(CardAction)> chosen, ScreenTheme theme,
                                 QWidget *parent)
    : MenuPanel([this] { dismiss(); }, parent)
    , m_items(std::move(items))
    , m_chosen(std::move(chosen))
    , m_theme(std::move(theme))
{
    setObjectName(QStringLiteral("printerCardMenu"));
    auto *column = new QVBoxLayout(this);
    // The widget is larger than the visible card by kShadowRoom on each side, since a widget can't
    // paint its shadow outside itself. Above and below, the rows also keep kMenuInset: 12 + 4 =
    // 16.
    column->setContentsMargins(kShadowRoom, kShadowRoom + kMenuInset, kShadowRoom, kShadowRoom + kMenuInset);
    column->setSpacing(0);
    for (const PrinterMenuItem &item : m_items) {
        if (item.kind != PrinterMenuItem::Kind::entry) {
            column->addWidget(new CardMenuSpacer(item, m_theme));
            // The null keeps this list in step with m_items; without it entryFor would return the
            // widget of a later item.
            m_entryWidgets.push_back(nullptr);
            continue;
        }
        // Each item of kind entry must hold an action, which is copied into the callback.
        auto *row = new CardMenuRow(item, [this, action = *item.action] { choose(action); }, m_theme);
        column->addWidget(row);
        m_entryWidgets.push_back(row);
    }
    // Filtering on the application lets the menu see presses that go to other widgets.
    qApp->installEventFilter(this);
}

PrinterCardMenu::~PrinterCardMenu()
{
    // Covers a menu destroyed without dismiss, for example along with its parent. Removing the
    // filter a second time does nothing.
    qApp->removeEventFilter(this);
}

MenuEntry *PrinterCardMenu::entryFor(CardAction action) const
{
    for (std::size_t i = 0; i < m_items.size(); ++i) {
        if (m_items[i].action == action)
            return m_entryWidgets[i];
    }
    return nullptr;
}

// Adds up the height first, for example 8 for the insets, 26 for a heading, 2 x 38, 9 for a
// divider and 46 for a noted entry: 165. QRect's bottom() and right() lie one pixel inside the
// edge, hence each + 1.
QRect PrinterCardMenu::cardAt(const QRect &button, const QSize &bounds) const
{
    int height = 2 * kMenuInset;
    for (const PrinterMenuItem &item : m_items)
        height += heightOf(item);
    const int width = kMinWidth;
    int top = button.bottom() + 1 + space::k4;
    // Too little room below moves the card above the button. In an overlay 600 high, a button from
    // 500 to 532 leaves no room for 165, so the top becomes 335 less the gap. A card taller than
    // the overlay starts at 0.
    if (top + height > bounds.height())
        top = std::max(0, std::min(bounds.height() - height, button.top() - space::k4 - height));
    // A button from x 300 to 332 gives 332 - 220 = 112; one ending at 132 would give -88 and is
    // held at 0. The inner max keeps the upper bound from falling below 0 in an overlay narrower
    // than the card, which std::clamp doesn't allow.
    const int left = std::clamp(button.right() + 1 - width, 0, std::max(0, bounds.width() - width));
    return {left, top, width, height};
}

void PrinterCardMenu::dismiss()
{
    if (m_closed)
        return;
    m_closed = true;
    // Removed at once, because deleteLater leaves the object alive until the event loop runs
    // again.
    qApp->removeEventFilter(this);
    if (auto *overlay = dynamic_cast<tk::Overlay *>(parentWidget()); overlay && overlay->contains(this))
        overlay->remove(this);
    else
        deleteLater();
}

// The callback is copied to a local first, so nothing after dismiss reads a member of a menu that
// is on its way out.
void PrinterCardMenu::choose(CardAction action)
{
    // Closed before the action runs, which may open a dialog over the page.
    const auto chosen = m_chosen;
    dismiss();
    if (chosen)
        chosen(action);
}

void PrinterCardMenu::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF card = QRectF(rect()).adjusted(kShadowRoom, kShadowRoom, -kShadowRoom, -kShadowRoom);
    paintSoftShadow(painter, card, radius::k12, {m_theme.pick(colours::elevation::kShadowKey), QPointF(0, 4), 14, 0});
    painter.setPen(QPen(m_theme(colours::kBorder), 1));
    painter.setBrush(m_theme(colours::kSurface));
    // The half pixel centres the 1 wide pen on whole pixels, which keeps the border sharp.
    painter.drawRoundedRect(card.adjusted(0.5, 0.5, -0.5, -0.5), radius::k12, radius::k12);
}

bool PrinterCardMenu::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::MouseButtonPress && watched->isWidgetType() && isVisible()) {
        // The position is mapped from global coordinates because the watched widget may be any in
        // the application.
        const QPoint at = mapFromGlobal(static_cast<QMouseEvent *>(event)->globalPosition().toPoint());
        // The shadow counts as outside: a press at x 5 closes the menu, one at x 12 is on the
        // card. The press isn't consumed here; the base class's filter decides what is returned.
        if (!rect().adjusted(kShadowRoom, kShadowRoom, -kShadowRoom, -kShadowRoom).contains(at))
            dismiss();
    }
    return MenuPanel::eventFilter(watched, event);
}

PrinterCardMenu *openPrinterCardMenu(QWidget *host, const QRect &button, std::vector<PrinterMenuItem> items,
                                     std::function<void(CardAction)> chosen, ScreenTheme theme)
{
    auto *menu = new PrinterCardMenu(std::move(items), std::move(chosen), std::move(theme));
    tk::Overlay *overlay = kitOverlayFor(host);
    // The host is held weakly since it may be destroyed while the menu is open; the menu then
    // stays where it is. The button's rectangle is converted on each call, so a new layout uses
    // the host's present position. A card 220 wide becomes a widget 244 wide.
    overlay->insert(menu, [host = QPointer<QWidget>(host), button, menu](const QWidget &layer, const QWidget &entry) {
        if (!host)
            return entry.geometry();
        const QRect inLayer(layer.mapFromGlobal(host->mapToGlobal(button.topLeft())), button.size());
        const int room = PrinterCardMenu::kShadowRoom;
        return menu->cardAt(inLayer, layer.size()).adjusted(-room, -room, room, room);
    });
    // Focus goes to the first enabled entry, so the keyboard works at once. Headings and dividers
    // are null here and skipped; if no entry is enabled, focus isn't moved.
    for (MenuEntry *entry : menu->entryWidgets()) {
        if (entry && entry->isEnabled()) {
            entry->setFocus();
            break;
        }
    }
    return menu;
}

} // namespace oz
