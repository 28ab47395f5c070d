/*
 * Lays out and paints a row of filter chips from fleetChips(), whose order gives each chip its
 * index. A chip's width follows from its label and count, and segmentRect() adds these widths up
 * for both the painting and the size hint. Choosing a chip restarts one animation whose level
 * drives two chips at once: the new one gains the chosen look as the former one loses it. A tap
 * only emits the chip's key; the look changes when setChosen() is called.
 */
#include "screens/printers/fleet_filter_chips.h"

#include "components/form_kit/colour_transition.h"
#include "core/theme/app_fonts.h"
#include "core/theme/theme_tokens.h"
#include "screens/printers/printer_fleet_rules.h"

#include <QPainter>

#include <cmath>

namespace oz {
namespace {

constexpr int kFleetChipGap = 8;
constexpr int kFleetSideMargin = 16;
// The dot is 8 wide, which leaves 6 before the label.
constexpr int kDotRoom = 14;
constexpr int kFleetChipPadding = 14;
// Kept free above and below the chips, as the shadow is drawn 3 lower than its chip and would
// otherwise be cut off by the widget's edge.
constexpr int kShadowBelow = 6;

QFont fleetChipFont() { return AppFonts::ui(13, 600); }

} // namespace

FleetFilterChips::FleetFilterChips(ScreenTheme theme, QWidget *parent)
    : TapStrip(parent)
    , m_theme(theme)
    , m_counts(fleetChips().size(), 0)
    , m_ease(this)
{
    setObjectName(QStringLiteral("fleetChips"));
    // Without tracking, Qt reports mouse moves only while a button is held, and hovering would go
    // unseen.
    setMouseTracking(true);
    setFixedHeight(kChipHeight + 2 * kShadowBelow);
    m_ease.setDuration(200);
    connect(&m_ease, &QVariantAnimation::valueChanged, this, [this](const QVariant &level) {
        m_level = level.toReal();
        update();
    });
}

void FleetFilterChips::setCounts(std::vector<int> counts)
{
    if (counts == m_counts)
        return;
    m_counts = std::move(counts);
    // Keeps one count per chip: a short list is filled up with zeros and a long one loses its
    // tail, so count() stays in range for each valid chip.
    m_counts.resize(fleetChips().size(), 0);
    // More digits can widen a badge, and with it the chip and the size hint.
    updateGeometry();
    update();
}

int FleetFilterChips::chipOf(const std::optional<QString> &key)
{
    const std::vector<FleetChip> &chips = fleetChips();
    for (std::size_t i = 0; i < chips.size(); ++i) {
        if (chips[i].key == key)
            return int(i);
    }
    return -1;
}

void FleetFilterChips::setChosen(const std::optional<QString> &key)
{
    const int chip = chipOf(key);
    if (chip == m_chosen)
        return;
    // The former chip is remembered so that it can fade out while the new one fades in. A key
    // without a chip gives -1, which leaves the former chip fading and no other lit.
    m_previous = m_chosen;
    m_chosen = chip;
    m_ease.stop();
    m_ease.setStartValue(0.0);
    m_ease.setEndValue(1.0);
    m_ease.start();
}

int FleetFilterChips::segmentCount() const
{
    return int(fleetChips().size());
}

int FleetFilterChips::chipWidth(int chip) const
{
    const FleetChip &look = fleetChips().at(std::size_t(chip));
    const int label = int(std::ceil(QFontMetricsF(fleetChipFont()).horizontalAdvance(look.label)));
    // The badge is at least 20 wide. With a dot, a label of 50 and a number of 7, the badge is
    // max(20, 19) = 20 and the chip 28 + 14 + 50 + 8 + 20 = 120.
    const int badge = std::max(20, int(std::ceil(QFontMetricsF(type::badge()).horizontalAdvance(QString::number(count(chip))))) + 12);
    return kFleetChipPadding * 2 + (look.dot ? kDotRoom : 0) + label + 8 + badge;
}

QRect FleetFilterChips::segmentRect(int index) const
{
    int x = kFleetSideMargin;
    // With widths of 60 and 120 before it, the third chip starts at 16 + 68 + 128 = 212.
    for (int chip = 0; chip < index; ++chip)
        x += chipWidth(chip) + kFleetChipGap;
    return {x, kShadowBelow, chipWidth(index), kChipHeight};
}

QSize FleetFilterChips::sizeHint() const
{
    const QRect last = segmentRect(segmentCount() - 1);
    // QRect::right() is the last pixel inside the rect, hence the 1.
    return {last.right() + 1 + kFleetSideMargin, kChipHeight + 2 * kShadowBelow};
}

void FleetFilterChips::segmentTapped(int index)
{
    emit chipTapped(fleetChips().at(std::size_t(index)).key);
}

qreal FleetFilterChips::chosenLevel(int chip) const
{
    if (chip == m_chosen)
        return m_level;
    // The two levels add up to 1 throughout the change; at its end the former chip is back at 0.
    return chip == m_previous ? 1 - m_level : 0;
}

void FleetFilterChips::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const std::vector<FleetChip> &chips = fleetChips();
    for (int chip = 0; chip < segmentCount(); ++chip) {
        const FleetChip &look = chips[std::size_t(chip)];
        const qreal level = chosenLevel(chip);
        // The border grows to 2 and is centred on the edge, so this inset of 1 keeps its outer
        // half inside the chip's rect.
        const QRectF box = QRectF(segmentRect(chip)).adjusted(1, 1, -1, -1);
        const qreal round = box.height() / 2;
        if (level > 0) {
            QColor shadow = m_theme(colours::kPrimary);
            shadow.setAlphaF(0.18 * level);
            painter.setPen(Qt::NoPen);
            painter.setBrush(shadow);
            painter.drawRoundedRect(box.translated(0, 3), round, round);
        }
        const QColor fill = mixedColour(m_theme(colours::kSurface), m_theme(colours::kPrimary), level);
        const QColor border = mixedColour(m_theme(colours::kBorder), m_theme(colours::kPrimaryHover), level);
        painter.setPen(QPen(border, 1 + level));
        // Only a chip with nothing of the chosen look shows the hover fill, so hovering doesn't
        // disturb a running change.
        painter.setBrush(hovered() == chip && level == 0 ? m_theme(colours::kSurfaceMuted) : fill);
        painter.drawRoundedRect(box, round, round);

        qreal x = box.left() + kFleetChipPadding;
        const qreal middle = box.center().y();
        if (look.dot && level < 1) {
            QColor dot = m_theme(*look.dot);
            dot.setAlphaF(1 - level);
            painter.setPen(Qt::NoPen);
            painter.setBrush(dot);
            painter.drawEllipse(QPointF(x + 4, middle), 4, 4);
        }
        // The room stays when the dot has faded out, so the label doesn't move and the width is
        // the same in both looks.
        if (look.dot)
            x += kDotRoom;
        const QColor ink = mixedColour(m_theme(colours::kInkSoft), QColor::fromRgba(colours::kOnPrimary), level);
        painter.setFont(fleetChipFont());
        painter.setPen(ink);
        // The extra 1 here and the 7 after the label make up the 8 that chipWidth() counts between
        // label and badge.
        const qreal labelWidth = QFontMetricsF(fleetChipFont()).horizontalAdvance(look.label) + 1;
        painter.drawText(QRectF(x, box.top(), labelWidth, box.height()), Qt::AlignLeft | Qt::AlignVCenter, look.label);
        x += labelWidth + 7;

        const QString number = QString::number(count(chip));
        const qreal badgeWidth = std::max<qreal>(20, QFontMetricsF(type::badge()).horizontalAdvance(number) + 12);
        const QRectF badge(x, middle - 10, badgeWidth, 20);
        QColor badgeFill = mixedColour(m_theme(colours::kSurfaceMuted), QColor::fromRgba(colours::kOnPrimary), level);
        // Falls from opaque to a quarter, letting the chosen chip's fill show through the badge.
        badgeFill.setAlphaF(1 - 0.75 * level);
        painter.setPen(Qt::NoPen);
        painter.setBrush(badgeFill);
        painter.drawRoundedRect(badge, 10, 10);
        painter.setFont(type::badge());
        painter.setPen(ink);
        painter.drawText(badge, Qt::AlignCenter, number);
    }
}

} // namespace oz
