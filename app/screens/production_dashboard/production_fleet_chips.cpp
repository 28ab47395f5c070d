/*
 * Draws a row of filter chips in one widget and eases the selected look from the chip left to the
 * chip chosen. setChips stores the row and the selected label; a tap only emits chipTapped, so the
 * look changes when the owner answers with another setChips call. The selection is kept as a
 * label, not an index, so it survives a change of the row. Painting, hit areas and the size hint
 * rest on segmentRect, which adds up chipWidth.
 */
#include "screens/production_dashboard/production_fleet_chips.h"

#include "components/form_kit/colour_transition.h"
#include "core/theme/app_fonts.h"
#include "core/theme/theme_tokens.h"

#include <QMouseEvent>
#include <QPainter>

#include <cmath>

namespace oz {
namespace {

constexpr int kProductionChipGap = 8;
constexpr int kProductionChipPadding = 14;
// Free room above and below the chips, without which the shadow would be cut off at the widget's
// edge: the widget is 36 + 2 * 6 = 48 high.
constexpr int kProductionChipShadow = 6;

QFont productionChipFont() { return AppFonts::ui(13, 600); }

qreal productionBadgeWidth(int count)
{
    // At least as wide as the badge is high, so one digit sits in a circle: digits 7 wide give 19,
    // raised to 20, while digits 21 wide give 33.
    return std::max<qreal>(20, QFontMetricsF(type::badge()).horizontalAdvance(QString::number(count)) + 12);
}

} // namespace

ProductionFleetChips::ProductionFleetChips(ScreenTheme theme, QWidget *parent)
    : TapStrip(parent)
    , m_theme(std::move(theme))
    , m_ease(this)
{
    setObjectName(QStringLiteral("productionFleetChips"));
    // Lets moves arrive with no button held, which the hover fill needs.
    setMouseTracking(true);
    setFixedHeight(kChipHeight + 2 * kProductionChipShadow);
    m_ease.setDuration(kSelectionMs);
    m_ease.setStartValue(0.0);
    m_ease.setEndValue(1.0);
    connect(&m_ease, &QVariantAnimation::valueChanged, this, [this](const QVariant &level) {
        m_level = level.toReal();
        update();
    });
}

void ProductionFleetChips::setChips(std::vector<ProductionFleetChip> chips, const QString &selected)
{
    // The sizes are compared first because std::equal reads as many old chips as there are new
    // ones and would run past the end of a shorter old row.
    const bool sameRow = chips.size() == m_chips.size()
                         && std::equal(chips.begin(), chips.end(), m_chips.begin(), [](const auto &a, const auto &b) {
                                return a.label == b.label && a.count == b.count;
                            });
    if (!sameRow) {
        m_chips = std::move(chips);
        updateGeometry();
        // The row takes its new width itself, besides telling a layout, so it also fits under a
        // parent that has none.
        resize(sizeHint().width(), height());
        update();
    }
    if (selected == m_selected)
        return;
    // The first selection has no chip to ease from and shows at once, since m_level starts at 1.
    const bool first = m_selected.isEmpty();
    m_previous = m_selected;
    m_selected = selected;
    if (first)
        return;
    m_ease.stop();
    // A change in mid-ease starts over. Going from A to B and at 0.4 on to C, B jumps to 1 and
    // fades from there, while A, now neither selected nor previous, drops to 0.
    m_level = 0;
    m_ease.start();
}

QStringList ProductionFleetChips::labels() const
{
    QStringList labels;
    for (const ProductionFleetChip &chip : m_chips)
        labels << chip.label;
    return labels;
}

int ProductionFleetChips::selectedChip() const
{
    return int(labels().indexOf(m_selected));
}

int ProductionFleetChips::chipWidth(int chip) const
{
    const ProductionFleetChip &look = m_chips.at(std::size_t(chip));
    const int label = int(std::ceil(QFontMetricsF(productionChipFont()).horizontalAdvance(look.label)));
    // Must match paintEvent: the 8 between label and badge is the 1 added to the label's width
    // there plus the 7 before the badge.
    return kProductionChipPadding * 2 + label + 8 + int(std::ceil(productionBadgeWidth(look.count)));
}

QRect ProductionFleetChips::segmentRect(int index) const
{
    int x = 0;
    // Sums the chips before this one: after widths of 80 and 90 the third chip starts at 80 + 8 +
    // 90 + 8 = 186.
    for (int chip = 0; chip < index; ++chip)
        x += chipWidth(chip) + kProductionChipGap;
    return {x, kProductionChipShadow, chipWidth(index), kChipHeight};
}

QSize ProductionFleetChips::sizeHint() const
{
    if (m_chips.empty())
        return {0, kChipHeight + 2 * kProductionChipShadow};
    // QRect::right() is the last pixel inside, hence the 1 to get a width.
    return {segmentRect(segmentCount() - 1).right() + 1, kChipHeight + 2 * kProductionChipShadow};
}

void ProductionFleetChips::segmentTapped(int index)
{
    emit chipTapped(m_chips.at(std::size_t(index)).label);
}

void ProductionFleetChips::mousePressEvent(QMouseEvent *event)
{
    // A press on a chip is the chip's; beside them it is the page's background.
    if (segmentAt(event->position().toPoint()) >= 0)
        event->accept();
    else
        event->ignore();
}

qreal ProductionFleetChips::selectedLevel(const QString &label) const
{
    if (label == m_selected)
        return m_level;
    // The two levels add up to 1, so one chip fades out exactly as the other fades in.
    return label == m_previous ? 1 - m_level : 0;
}

void ProductionFleetChips::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    for (int chip = 0; chip < segmentCount(); ++chip) {
        const ProductionFleetChip &look = m_chips[std::size_t(chip)];
        const qreal level = selectedLevel(look.label);
        const QRectF box = QRectF(segmentRect(chip)).adjusted(1, 1, -1, -1);
        const qreal round = box.height() / 2;
        if (level > 0) {
            painter.setPen(Qt::NoPen);
            painter.setBrush(faded(m_theme(colours::kPrimary), 0.2 * level));
            painter.drawRoundedRect(box.translated(0, 3), round, round);
        }
        const QColor fill = mixedColour(m_theme(colours::kSurface), m_theme(colours::kPrimary), level);
        painter.setPen(QPen(mixedColour(m_theme(colours::kBorder), m_theme(colours::kPrimary), level), 1));
        // Hover shows only on a chip wholly unselected; one that is easing keeps its mixed fill.
        painter.setBrush(hovered() == chip && level == 0 ? m_theme(colours::kSurfaceMuted) : fill);
        painter.drawRoundedRect(box, round, round);

        const QColor ink = mixedColour(m_theme(colours::kInkSoft), QColor::fromRgba(colours::kOnPrimary), level);
        const qreal labelWidth = QFontMetricsF(productionChipFont()).horizontalAdvance(look.label) + 1;
        const qreal left = box.left() + kProductionChipPadding;
        painter.setFont(productionChipFont());
        painter.setPen(ink);
        painter.drawText(QRectF(left, box.top(), labelWidth, box.height()), Qt::AlignLeft | Qt::AlignVCenter, look.label);

        const QRectF badge(left + labelWidth + 7, box.center().y() - 10, productionBadgeWidth(look.count), 20);
        const QColor badgeFill = mixedColour(m_theme(colours::kSurfaceMuted), faded(QColor::fromRgba(colours::kOnPrimary), 0.25), level);
        painter.setPen(Qt::NoPen);
        painter.setBrush(badgeFill);
        painter.drawRoundedRect(badge, 10, 10);
        painter.setFont(type::badge());
        painter.setPen(mixedColour(m_theme(colours::kInkMuted), QColor::fromRgba(colours::kOnPrimary), level));
        painter.drawText(badge, Qt::AlignCenter, QString::number(look.count));
    }
}

} // namespace oz
