/*
 * Measures and paints a tab from left to right: an optional icon, the label, then an optional
 * count pill. sizeHint() and paintEvent() add up the same widths and gaps with the same fonts, so
 * a change to one must be made in the other or the content no longer fits. The setters return
 * early when the value is unchanged.
 */
#include "screens/projects/workspace_tab.h"

#include "components/app_icon.h"
#include "core/theme/app_fonts.h"
#include "core/theme/theme_tokens.h"

#include <QFontMetrics>
#include <QPainter>

namespace oz {
namespace {

constexpr int kTabHeight = 32;
constexpr int kTabIconSide = 15;

QFont tabFont() { return AppFonts::ui(13, 600); }
QFont tabPillFont() { return AppFonts::ui(11, 700); }

} // namespace

// The icon is kept as a bare pointer, so what it points to must outlive the tab. Null means a tab
// without an icon.
WorkspaceTab::WorkspaceTab(const QString &objectName, const QString &label, const char *icon, ScreenTheme theme, QWidget *parent)
    : PaintedButton(objectName, label, std::move(theme), parent)
    , m_icon(icon)
{
}

void WorkspaceTab::setSelected(bool selected)
{
    if (selected == m_selected)
        return;
    m_selected = selected;
    update();
}

void WorkspaceTab::setCount(std::optional<int> count)
{
    if (count == m_count)
        return;
    m_count = count;
    // The pill is part of the width, so the layout has to ask for sizeHint() again; a repaint
    // alone would leave the old size.
    updateGeometry();
    update();
}

QString WorkspaceTab::pillText() const
{
    return m_count ? QString::number(*m_count) : QString();
}

QSize WorkspaceTab::sizeHint() const
{
    int width = space::k12 + QFontMetrics(tabFont()).horizontalAdvance(text()) + space::k12;
    if (m_icon)
        width += kTabIconSide + space::k6;
    // The pill is at least 20 wide: a number 7 wide would need 19 and gets 20, one 15 wide gets
    // 27.
    if (m_count)
        width += space::k6 + std::max(20, QFontMetrics(tabPillFont()).horizontalAdvance(pillText()) + 12);
    return {width, kTabHeight};
}

void WorkspaceTab::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF box = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    // An unselected tab gets a borderless fill under the pointer or with focus, and no background
    // otherwise.
    if (m_selected || isHovered() || hasFocus()) {
        painter.setPen(m_selected ? QPen(m_theme(colours::kBorder), 1) : Qt::NoPen);
        painter.setBrush(m_theme(m_selected ? colours::kSurface : colours::kSurfaceMuted));
        painter.drawRoundedRect(box, radius::k8, radius::k8);
    }
    const QColor ink = m_theme(m_selected ? colours::kPrimary : colours::kInkMuted);
    qreal left = space::k12;
    if (m_icon) {
        paintLineDrawing(painter, m_icon, QRectF(left, (height() - kTabIconSide) / 2.0, kTabIconSide, kTabIconSide), ink);
        left += kTabIconSide + space::k6;
    }
    painter.setFont(tabFont());
    painter.setPen(m_selected ? m_theme(colours::kInk) : ink);
    // The painter measures with its current font, so setFont() has to come first, here and for the
    // pill below.
    const int labelWidth = painter.fontMetrics().horizontalAdvance(text());
    painter.drawText(QRectF(left, 0, labelWidth + 1, height()), Qt::AlignLeft | Qt::AlignVCenter, text());
    if (!m_count)
        return;
    painter.setFont(tabPillFont());
    const QString number = pillText();
    const QRectF pill(left + labelWidth + space::k6, (height() - 18) / 2.0, std::max(20, painter.fontMetrics().horizontalAdvance(number) + 12), 18);
    painter.setPen(Qt::NoPen);
    painter.setBrush(m_theme(m_selected ? colours::kPrimaryTint : colours::kSurfaceMuted));
    painter.drawRoundedRect(pill, 9, 9);
    painter.setPen(m_theme(m_selected ? colours::kPrimary : colours::kInkMuted));
    painter.drawText(pill, Qt::AlignCenter, number);
}

} // namespace oz
