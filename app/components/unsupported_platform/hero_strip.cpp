/*
 * Builds a centred row of platform node, arrow and platform node, and paints the backdrop behind
 * it. The strip starts no animation of its own: parts() hands the row's StaggerParts to the owner,
 * which drives their progress. The height is fixed, while the width follows the card.
 */
#include "components/unsupported_platform/hero_strip.h"

#include "components/stagger_part.h"
#include "components/unsupported_platform/blocked_arrow.h"
#include "components/unsupported_platform/platform_node.h"
#include "core/theme/theme_tokens.h"

#include <QHBoxLayout>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

namespace oz {

namespace {

constexpr qreal kCardCorner = 20;

AppIcon iconOf(OzmiraPlatform platform)
{
    return platform == OzmiraPlatform::desktop ? AppIcon::Laptop : AppIcon::Phone;
}

} // namespace

HeroStrip::HeroStrip(OzmiraPlatform current, OzmiraPlatform required, ScreenTheme theme, QWidget *parent)
    : QWidget(parent)
    , m_theme(std::move(theme))
{
    setObjectName(QStringLiteral("heroStrip"));
    setFixedHeight(kHeight);
    using Motion = StaggerPart::Motion;
    auto *currentNode = new PlatformNode(iconOf(current), platformLabel(current), PlatformNode::Kind::blocked, m_theme);
    currentNode->setObjectName(QStringLiteral("currentPlatformNode"));
    auto *requiredNode =
        new PlatformNode(iconOf(required), platformLabel(required), PlatformNode::Kind::required, m_theme);
    requiredNode->setObjectName(QStringLiteral("requiredPlatformNode"));
    m_parts = {new StaggerPart(currentNode, 0.0, 0.6, Motion::FadeEaseOutCubic, this),
               new StaggerPart(new BlockedArrow(m_theme), 0.2, 0.7, Motion::FadeEaseOut, this),
               new StaggerPart(requiredNode, 0.3, 0.75, Motion::FadeEaseOutCubic, this)};
    // Pinned to their hints, the parts leave the spare width to the two stretches, which share it
    // equally and centre the row.
    for (StaggerPart *part : m_parts)
        part->setFixedSize(part->sizeHint());

    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);
    row->addStretch();
    row->addWidget(m_parts[0], 0, Qt::AlignVCenter);
    row->addWidget(m_parts[1], 0, Qt::AlignVCenter); // the nodes' own side room spaces the arrow
    row->addWidget(m_parts[2], 0, Qt::AlignVCenter);
    row->addStretch();
}

void HeroStrip::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // The strip is the top of a card with 20-point corners: round its top corners only.
    QPainterPath outline;
    // The outline reaches 20 points past the bottom: at height 148 it ends at 168, so its lower
    // curves begin where the widget stops and the bottom edge stays straight.
    outline.addRoundedRect(QRectF(0, 0, width(), height() + kCardCorner), kCardCorner, kCardCorner);
    painter.setClipPath(outline);
    QLinearGradient gradient(QPointF(0, 0), QPointF(width(), height()));
    gradient.setColorAt(0, m_theme(colours::kPrimarySoft));
    gradient.setColorAt(1, m_theme(0xFFF5F3FF));
    painter.fillRect(rect(), gradient);

    painter.setPen(Qt::NoPen);
    painter.setBrush(faded(m_theme(0xFF3B72E3), 0.06));
    // Dots start one step in from the edges; at height 148 the rows lie at 20, 40 and so on to
    // 140.
    for (int x = 20; x < width(); x += 20)
        for (int y = 20; y < height(); y += 20)
            painter.drawEllipse(QPointF(x, y), 1.2, 1.2);

    // Without antialiasing the hairline fills the strip's last pixel row sharply, rather than
    // blurring over two.
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setPen(QPen(m_theme(colours::kBorder), 1));
    painter.drawLine(0, height() - 1, width(), height() - 1);
}

} // namespace oz
