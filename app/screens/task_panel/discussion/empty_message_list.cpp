/*
 * Paints a centred chat tile with a title and a hint, and brings them in with a short animation.
 * Being shown sets the progress back to 0 and starts the run; its values land in m_appearance, and
 * every change asks for a repaint. Painting derives both opacity and vertical offset from that one
 * number.
 */
#include "screens/task_panel/discussion/empty_message_list.h"

#include "core/theme/app_fonts.h"
#include "core/theme/theme_tokens.h"
#include "screens/task_panel/panel_icons.h"

#include <QFontMetrics>
#include <QPainter>
#include <QVariantAnimation>

namespace oz {
namespace {

constexpr int kEmptyTileSide = 56;
constexpr int kEmptyIconSide = 26;

} // namespace

EmptyMessageList::EmptyMessageList(ScreenTheme theme, QWidget *parent)
    : QWidget(parent), m_theme(std::move(theme)), m_appear(new QVariantAnimation(this))
{
    setObjectName(QStringLiteral("emptyMessageList"));
    setAccessibleName(kTitle);
    m_appear->setStartValue(0.0);
    m_appear->setEndValue(1.0);
    m_appear->setDuration(kAppearMs);
    m_appear->setEasingCurve(QEasingCurve::OutCubic);
    connect(m_appear, &QVariantAnimation::valueChanged, this, [this](const QVariant &value) {
        m_appearance = value.toReal();
        update();
    });
}

void EmptyMessageList::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // Reset before the start, so a second showing does not flash the finished picture first.
    m_appearance = 0;
    m_appear->start();
}

void EmptyMessageList::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QFont titleFont = AppFonts::ui(14, 700);
    const QFont hintFont = AppFonts::ui(12.5, 400);
    const int titleHeight = QFontMetrics(titleFont).height();
    const int hintHeight = QFontMetrics(hintFont).height();
    // The stacked height of tile, gaps and both text lines. It centres the group and also scales
    // the slide, so it must match the steps by which y advances below.
    const int block = kEmptyTileSide + space::k12 + titleHeight + space::k4 + hintHeight;
    painter.setOpacity(m_appearance);
    // The group starts a tenth of its height too low and rises into place: for a block of 120, 12
    // at the start, 6 at 0.5 and 0 at the end.
    painter.translate(0, (1 - m_appearance) * 0.1 * block);
    qreal y = (height() - block) / 2.0;
    const QRectF tile((width() - kEmptyTileSide) / 2.0, y, kEmptyTileSide, kEmptyTileSide);
    painter.setPen(Qt::NoPen);
    painter.setBrush(m_theme(colours::kPrimarySoft));
    painter.drawRoundedRect(tile, radius::k16, radius::k16);
    const QRectF icon(tile.center().x() - kEmptyIconSide / 2.0, tile.center().y() - kEmptyIconSide / 2.0, kEmptyIconSide, kEmptyIconSide);
    paintPanelIcon(painter, PanelIcon::Chat, icon, m_theme(colours::kPrimary));
    y += kEmptyTileSide + space::k12;
    painter.setFont(titleFont);
    painter.setPen(m_theme(colours::kInk));
    painter.drawText(QRectF(0, y, width(), titleHeight), Qt::AlignHCenter | Qt::AlignTop, kTitle);
    y += titleHeight + space::k4;
    painter.setFont(hintFont);
    painter.setPen(m_theme(colours::kInkMuted));
    painter.drawText(QRectF(0, y, width(), hintHeight), Qt::AlignHCenter | Qt::AlignTop, kHint);
}

} // namespace oz
