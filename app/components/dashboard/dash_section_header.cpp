/*
 * Paints a one-line title with an optional count pill right behind it. The size hint and the paint
 * code measure with the same font and the same gap, so at its hinted width the widget shows the
 * title whole. Given less width, the title gives way with an ellipsis and the pill keeps its full
 * size.
 */
#include "components/dashboard/dash_section_header.h"

#include "components/dashboard/dash_counter_pill.h"
#include "core/theme/app_fonts.h"
#include "core/theme/theme_tokens.h"

#include <QFontMetrics>
#include <QPainter>

namespace oz {

namespace {
QFont dashSectionTitleFont() { return AppFonts::ui(15, 700); }
constexpr int kSectionPillGap = 8;
} // namespace

DashSectionHeader::DashSectionHeader(QString title, std::optional<qint64> count, std::optional<QColor> colour, ScreenTheme theme,
                                     QWidget *parent)
    : QWidget(parent), m_title(std::move(title)), m_count(count), m_colour(std::move(colour)), m_theme(std::move(theme))
{
    setObjectName(QStringLiteral("dashSectionHeader"));
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
}

QSize DashSectionHeader::sizeHint() const
{
    int width = QFontMetrics(dashSectionTitleFont()).horizontalAdvance(m_title) + 2;
    if (m_count)
        width += kSectionPillGap + DashCounterPill::widthFor(*m_count);
    return {width, 26};
}

void DashSectionHeader::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setFont(dashSectionTitleFont());
    const QFontMetrics metrics(painter.font());
    const int pillWidth = m_count ? DashCounterPill::widthFor(*m_count) : 0;
    // The pill and its gap are reserved first: at width 200 with a 30 wide pill the title gets
    // 162. The floor at zero keeps a very narrow widget from producing a negative text box.
    const int room = std::max(0, width() - (m_count ? pillWidth + kSectionPillGap : 0));
    const QString title = metrics.elidedText(m_title, Qt::ElideRight, room);
    painter.setPen(m_theme(colours::kInk));
    painter.drawText(QRectF(0, 0, room, height()), Qt::AlignLeft | Qt::AlignVCenter, title);
    if (!m_count)
        return;
    // Measured on the elided text, so the pill sits close to what is drawn instead of at the right
    // edge.
    const qreal left = metrics.horizontalAdvance(title) + 2 + kSectionPillGap;
    DashCounterPill::paintCount(painter, QRectF(left, (height() - 20) / 2.0, pillWidth, 20), *m_count, m_colour, m_theme);
}

} // namespace oz
