/*
 * Paints the sheet's title row by hand around one real child, the close button. Painting and
 * resizeEvent both measure the row from the bottom edge, so the accent strip above it can change
 * height without moving them apart. The title and pill are laid out from left to right, each
 * starting where the one before it ended. A new task id changes just the stored text and asks for
 * a repaint.
 */
#include "screens/task_panel/discussion/discussion_sheet_header.h"

#include "core/theme/app_fonts.h"
#include "core/theme/theme_tokens.h"
#include "screens/task_panel/panel_icons.h"

#include <QFontMetrics>
#include <QPainter>
#include <QPainterPath>

#include <cmath>

namespace oz {
namespace {

constexpr int kSheetTileSide = 28;
constexpr int kSheetHeaderPadding = 16;

QFont sheetTitleFont()
{
    return AppFonts::ui(14, 700);
}

QFont sheetPillFont()
{
    return AppFonts::ui(11, 600);
}

constexpr int kCloseSide = 28;

ButtonMetrics closeMetrics(ButtonRole, ButtonSize)
{
    return {kCloseSide, radius::k6, 0, 15, 0, QFont()};
}

// Framed and filled lightly, its chevron darker, under the pointer.
ButtonLook closeLook(ButtonRole, ButtonStyle::State state)
{
    // The icon takes its colour from iconInk, set equal to ink so that both darken together under
    // the pointer.
    ButtonLook look;
    look.fill = state.hovered ? state.theme(colours::kSurfaceMuted) : QColor(Qt::transparent);
    look.frame = state.hovered ? state.theme(colours::kBorder) : QColor();
    look.ink = state.theme(state.hovered ? colours::kInk : colours::kInkMuted);
    look.iconInk = look.ink;
    return look;
}

const ButtonStyle &closeStyle()
{
    // Being static, the style outlives the buttons that are handed its address.
    static const ButtonStyle style = instantIconStyle(&closeMetrics, &closeLook);
    return style;
}

RoleButton *sheetCloseButton(ScreenTheme theme, QWidget *parent)
{
    auto *button = new RoleButton(QStringLiteral("sheetCloseButton"), QString(), ButtonRole::ghost, std::move(theme), parent);
    button->setStyle(&closeStyle());
    button->setKitIcon(panelKitIcon(PanelIcon::ChevronDown));
    button->setAccessibleName(QStringLiteral("Close discussion"));
    // Tab can reach the button, but a click on it does not take the focus from where the user was
    // typing.
    button->setFocusPolicy(Qt::TabFocus);
    button->setFixedSize(kCloseSide, kCloseSide);
    return button;
}

} // namespace

DiscussionSheetHeader::DiscussionSheetHeader(std::function<void()> close, ScreenTheme theme, QWidget *parent)
    : QWidget(parent), m_theme(std::move(theme)), m_close(sheetCloseButton(m_theme, this))
{
    setObjectName(QStringLiteral("discussionSheetHeader"));
    // The height is a whole number, so the 2.5 accent takes 3 and the header is 3 + 52 = 55 high.
    setFixedHeight(int(std::ceil(kAccentHeight)) + kRowHeight);
    // An empty `close` is allowed: the click then does nothing.
    connect(m_close, &QAbstractButton::clicked, this, [close = std::move(close)] {
        if (close)
            close();
    });
}

void DiscussionSheetHeader::setTaskId(int taskId)
{
    m_reference = QStringLiteral("TASK-") + QString::number(taskId);
    update();
}

void DiscussionSheetHeader::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    const int rowTop = height() - kRowHeight;
    // In a header 400 wide the button starts at 400 - 16 + 4 - 28 = 360 and ends 12 short of the
    // edge; its top is 3 + (52 - 28) / 2 = 15.
    m_close->move(width() - kSheetHeaderPadding + 4 - kCloseSide, rowTop + (kRowHeight - kCloseSide) / 2);
}

void DiscussionSheetHeader::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(m_theme(colours::kPrimary));
    // The accent follows the card's rounded top corners.
    painter.save();
    QPainterPath top;
    // The clip shape is three radii high, so its lower rounding falls well below the accent and
    // just the top corners are cut. The restore lifts the clip before the row is drawn.
    top.addRoundedRect(QRectF(0, 0, width(), 3 * radius::k16), radius::k16, radius::k16);
    painter.setClipPath(top);
    painter.drawRect(QRectF(0, 0, width(), kAccentHeight));
    painter.restore();

    const qreal rowTop = height() - kRowHeight;
    const qreal centre = rowTop + kRowHeight / 2.0;
    const QRectF tile(kSheetHeaderPadding, centre - kSheetTileSide / 2.0, kSheetTileSide, kSheetTileSide);
    painter.setBrush(m_theme(colours::kPrimarySoft));
    painter.drawRoundedRect(tile, radius::k8, radius::k8);
    paintPanelIcon(painter, PanelIcon::Chat, tile.adjusted(6.5, 6.5, -6.5, -6.5), m_theme(colours::kPrimary));

    qreal x = tile.right() + space::k10;
    painter.setFont(sheetTitleFont());
    painter.setPen(m_theme(colours::kInk));
    // Measured with the font it is drawn in; with another one the pill after it would overlap the
    // title or drift away.
    const int titleWidth = QFontMetrics(sheetTitleFont()).horizontalAdvance(kTitle);
    painter.drawText(QRectF(x, rowTop, titleWidth + 1, kRowHeight), Qt::AlignLeft | Qt::AlignVCenter, kTitle);
    x += titleWidth + space::k8;

    const QFontMetrics pillMetrics(sheetPillFont());
    // The pill grows with its text, so longer task ids widen it to the right; its height stays 20,
    // centred on the row.
    const QRectF pill(x, centre - 10, pillMetrics.horizontalAdvance(m_reference) + 2 * space::k8, 20);
    painter.setPen(Qt::NoPen);
    painter.setBrush(m_theme(colours::kSurfaceMuted));
    painter.drawRoundedRect(pill, pill.height() / 2, pill.height() / 2);
    painter.setFont(sheetPillFont());
    painter.setPen(m_theme(colours::kInkMuted));
    painter.drawText(pill, Qt::AlignCenter, m_reference);
}

} // namespace oz
