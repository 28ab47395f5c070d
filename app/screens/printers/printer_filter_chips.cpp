/*
 * Turns a board's counts into a row of chips, measures them, paints them and reports taps.
 * render() stores the counts and the filter; everything else is derived from these on demand, with
 * no cached layout. chips() builds the list and layoutChips() places it, and the size hint, the
 * hit rectangles and paintEvent() all go through the two, so they agree. TapStrip asks for segment
 * rectangles and hands a tapped index to segmentTapped(), which translates it for the callback.
 */
#include "screens/printers/printer_filter_chips.h"

#include "core/theme/theme_tokens.h"

#include <QPainter>

namespace oz {
namespace {

constexpr QRgb kAllColour = 0xFF334155;
constexpr int kChipPadding = 10;
constexpr int kDot = 7;
constexpr int kBadgeHeight = 18;

QFont chipFont()
{
    return AppFonts::ui(12.5, 600);
}

QString badgeText(int count)
{
    return QString::number(count);
}

// At least 20 wide, so a short count still gives a badge a little wider than its height of 18. A
// count measuring 7 needs 19 and gets 20; one measuring 21 gets 33. Layout and painting pass
// metrics of the same font and so get the same width.
int badgeWidth(const QFontMetrics &metrics, int count)
{
    return std::max(kBadgeHeight + 2, metrics.horizontalAdvance(badgeText(count)) + 12);
}

} // namespace

PrinterFilterChips::PrinterFilterChips(std::function<void(std::optional<PrinterGroup>)> tapped, ScreenTheme theme, QWidget *parent)
    : TapStrip(parent)
    , m_tapped(std::move(tapped))
    , m_theme(std::move(theme))
{
    setObjectName(QStringLiteral("filterChips"));
    // Without tracking, Qt reports pointer moves only while a button is held down.
    setMouseTracking(true);
    setFixedHeight(kHeight);
}

// Index 0 and below mean "All" and give no group; index 1 is the first entry of kPrinterGroups.
// The upper end is not checked, so the index must stay below segmentCount().
std::optional<PrinterGroup> PrinterFilterChips::groupAt(int index)
{
    return index <= 0 ? std::nullopt : std::optional<PrinterGroup>(kPrinterGroups[std::size_t(index - 1)]);
}

int PrinterFilterChips::countAt(int index) const
{
    return chips()[std::size_t(index)].count;
}

// Takes over just the two parts of the board that the chips show. The width follows the digits of
// the counts, so the layout is told of a new size hint and the minimum width is raised or lowered
// with it.
void PrinterFilterChips::render(const PrinterBoard &board, std::optional<PrinterGroup> filter)
{
    m_board.searched = board.searched;
    m_board.counts = board.counts;
    m_filter = filter;
    updateGeometry();
    setMinimumWidth(sizeHint().width());
    update();
}

std::vector<PrinterFilterChips::Chip> PrinterFilterChips::chips() const
{
    // "All" is chosen when there is no filter. An empty optional equals no group, so "All" and a
    // group are never chosen together.
    std::vector<Chip> list{{QStringLiteral("All"), m_board.searched, kAllColour, !m_filter}};
    for (PrinterGroup group : kPrinterGroups)
        list.push_back({groupLabel(group), m_board.countOf(group), groupColor(group), m_filter == group});
    return list;
}

std::vector<QRect> PrinterFilterChips::layoutChips() const
{
    const QFontMetrics metrics(chipFont());
    std::vector<QRect> rects;
    int x = 0;
    for (const Chip &chip : chips()) {
        // These steps are repeated in paintEvent(), so a gap changed here has to change there too.
        // With a label 40 wide and a badge of 20 the chip is 10 + 7 + 6 + 40 + 8 + 20 + 6 = 97
        // wide, and the next one starts at 105.
        const int width = kChipPadding + kDot + 6 + metrics.horizontalAdvance(chip.label) + 8 + badgeWidth(metrics, chip.count) + 6;
        rects.emplace_back(x, 0, width, kHeight);
        x += width + kGap;
    }
    return rects;
}

QRect PrinterFilterChips::chipRect(int index) const
{
    return layoutChips()[std::size_t(index)];
}

QSize PrinterFilterChips::sizeHint() const
{
    const std::vector<QRect> rects = layoutChips();
    // QRect::right() is one less than left plus width, hence the + 1. The list holds at least
    // "All", so back() is valid, and the gap after the last chip is not counted.
    return {rects.back().right() + 1, kHeight};
}

void PrinterFilterChips::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const std::vector<Chip> list = chips();
    const std::vector<QRect> rects = layoutChips();
    const QFontMetrics metrics(chipFont());
    for (std::size_t i = 0; i < list.size(); ++i) {
        const Chip &chip = list[i];
        // Half a pixel in on each side, so that the 1 wide border, which is drawn centred on its
        // path, fills whole pixels and stays inside the chip.
        const QRectF area = QRectF(rects[i]).adjusted(0.5, 0.5, -0.5, -0.5);
        const QColor colour = m_theme(chip.colour);
        // Set anew for each chip, since the painter would otherwise carry the fading over to the
        // next one.
        painter.setOpacity(chip.count == 0 && !chip.chosen ? 0.55 : 1.0);
        if (chip.chosen) {
            painter.setPen(QPen(faded(colour, 0.45), 1));
            painter.setBrush(faded(colour, 0.10));
        } else {
            painter.setPen(QPen(m_theme(colours::kBorder), 1));
            painter.setBrush(m_theme(int(i) == hovered() ? colours::kSurfaceMuted : colours::kSurface));
        }
        painter.drawRoundedRect(area, kHeight / 2.0, kHeight / 2.0);
        qreal x = area.left() + kChipPadding;
        painter.setPen(Qt::NoPen);
        painter.setBrush(colour);
        painter.drawEllipse(QRectF(x, area.center().y() - kDot / 2.0, kDot, kDot));
        x += kDot + 6;
        painter.setFont(chipFont());
        painter.setPen(m_theme(chip.chosen ? colours::kInk : colours::kInkSlate));
        const int labelWidth = metrics.horizontalAdvance(chip.label);
        painter.drawText(QRectF(x, area.top(), labelWidth + 1, area.height()), Qt::AlignVCenter | Qt::AlignLeft, chip.label);
        x += labelWidth + 8;
        const QRectF badge(x, area.center().y() - kBadgeHeight / 2.0, badgeWidth(metrics, chip.count), kBadgeHeight);
        painter.setPen(Qt::NoPen);
        painter.setBrush(chip.chosen ? colour : faded(colour, 0.12));
        painter.drawRoundedRect(badge, kBadgeHeight / 2.0, kBadgeHeight / 2.0);
        painter.setFont(type::badge());
        // On the filled badge the surface colour reads in both looks: white on a deep fill, and
        // the dark surface on the light fill that tone makes of it.
        painter.setPen(chip.chosen ? m_theme(colours::kSurface) : colour);
        painter.drawText(badge, Qt::AlignCenter, badgeText(chip.count));
    }
    painter.setOpacity(1.0);
}

void PrinterFilterChips::segmentTapped(int index)
{
    if (m_tapped)
        m_tapped(groupAt(index));
}

} // namespace oz
