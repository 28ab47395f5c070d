/*
 * Paints a whole card as one button, with no child widgets for the icon, the texts or the "Start"
 * shape. Enter and leave events run an animation that moves a single level between 0 and 1, and
 * each step stores the level and asks for a repaint. The paint code derives the border, the shadow
 * and the "Start" fill from that level, so they change together. The widget is taller than the
 * card it draws, which leaves space for the shadow.
 */
#include "screens/task_panel/start_print_job_card.h"

#include "components/app_icon.h"
#include "components/form_kit/colour_transition.h"
#include "components/soft_shadow.h"
#include "core/theme/app_fonts.h"
#include "core/theme/theme_tokens.h"
#include "screens/task_panel/panel_icons.h"
#include "screens/task_panel/print_card_fonts.h"

#include <QEasingCurve>
#include <QEvent>
#include <QFontMetricsF>
#include <QPainter>
#include <QVariantAnimation>

#include <cmath>

namespace oz {
namespace {

constexpr int kStartCardRadius = radius::k12;
constexpr int kStartCardShadowRoom = 6; // below the card, for its hover shadow
constexpr int kStartCardTile = 40;
constexpr int kStartCardButtonHeight = 32;
constexpr int kStartCardArrow = 14;

QFont startCardButtonFont()
{
    return AppFonts::ui(12.5, 700);
}

} // namespace

StartPrintJobCard::StartPrintJobCard(ScreenTheme theme, QWidget *parent)
    : QAbstractButton(parent)
    , m_theme(std::move(theme))
    , m_hoverLook(new QVariantAnimation(this))
{
    setObjectName(QStringLiteral("startPrintJobCard"));
    setText(QStringLiteral("Start print job"));
    setAccessibleName(QStringLiteral("Start print job"));
    setCursor(Qt::PointingHandCursor);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    // The widget is 76 + 6 = 82 high. Painting places everything by kHeight, so the lowest 6 stay
    // free for the shadow, which would otherwise be cut off at the widget's edge.
    setFixedHeight(kHeight + kStartCardShadowRoom);
    m_hoverLook->setDuration(160);
    m_hoverLook->setEasingCurve(QEasingCurve::OutCubic);
    connect(m_hoverLook, &QVariantAnimation::valueChanged, this, [this](const QVariant &level) {
        m_level = level.toReal();
        update();
    });
}

QSize StartPrintJobCard::sizeHint() const
{
    return {360, kHeight + kStartCardShadowRoom};
}

QRectF StartPrintJobCard::startShape() const
{
    QFontMetricsF metrics(startCardButtonFont());
    // The width is built from the parts in the order they are painted: padding, label, gap, arrow,
    // padding. The label's advance is rounded up, so 31.2 counts as 32 and the text isn't clipped.
    // paintEvent must use the same sum, or the arrow drifts off its padding.
    const qreal width = std::ceil(metrics.horizontalAdvance(QStringLiteral("Start"))) + space::k6 + kStartCardArrow + 2 * space::k12;
    return {this->width() - space::k16 - width, (kHeight - kStartCardButtonHeight) / 2.0, width, qreal(kStartCardButtonHeight)};
}

bool StartPrintJobCard::event(QEvent *event)
{
    if (event->type() == QEvent::Enter || event->type() == QEvent::Leave) {
        // The animation restarts from the level reached so far, not from an end. If the pointer
        // leaves at 0.4, the look eases from 0.4 back to 0 instead of jumping to 1 first.
        m_hoverLook->stop();
        m_hoverLook->setStartValue(m_level);
        m_hoverLook->setEndValue(event->type() == QEvent::Enter ? 1.0 : 0.0);
        m_hoverLook->start();
    }
    // The event still goes to the base class, which needs it for the button's own handling.
    return QAbstractButton::event(event);
}

void StartPrintJobCard::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // The inset of half a unit puts the middle of the 1-wide border on pixel centres, so it draws
    // sharp and stays inside the widget.
    const QRectF card = QRectF(0, 0, width(), kHeight).adjusted(0.5, 0.5, -0.5, -0.5);
    // At rest the shadow is skipped altogether. Otherwise its opacity follows the level: halfway,
    // at 0.5, it is 0.09.
    if (m_level > 0) {
        QColor glow = m_theme(colours::kPrimary);
        glow.setAlphaF(0.18 * m_level);
        paintSoftShadow(painter, card, kStartCardRadius, {.colour = glow, .offset = {0, 3}, .blur = 10, .spread = 0});
    }
    QColor blueEdge = m_theme(colours::kPrimary);
    blueEdge.setAlphaF(0.45);
    painter.setPen(QPen(mixedColour(m_theme(colours::kPrimaryTint), blueEdge, m_level), 1));
    painter.setBrush(m_theme(colours::kPrimarySoft));
    painter.drawRoundedRect(card, kStartCardRadius, kStartCardRadius);

    // Centred on the card's height, not the widget's: (76 - 40) / 2 puts the tile at 18. The icon
    // inside is inset by 10 on each side, which leaves 20 by 20.
    const QRectF tile(space::k16, (kHeight - kStartCardTile) / 2.0, kStartCardTile, kStartCardTile);
    painter.setPen(Qt::NoPen);
    painter.setBrush(m_theme(colours::kSurface));
    painter.drawRoundedRect(tile, radius::k10, radius::k10);
    paintPanelIcon(painter, PanelIcon::Printer, tile.adjusted(10, 10, -10, -10), m_theme(colours::kPrimary));

    const QRectF start = startShape();
    const qreal left = tile.right() + space::k12;
    // The texts get what is left between the tile and "Start". On a very narrow card that
    // difference turns negative, so it is held at 0 before it is used for rectangles and eliding.
    const qreal room = std::max(0.0, start.left() - space::k12 - left);
    const QFontMetricsF kicker(printCardKickerFont());
    const QFontMetricsF title(printCardTitleFont());
    const QFontMetricsF line(printCardLineFont());
    // The 2 stands for the gaps of 1 added to `top` after the first and second text. It must match
    // them for the block to stay centred.
    qreal top = (kHeight - (kicker.height() + title.height() + line.height() + 2)) / 2.0;
    painter.setFont(printCardKickerFont());
    painter.setPen(m_theme(colours::kPrimary));
    painter.drawText(QRectF(left, top, room, kicker.height()), Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("NEXT STEP"));
    top += kicker.height() + 1;
    painter.setFont(printCardTitleFont());
    painter.setPen(m_theme(colours::kInk));
    painter.drawText(QRectF(left, top, room, title.height()), Qt::AlignLeft | Qt::AlignVCenter,
                     title.elidedText(QStringLiteral("Start print job"), Qt::ElideRight, room));
    top += title.height() + 1;
    painter.setFont(printCardLineFont());
    painter.setPen(m_theme(colours::kInkMuted));
    painter.drawText(QRectF(left, top, room, line.height()), Qt::AlignLeft | Qt::AlignVCenter,
                     line.elidedText(QStringLiteral("Select a printer and begin production"), Qt::ElideRight, room));

    painter.setPen(Qt::NoPen);
    painter.setBrush(mixedColour(m_theme(colours::kPrimary), m_theme(colours::kPrimaryHover), m_level));
    painter.drawRoundedRect(start, radius::k8, radius::k8);
    const QColor onStart = QColor::fromRgba(colours::kOnPrimary);
    painter.setFont(startCardButtonFont());
    painter.setPen(onStart);
    // Measured and rounded as in startShape(), so the arrow placed after this label ends exactly
    // one padding before the right edge.
    const qreal labelWidth = std::ceil(QFontMetricsF(startCardButtonFont()).horizontalAdvance(QStringLiteral("Start")));
    const QRectF label(start.left() + space::k12, start.top(), labelWidth, start.height());
    painter.drawText(label, Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("Start"));
    paintAppIcon(painter, AppIcon::ArrowForward,
                 QRectF(label.right() + space::k6, start.center().y() - kStartCardArrow / 2.0, kStartCardArrow, kStartCardArrow), onStart);
}

} // namespace oz
