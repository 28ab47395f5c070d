/*
 * Draws a titled card of label and value rows and fits its own height to them. setRows stores the
 * rows, refits the height when their number changes, and asks for a repaint. sizeHint and
 * paintEvent add up the same constants, so a change to the layout has to reach both.
 */
#include "screens/projects/project_info_card.h"

#include "core/theme/theme_tokens.h"

#include <QFontMetrics>
#include <QPainter>

namespace oz {
namespace {

constexpr int kInfoCardPadding = 16;
constexpr int kInfoTitleHeight = 28;
constexpr int kInfoRowHeight = 34;
constexpr int kInfoLabelGap = 16;

} // namespace

ProjectInfoCard::ProjectInfoCard(ScreenTheme theme, QWidget *parent)
    : SurfaceCard(radius::k12, std::move(theme), parent)
{
    setObjectName(QStringLiteral("basicInformationCard"));
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

void ProjectInfoCard::setRows(std::vector<ProjectInfoRow> rows)
{
    if (rows == m_rows)
        return;
    // Compared before the move below replaces the old rows. The height depends on the number of
    // rows alone, so changed texts need just a repaint.
    const bool resized = rows.size() != m_rows.size();
    m_rows = std::move(rows);
    if (resized) {
        setFixedHeight(sizeHint().height());
        updateGeometry();
    }
    update();
}

QSize ProjectInfoCard::sizeHint() const
{
    // Three rows give 2 * 16 + 28 + 3 * 34 = 162; with no rows the padding and title still take
    // 60.
    return {320, 2 * kInfoCardPadding + kInfoTitleHeight + int(m_rows.size()) * kInfoRowHeight};
}

void ProjectInfoCard::paintEvent(QPaintEvent *event)
{
    SurfaceCard::paintEvent(event);
    QPainter painter(this);
    const int inner = width() - 2 * kInfoCardPadding;
    painter.setFont(type::heading());
    painter.setPen(m_theme(colours::kInk));
    painter.drawText(QRect(kInfoCardPadding, kInfoCardPadding, inner, kInfoTitleHeight), Qt::AlignLeft | Qt::AlignTop,
                     QStringLiteral("Basic Information"));
    int top = kInfoCardPadding + kInfoTitleHeight;
    const QFont labelFont = type::body();
    QFont valueFont = type::body();
    valueFont.setWeight(QFont::DemiBold);
    for (const ProjectInfoRow &row : m_rows) {
        const QRect line(kInfoCardPadding, top, inner, kInfoRowHeight);
        painter.setFont(labelFont);
        painter.setPen(m_theme(colours::kInkMuted));
        const int labelWidth = QFontMetrics(labelFont).horizontalAdvance(row.label);
        painter.drawText(line, Qt::AlignLeft | Qt::AlignVCenter, row.label);
        painter.setFont(valueFont);
        painter.setPen(m_theme(row.colour));
        // Label and value share one line rectangle, so the value is cut to what the label leaves.
        // In a card 320 wide, inner is 288, and a label 80 wide leaves 192; a label wider than the
        // card leaves 0, not a negative width.
        const int room = std::max(0, inner - labelWidth - kInfoLabelGap);
        painter.drawText(line, Qt::AlignRight | Qt::AlignVCenter, QFontMetrics(valueFont).elidedText(row.value, Qt::ElideRight, room));
        top += kInfoRowHeight;
    }
}

} // namespace oz
