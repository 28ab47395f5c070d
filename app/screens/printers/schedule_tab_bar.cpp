/*
 * Turns taps and arrow keys into tabChosen signals and paints the two tabs from an animated
 * position. Input does not change the chosen tab here: the signal goes out, and the tab moves once
 * the receiver calls setCurrent. That call sets m_current at once, while m_slide brings
 * m_underline after it. Painting blends the tab colours from m_underline, so text, pill and
 * underline change together during a slide; m_current decides the hover look and the focus frame.
 */
#include "screens/printers/schedule_tab_bar.h"

#include "components/form_kit/colour_transition.h"
#include "core/theme/app_fonts.h"
#include "core/theme/theme_tokens.h"

#include <QKeyEvent>
#include <QPainter>
#include <QPainterPath>

#include <cmath>

namespace oz {
namespace {

constexpr std::array<const char *, 2> kTabLabels{"Pending", "Scheduled"};
constexpr int kUnderlineHeight = 3;
constexpr int kPillHeight = 20;

} // namespace

ScheduleTabBar::ScheduleTabBar(ScreenTheme theme, QWidget *parent)
    : TapStrip(parent)
    , m_theme(theme)
    , m_slide(this)
{
    setObjectName(QStringLiteral("scheduleTabs"));
    // The hover ink needs mouse moves while no button is held.
    setMouseTracking(true);
    setFocusPolicy(Qt::TabFocus); // a tap chooses a tab without taking the keys
    setFixedHeight(kHeight);
    m_slide.setDuration(250);
    m_slide.setEasingCurve(QEasingCurve::OutCubic);
    connect(&m_slide, &QVariantAnimation::valueChanged, this, [this](const QVariant &value) {
        m_underline = value.toReal();
        update();
    });
}

void ScheduleTabBar::setCurrent(int tab, bool animated)
{
    // A repeated call for the chosen tab returns before the stop below, so it does not cut short a
    // slide on its way there.
    if (tab == m_current || tab < 0 || tab >= segmentCount())
        return;
    m_current = tab;
    // A slide still running would go on writing m_underline and undo the direct placing in the
    // unanimated branch.
    m_slide.stop();
    if (animated) {
        // Starting from the present place avoids a jump when the choice turns back midway: at 0.6
        // on the way to 1, the new slide runs from 0.6 to 0.
        m_slide.setStartValue(m_underline);
        m_slide.setEndValue(qreal(tab));
        m_slide.start();
    } else {
        m_underline = tab;
    }
    update();
}

void ScheduleTabBar::setCounts(int pending, int scheduled)
{
    if (m_counts == std::array{pending, scheduled})
        return;
    m_counts = {pending, scheduled};
    update();
}

QSize ScheduleTabBar::sizeHint() const
{
    return {320, kHeight};
}

QRect ScheduleTabBar::segmentRect(int index) const
{
    const int half = width() / 2;
    // The second half takes the odd pixel: a width of 321 gives 160 and 161, so no strip at the
    // right edge is left without a tab.
    return index == 0 ? QRect(0, 0, half, height()) : QRect(half, 0, width() - half, height());
}

void ScheduleTabBar::segmentTapped(int index)
{
    emit tabChosen(index);
}

void ScheduleTabBar::keyPressEvent(QKeyEvent *event)
{
    const int step = event->key() == Qt::Key_Left ? -1 : event->key() == Qt::Key_Right ? 1 : 0;
    const int next = m_current + step;
    // Other keys, and an arrow pointing past either end, go to the base class; the choice does not
    // wrap round.
    if (step == 0 || next < 0 || next >= segmentCount()) {
        TapStrip::keyPressEvent(event);
        return;
    }
    emit tabChosen(next);
}

void ScheduleTabBar::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.fillRect(rect(), m_theme(colours::kSurface));
    painter.fillRect(QRectF(0, height() - 1, width(), 1), m_theme(colours::kBorder));
    // The last argument is how chosen a tab looks, from 0 to 1: with m_underline at 0.25, Pending
    // gets 0.75 and Scheduled 0.25.
    for (int tab = 0; tab < segmentCount(); ++tab)
        paintTab(painter, tab, 1 - std::min<qreal>(1, std::abs(m_underline - tab)));
    const qreal half = width() / 2.0;
    // The line is inset by 24 on both sides of its half: at a width of 320 it spans 24 to 136
    // under Pending and 184 to 296 under Scheduled.
    painter.fillRect(QRectF(m_underline * half + 24, height() - kUnderlineHeight, half - 48, kUnderlineHeight),
                     m_theme(colours::kPrimary));
    if (hasFocus()) {
        painter.setPen(QPen(m_theme(colours::kPrimary), 1, Qt::DotLine));
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(QRectF(segmentRect(m_current)).adjusted(4.5, 4.5, -4.5, -6.5));
    }
}

void ScheduleTabBar::paintTab(QPainter &painter, int tab, qreal chosen) const
{
    const QRect box = segmentRect(tab);
    const QString label = QString::fromLatin1(kTabLabels[std::size_t(tab)]);
    const QString count = QString::number(m_counts[std::size_t(tab)]);
    const QFont labelFont = AppFonts::ui(14, 600);
    const QFont pillFont = type::badge();
    const qreal labelWidth = QFontMetricsF(labelFont).horizontalAdvance(label);
    // Never narrower than it is high, so a short count sits in a circle and a longer one stretches
    // the pill.
    const qreal pillWidth = std::max<qreal>(kPillHeight, QFontMetricsF(pillFont).horizontalAdvance(count) + 14);
    const qreal gap = 8;
    // Label, gap and pill are centred as one group, so a wider count also shifts the label to the
    // left.
    qreal x = box.center().x() - (labelWidth + gap + pillWidth) / 2;
    const qreal middle = box.center().y() - 1;

    const QColor ink = mixedColour(m_theme(colours::kInkMuted), m_theme(colours::kPrimary), chosen);
    const bool hovered = this->hovered() == tab && tab != m_current;
    painter.setFont(labelFont);
    painter.setPen(hovered ? m_theme(colours::kInk) : ink);
    painter.drawText(QRectF(x, box.top(), labelWidth + 1, box.height() - 2), Qt::AlignLeft | Qt::AlignVCenter, label);
    x += labelWidth + gap;

    const QRectF pill(x, middle - kPillHeight / 2.0, pillWidth, kPillHeight);
    painter.setPen(Qt::NoPen);
    painter.setBrush(mixedColour(m_theme(colours::kSurfaceMuted), m_theme(colours::kPrimary), chosen));
    painter.drawRoundedRect(pill, kPillHeight / 2.0, kPillHeight / 2.0);
    painter.setFont(pillFont);
    painter.setPen(mixedColour(m_theme(colours::kInkMuted), QColor::fromRgba(colours::kOnPrimary), chosen));
    painter.drawText(pill, Qt::AlignCenter, count);
}

} // namespace oz
