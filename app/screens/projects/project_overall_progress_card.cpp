/*
 * Draws the whole card in paintEvent() from one small state, the OverallProgress that setLogs()
 * works out from the logs. The texts and the bar all read that state, so they cannot disagree.
 * cardRect() gives both the painted area and the area that takes clicks, with the inset left
 * outside it. The tap action is fixed at construction and decides whether the card shows a
 * chevron, takes focus and answers mouse and keys.
 */
#include "screens/projects/project_overall_progress_card.h"

#include "components/app_icon.h"
#include "components/soft_shadow.h"
#include "core/theme/app_fonts.h"
#include "core/theme/theme_tokens.h"
#include "screens/projects/shared_element.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

namespace oz {
namespace {

constexpr int kOverallPadding = 16;
constexpr int kOverallTile = 44;
constexpr int kOverallBarHeight = 8;
// Comes to 84 plus the gap space::k14. paintEvent() places the tile and the bar with the same
// constants, so a new row there needs its height added here.
constexpr int kOverallCardHeight = kOverallPadding + kOverallTile + space::k14 + kOverallBarHeight + kOverallPadding;
constexpr QRgb kOverallTrack = 0xFFF1F5F9;

} // namespace

ProjectOverallProgressCard::ProjectOverallProgressCard(Params params, ScreenTheme theme, QWidget *parent)
    : QWidget(parent)
    , m_params(std::move(params))
    , m_theme(std::move(theme))
{
    setObjectName(QStringLiteral("overallProgressCard"));
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    // Needs m_params, since the height includes the inset's top and bottom. It is set once because
    // the inset does not change afterwards.
    setFixedHeight(sizeHint().height());
    setAccessibleName(QStringLiteral("Overall Progress"));
    if (m_params.onTap) {
        setCursor(Qt::PointingHandCursor);
        // Without an action the card keeps the default policy of no focus, so Tab passes it by.
        setFocusPolicy(Qt::StrongFocus);
    }
    new SharedElement(this, m_params.tag);
}

void ProjectOverallProgressCard::setLogs(const std::vector<ProgressLog> &logs)
{
    const OverallProgress next = overallProgress(logs);
    // Logs that change without altering the result cause no repaint.
    if (next == m_progress)
        return;
    m_progress = next;
    update();
}

QString ProjectOverallProgressCard::stagesText() const
{
    return QStringLiteral("%1 of %2 stages completed").arg(m_progress.done).arg(m_progress.total);
}

QString ProjectOverallProgressCard::percentText() const
{
    return QStringLiteral("%1%").arg(m_progress.percent);
}

QSize ProjectOverallProgressCard::sizeHint() const
{
    const QMargins inset = m_params.inset.value_or(QMargins());
    return {480, kOverallCardHeight + inset.top() + inset.bottom()};
}

QRectF ProjectOverallProgressCard::cardRect() const
{
    return QRectF(rect().marginsRemoved(m_params.inset.value_or(QMargins())));
}

void ProjectOverallProgressCard::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF card = cardRect();
    paintSoftShadow(painter, card, radius::k16, {m_theme.pick(colours::elevation::kShadowResting), QPointF(0, 2), 10, 0});
    painter.setPen(QPen(m_theme(colours::kBorder), 1));
    painter.setBrush(m_theme(colours::kSurface));
    // The half-point inset keeps the 1-point border, centred on its path, inside the card.
    painter.drawRoundedRect(card.adjusted(0.5, 0.5, -0.5, -0.5), radius::k16, radius::k16);

    const QRectF tile(card.left() + kOverallPadding, card.top() + kOverallPadding, kOverallTile, kOverallTile);
    painter.setPen(Qt::NoPen);
    painter.setBrush(m_theme(colours::kPrimarySoft));
    painter.drawRoundedRect(tile, radius::k12, radius::k12);
    paintAppIcon(painter, AppIcon::BarChart, tile.adjusted(11, 11, -11, -11), m_theme(colours::kPrimary));

    // The free right edge, which moves left as items are placed: first the chevron if there is
    // one, then the percentage. The texts get what is left, so this order matters.
    qreal right = card.right() - kOverallPadding;
    if (m_params.onTap) {
        const QRectF chevron(right - 20, tile.center().y() - 10, 20, 20);
        paintAppIcon(painter, AppIcon::ArrowForward, chevron.adjusted(3, 3, -3, -3), m_theme(colours::kInkFaint));
        right = chevron.left() - space::k8;
    }
    const QFont percentFont = AppFonts::ui(26, 700);
    painter.setFont(percentFont);
    painter.setPen(m_theme(colours::kPrimary));
    const qreal percentWidth = QFontMetricsF(percentFont).horizontalAdvance(percentText());
    painter.drawText(QRectF(right - percentWidth, tile.top(), percentWidth, kOverallTile), Qt::AlignRight | Qt::AlignVCenter, percentText());

    const qreal textLeft = tile.right() + space::k12;
    // The tile's height is shared by two lines: the title takes 2 to 22 and the stages 22 to 42 of
    // its 44 points.
    const QRectF texts(textLeft, tile.top(), right - percentWidth - space::k12 - textLeft, kOverallTile);
    painter.setFont(AppFonts::ui(16, 700));
    painter.setPen(m_theme(colours::kInk));
    painter.drawText(texts.adjusted(0, 2, 0, -kOverallTile / 2.0), Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("Overall Progress"));
    painter.setFont(type::bodySmall());
    painter.setPen(m_theme(colours::kInkMuted));
    painter.drawText(texts.adjusted(0, kOverallTile / 2.0, 0, -2), Qt::AlignLeft | Qt::AlignVCenter, stagesText());

    const QRectF track(card.left() + kOverallPadding, tile.bottom() + space::k14, card.width() - 2 * kOverallPadding, kOverallBarHeight);
    painter.setPen(Qt::NoPen);
    painter.setBrush(m_theme(kOverallTrack));
    painter.drawRoundedRect(track, kOverallBarHeight / 2.0, kOverallBarHeight / 2.0);
    // At zero only the track shows. The fraction scales the track's width: 0.5 of a 300-point
    // track fills 150.
    if (m_progress.fraction > 0) {
        painter.setBrush(m_theme(colours::kPrimary));
        painter.drawRoundedRect(QRectF(track.topLeft(), QSizeF(track.width() * m_progress.fraction, kOverallBarHeight)), kOverallBarHeight / 2.0,
                                kOverallBarHeight / 2.0);
    }
    // Painted last so that it covers the border. The path lies one point inside, which keeps the
    // 2-point pen within the card.
    if (hasFocus()) {
        painter.setBrush(Qt::NoBrush);
        painter.setPen(QPen(m_theme(colours::kPrimary), 2));
        painter.drawRoundedRect(card.adjusted(1, 1, -1, -1), radius::k16, radius::k16);
    }
}

void ProjectOverallProgressCard::mouseReleaseEvent(QMouseEvent *event)
{
    // Qt sends the release to the widget that took the press, even when the pointer has left it,
    // so the position check lets the user cancel by dragging off the card. The inset around the
    // card does not react either.
    if (m_params.onTap && event->button() == Qt::LeftButton && cardRect().contains(event->position())) {
        m_params.onTap();
        return;
    }
    QWidget::mouseReleaseEvent(event);
}

void ProjectOverallProgressCard::keyPressEvent(QKeyEvent *event)
{
    if (m_params.onTap && (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter || event->key() == Qt::Key_Space)) {
        m_params.onTap();
        return;
    }
    // Other keys go to the base class, which ignores them so that they can reach the parent.
    QWidget::keyPressEvent(event);
}

} // namespace oz
