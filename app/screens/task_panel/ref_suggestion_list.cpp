/*
 * Paints remembered texts as lines on a shadowed card and turns pointer positions back into line
 * numbers. All line geometry comes from lineRect, which includes the scroll offset, so painting,
 * hover, clicks and the close mark move together. The mouse handlers only report through the two
 * callbacks; the texts change solely through setSuggestions, which the owner calls with a new
 * list.
 */
#include "screens/task_panel/ref_suggestion_list.h"

#include "components/soft_shadow.h"
#include "core/theme/app_fonts.h"
#include "core/theme/theme_tokens.h"
#include "screens/task_panel/panel_icons.h"
#include "screens/task_panel/spec_row_inline.h"

#include <QFontMetrics>
#include <QMouseEvent>
#include <QPainter>
#include <QWheelEvent>

#include <algorithm>

namespace oz {
namespace {

constexpr int kSuggestionShadow = 6; // room around the card for its shadow
constexpr int kSuggestionClose = 14;

} // namespace

RefSuggestionList::RefSuggestionList(std::function<void(const QString &)> select, std::function<void(const QString &)> forget,
                                     ScreenTheme theme, QWidget *parent)
    : QWidget(parent), m_select(std::move(select)), m_forget(std::move(forget)), m_theme(std::move(theme))
{
    setObjectName(QStringLiteral("refSuggestions"));
    setFocusPolicy(Qt::NoFocus);
    // Without tracking, Qt sends moves only while a button is held, and no line would light up
    // under the pointer.
    setMouseTracking(true);
    setAttribute(Qt::WA_TranslucentBackground);
}

void RefSuggestionList::setSuggestions(const QStringList &suggestions)
{
    m_suggestions = suggestions;
    // The hovered and pressed numbers and the scroll offset belong to the old texts. With the
    // press forgotten, a button still held over the old list selects nothing in the new one.
    m_hovered = -1;
    m_pressed = -1;
    m_scroll = 0;
    resize(sizeHint());
    update();
}

QSize RefSuggestionList::sizeHint() const
{
    // Three suggestions need 3 * 28 + 2 * 4 = 92; eight would need 232 and are held to 200. The
    // shadow's room adds 12 to either.
    const int content = std::min(kMaxHeight, int(m_suggestions.size()) * kLineHeight + 2 * kPadding);
    return {kWidth + 2 * kSuggestionShadow, content + 2 * kSuggestionShadow};
}

QRect RefSuggestionList::lineRect(int index) const
{
    return {kSuggestionShadow, kSuggestionShadow + kPadding + index * kLineHeight - m_scroll, kWidth, kLineHeight};
}

QRect RefSuggestionList::closeRect(int index) const
{
    const QRect line = lineRect(index);
    // The right edge of a line is 205, as QRect counts its last pixel, so the mark starts at 205 -
    // 8 - 14 = 183.
    return {line.right() - 8 - kSuggestionClose, line.center().y() - kSuggestionClose / 2, kSuggestionClose, kSuggestionClose};
}

// The lines touch without overlapping, so a point lies in one at most. The -1 for none is also the
// resting value of m_hovered and m_pressed.
int RefSuggestionList::indexAt(const QPoint &point) const
{
    for (int index = 0; index < int(m_suggestions.size()); ++index)
        if (lineRect(index).contains(point))
            return index;
    return -1;
}

void RefSuggestionList::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF card = QRectF(rect()).adjusted(kSuggestionShadow, kSuggestionShadow, -kSuggestionShadow, -kSuggestionShadow);
    paintSoftShadow(painter, card, 8, {.colour = m_theme.pick(colours::elevation::kShadowResting), .offset = {0, 2}, .blur = 8});
    painter.setPen(QPen(m_theme(colours::kBorder), 1));
    painter.setBrush(m_theme(colours::kSurface));
    painter.drawRoundedRect(card.adjusted(0.5, 0.5, -0.5, -0.5), 8, 8);
    // The clip stops a half scrolled line at the padding, before it paints over the card's edge
    // and shadow.
    painter.setClipRect(card.adjusted(0, kPadding, 0, -kPadding));
    const QFont mono = SpecRowInline::referenceFont();
    const QFontMetrics metrics(mono);
    painter.setFont(mono);
    for (int index = 0; index < int(m_suggestions.size()); ++index) {
        const QRect line = lineRect(index);
        const bool hovered = index == m_hovered;
        if (hovered)
            painter.fillRect(line, m_theme(colours::kSurfaceMuted));
        // A line has 200 - 20 = 180 for its text, and 180 - 22 = 158 while hovered, so the text
        // ends before the close mark.
        const int room = line.width() - 20 - (hovered ? kSuggestionClose + 8 : 0);
        painter.setPen(m_theme(colours::kInk));
        painter.drawText(line.adjusted(10, 0, -10, 0), Qt::AlignLeft | Qt::AlignVCenter,
                         metrics.elidedText(m_suggestions[index], Qt::ElideRight, room));
        if (hovered)
            paintPanelIcon(painter, PanelIcon::Close, QRectF(closeRect(index)).adjusted(2, 2, -2, -2), m_theme(colours::kInkMuted));
    }
}

void RefSuggestionList::mouseMoveEvent(QMouseEvent *event)
{
    const int hovered = indexAt(event->position().toPoint());
    if (hovered != m_hovered) {
        m_hovered = hovered;
        update();
    }
}

void RefSuggestionList::leaveEvent(QEvent *)
{
    // No move event comes from outside the widget, so the last line would otherwise stay lit.
    m_hovered = -1;
    update();
}

void RefSuggestionList::mousePressEvent(QMouseEvent *event)
{
    const int index = indexAt(event->position().toPoint());
    // Cleared first, so that a press on the close mark leaves no line pressed and its release
    // selects nothing.
    m_pressed = -1;
    if (index < 0)
        return;
    // The close mark forgets on the press, before any click completes.
    if (closeRect(index).contains(event->position().toPoint())) {
        if (m_forget)
            m_forget(m_suggestions[index]);
        return;
    }
    m_pressed = index;
}

void RefSuggestionList::mouseReleaseEvent(QMouseEvent *event)
{
    const int index = indexAt(event->position().toPoint());
    // A release selects only on the line where the press began; sliding to another line cancels
    // the click.
    const int pressed = std::exchange(m_pressed, -1);
    if (index >= 0 && index == pressed && m_select)
        m_select(m_suggestions[index]);
}

void RefSuggestionList::wheelEvent(QWheelEvent *event)
{
    // Eight lines overflow by 232 - 200 = 32. A common wheel notch of 120 scrolls 30, and the next
    // one stops at 32. The floor of 0 keeps a short list still and gives clamp a valid range.
    const int overflow = std::max(0, int(m_suggestions.size()) * kLineHeight + 2 * kPadding - kMaxHeight);
    m_scroll = std::clamp(m_scroll - event->angleDelta().y() / 4, 0, overflow);
    update();
}

} // namespace oz
