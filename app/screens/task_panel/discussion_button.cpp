/*
 * Draws the toolbar's discussion button and sizes it to what it shows. State comes in through
 * render(), which stores the unread count and the compact flag for both sizeHint and paintEvent.
 * Those two step through the same padding, icon, word and chip, so a change of spacing must be
 * made in both or the chip no longer fits the width.
 */
#include "screens/task_panel/discussion_button.h"

#include "core/theme/app_fonts.h"
#include "core/theme/theme_tokens.h"
#include "screens/task_panel/count_chip.h"
#include "screens/task_panel/panel_icons.h"

#include <QFontMetrics>
#include <QPainter>

namespace oz {
namespace {

constexpr int kChatIconSide = 15;
constexpr int kDiscussionPadding = space::k8;
const QString kDiscussionWord = QStringLiteral("Discussion");

// Used for measuring and for painting, so the width reserved for the word is that of the font it
// is drawn in.
QFont discussionFont()
{
    return AppFonts::ui(12.5, 600);
}

} // namespace

DiscussionButton::DiscussionButton(ScreenTheme theme, QWidget *parent)
    : QAbstractButton(parent)
    , m_theme(std::move(theme))
    , m_hover(this)
{
    setObjectName(QStringLiteral("discussionButton"));
    setAccessibleName(kDiscussionWord);
    setCursor(Qt::PointingHandCursor);
    setAttribute(Qt::WA_Hover);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    setFocusPolicy(Qt::StrongFocus);
    // Gives the new button its first tooltip by the same path as later updates.
    render(0, false);
}

void DiscussionButton::render(int unreadCount, bool compact)
{
    m_unread = unreadCount;
    m_compact = compact;
    setToolTip(unreadCount > 0 ? QString::number(unreadCount) + QStringLiteral(" unread") : QStringLiteral("Open discussion"));
    // The size policy is fixed, so the layout goes by the size hint: without this call the button
    // would keep its old width when the chip or the word comes or goes.
    updateGeometry();
    update();
}

QSize DiscussionButton::sizeHint() const
{
    int width = 2 * kDiscussionPadding + kChatIconSide;
    if (!m_compact)
        width += space::k6 + QFontMetrics(discussionFont()).horizontalAdvance(kDiscussionWord);
    // A count of zero or less reserves no room, matching the test in paintEvent.
    if (m_unread > 0)
        width += space::k6 + int(countChipWidth(m_unread));
    return {width, kHeight};
}

void DiscussionButton::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const bool unread = m_unread > 0;
    const bool hovered = m_hover.isOn();
    QColor fill = unread ? m_theme(colours::kPrimarySoft) : m_theme(colours::kSurface);
    QColor border = unread ? m_theme(colours::kPrimaryTint) : m_theme(colours::kBorder);
    if (hovered) {
        fill = unread ? m_theme(colours::kPrimaryTint) : m_theme(colours::kSurfaceMuted);
        border = unread ? m_theme(colours::kPrimary) : m_theme(colours::kBorderStrong);
    }
    painter.setPen(QPen(border, 1));
    painter.setBrush(fill);
    // A 1-point pen is centred on its path; the half-point inset keeps the border on whole pixels
    // and inside the widget.
    painter.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), radius::k6, radius::k6);
    const QColor ink = unread ? m_theme(colours::kPrimary) : m_theme(colours::kInkMuted);
    const qreal centre = height() / 2.0;
    qreal x = kDiscussionPadding;
    paintPanelIcon(painter, PanelIcon::Chat, QRectF(x, centre - kChatIconSide / 2.0, kChatIconSide, kChatIconSide), ink);
    x += kChatIconSide;
    if (!m_compact) {
        x += space::k6;
        painter.setFont(discussionFont());
        painter.setPen(ink);
        const int word = painter.fontMetrics().horizontalAdvance(kDiscussionWord);
        // The extra point is slack for rounding. It is left out of the advance below, as sizeHint
        // does not count it.
        painter.drawText(QRectF(x, 0, word + 1, height()), Qt::AlignLeft | Qt::AlignVCenter, kDiscussionWord);
        x += word;
    }
    if (unread)
        paintCountChip(painter, x + space::k6, centre, m_unread, true, m_theme);
}


} // namespace oz
