/*
 * Paints and measures the row of tabs itself, with no child widgets. The tab's index is the common
 * key: `stockAt`, `labelAt` and `countAt` turn it into a state, a label and a number, and
 * `tabRect` builds the geometry from the last two. `render` therefore asks for a new layout as
 * well as a repaint. A tap goes out through the callback and leaves `m_chosen` alone, so the
 * highlight moves when `render` is next called.
 */
#include "screens/materials/stock_tabs.h"

#include "core/theme/app_fonts.h"
#include "core/theme/theme_tokens.h"

#include <QFontMetricsF>
#include <QPainter>

#include <array>

namespace oz {
namespace {

constexpr int kTabs = 4;
constexpr int kGap = 4;
constexpr int kPad = 10;

QFont labelFont(bool chosen)
{
    return AppFonts::ui(12.5, chosen ? 700 : 500);
}

QFont countBadgeFont()
{
    return AppFonts::ui(10.5, 700);
}

} // namespace

StockTabs::StockTabs(std::function<void(std::optional<Stock>)> tapped, ScreenTheme theme, QWidget *parent)
    : TapStrip(parent)
    , m_tapped(std::move(tapped))
    , m_theme(std::move(theme))
{
    setObjectName(QStringLiteral("stockTabs"));
    setMouseTracking(true);
    setFixedHeight(kHeight);
}

std::optional<Stock> StockTabs::stockAt(int index)
{
    // The order must match the cases of `countAt`, which uses the same index, or a tab would show
    // another one's count.
    static constexpr std::array<std::optional<Stock>, kTabs> kStates{std::nullopt, Stock::ok, Stock::low, Stock::out};
    // An index out of range gives the same empty value as "All", so the result alone does not tell
    // the two apart.
    return index >= 0 && index < kTabs ? kStates[std::size_t(index)] : std::nullopt;
}

QString StockTabs::labelAt(int index) const
{
    const std::optional<Stock> stock = stockAt(index);
    return stock ? stockLabel(*stock) : QStringLiteral("All");
}

int StockTabs::countAt(int index) const
{
    switch (index) {
    case 1:
        return m_counts.ok;
    case 2:
        return m_counts.low;
    case 3:
        return m_counts.out;
    default:
        return m_counts.all;
    }
}

QRect StockTabs::tabRect(int index) const
{
    // Widths are summed from the left on every call. A label 40 wide with a count 10 wide makes 10
    // + 40 + 6 + 10 + 12 + 10 = 88, so the next tab starts at 92.
    qreal left = 0;
    for (int i = 0; i < kTabs; ++i) {
        // Sized for the bold face, so that choosing a tab moves none of them.
        const qreal width = kPad + QFontMetricsF(labelFont(true)).horizontalAdvance(labelAt(i)) + 6
                            + QFontMetricsF(countBadgeFont()).horizontalAdvance(QString::number(countAt(i))) + 12 + kPad;
        if (i == index)
            return QRectF(left, 0, width, kHeight).toAlignedRect();
        left += width + kGap;
    }
    return {};
}

QSize StockTabs::sizeHint() const
{
    // `QRect::right()` is the last pixel inside the rectangle, one less than the width needed from
    // 0.
    return {tabRect(kTabs - 1).right() + 1, kHeight};
}

void StockTabs::render(const StockCounts &counts, std::optional<Stock> chosen)
{
    m_counts = counts;
    m_chosen = chosen;
    // A count going from 9 to 10 widens its tab, so the parent layout has to read `sizeHint`
    // again.
    updateGeometry();
    update();
}

int StockTabs::segmentCount() const
{
    return kTabs;
}

void StockTabs::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    for (int i = 0; i < kTabs; ++i) {
        const QRectF tab = tabRect(i);
        // Two empty optionals compare equal, which is how "All" is found to be chosen.
        const bool chosen = stockAt(i) == m_chosen;
        if (chosen || i == hovered()) {
            painter.setPen(chosen ? QPen(m_theme(colours::kBorder), 1) : Qt::NoPen);
            painter.setBrush(m_theme(chosen ? colours::kSurface : colours::kSurfaceMuted));
            painter.drawRoundedRect(tab.adjusted(0.5, 0.5, -0.5, -0.5), radius::k8, radius::k8);
        }
        const QString label = labelAt(i);
        painter.setFont(labelFont(chosen));
        painter.setPen(m_theme(chosen ? colours::kInk : colours::kInkMuted));
        // Measured in the face just set, so the badge sits close to the label; the room kept for
        // bold is left over on the right.
        const qreal labelWidth = QFontMetricsF(painter.font()).horizontalAdvance(label);
        painter.drawText(QRectF(tab.left() + kPad, tab.top(), labelWidth + 1, tab.height()), Qt::AlignLeft | Qt::AlignVCenter, label);
        const QString count = QString::number(countAt(i));
        const QRectF badge(tab.left() + kPad + labelWidth + 6, tab.center().y() - 8,
                           QFontMetricsF(countBadgeFont()).horizontalAdvance(count) + 12, 16);
        painter.setPen(Qt::NoPen);
        painter.setBrush(m_theme(chosen ? colours::kPrimaryTint : colours::kBorder));
        painter.drawRoundedRect(badge, 8, 8);
        painter.setFont(countBadgeFont());
        painter.setPen(m_theme(chosen ? colours::kPrimary : colours::kInkMuted));
        painter.drawText(badge, Qt::AlignCenter, count);
    }
}

void StockTabs::segmentTapped(int index)
{
    // A tap on the chosen tab reports nothing, and an empty `std::function` would throw if called.
    if (stockAt(index) != m_chosen && m_tapped)
        m_tapped(stockAt(index));
}

} // namespace oz
