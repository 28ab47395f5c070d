/*
 * Draws a clickable row by hand and runs one callback for both mouse and keyboard. Pointer events
 * go through setHovered, which repaints only on a change, and paintEvent picks the colours from
 * that flag and the focus. The texts are painted rather than held in labels, so eliding and the
 * accessible name are handled here.
 */
#include "accounting/src/ui/screens/reports/report_link.h"

#include "accounting/src/ui/kit/ac_colors.h"
#include "accounting/src/ui/kit/ac_text.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

namespace oz::accounting {
namespace {

constexpr int kReportLinkHeight = 56;
constexpr int kReportLinkIcon = 18;

} // namespace

ReportLink::ReportLink(ReportLinkParts parts, QWidget *parent) : QWidget(parent), m_parts(std::move(parts))
{
    setObjectName(QStringLiteral("reportLink"));
    setCursor(Qt::PointingHandCursor);
    // StrongFocus lets the row take focus by Tab as well as by click, which the keys in
    // keyPressEvent depend on.
    setFocusPolicy(Qt::StrongFocus);
    setAttribute(Qt::WA_Hover);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    setFixedHeight(kReportLinkHeight);
    // The title is only painted, so a screen reader gets it from here.
    setAccessibleName(m_parts.title);
}

QSize ReportLink::sizeHint() const
{
    return {320, kReportLinkHeight};
}

void ReportLink::setHovered(bool hovered)
{
    if (m_hovered == hovered)
        return;
    m_hovered = hovered;
    update();
}

void ReportLink::enterEvent(QEnterEvent *event)
{
    setHovered(true);
    QWidget::enterEvent(event);
}

void ReportLink::leaveEvent(QEvent *event)
{
    setHovered(false);
    QWidget::leaveEvent(event);
}

void ReportLink::mouseReleaseEvent(QMouseEvent *event)
{
    // Releasing outside the row cancels the click. The callback may be empty, and calling an empty
    // std::function would throw.
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()) && m_parts.onPressed)
        m_parts.onPressed();
    QWidget::mouseReleaseEvent(event);
}

void ReportLink::keyPressEvent(QKeyEvent *event)
{
    // A handled key returns early and stays accepted. Other keys go to QWidget, which ignores them
    // so that they can reach the parent.
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter || event->key() == Qt::Key_Space) && m_parts.onPressed) {
        m_parts.onPressed();
        return;
    }
    QWidget::keyPressEvent(event);
}

void ReportLink::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    if (m_hovered || hasFocus())
        painter.fillRect(rect(), AcColors::blue50());
    painter.fillRect(QRect(0, height() - 1, width(), 1), AcColors::rowLine());
    const int middle = height() / 2;
    paintAcIcon(painter, m_parts.icon, QRectF(4, middle - kReportLinkIcon / 2.0, kReportLinkIcon, kReportLinkIcon), AcColors::blue());
    const QColor accent = m_hovered ? AcColors::blue() : AcColors::ink();
    paintAcIcon(painter, AcIcon::chevronRight, QRectF(width() - 22, middle - 8, 16, 16), m_hovered ? AcColors::blue() : AcColors::slate400());
    // The text starts at 4 + 18 + 12 = 34, right of the icon.
    const int left = 4 + kReportLinkIcon + 12;
    // The 30 pixels at the right hold the chevron, which starts 22 from the edge, and a gap of 8.
    // A width of 320 leaves 256 for text, and widths under 64 leave 0 rather than a negative room.
    const int room = std::max(0, width() - left - 30);
    const QFont titleFont = acFont(13, QFont::DemiBold);
    const QFont subtitleFont = acFont(11.5);
    painter.setFont(titleFont);
    painter.setPen(accent);
    // The two texts meet around the middle line: at a height of 56 the title's box spans 9 to 28
    // and the subtitle's starts at 29.
    painter.drawText(QRect(left, middle - 19, room, 19), Qt::AlignLeft | Qt::AlignBottom, acElided(titleFont, m_parts.title, room));
    painter.setFont(subtitleFont);
    painter.setPen(AcColors::slate500());
    painter.drawText(QRect(left, middle + 1, room, 18), Qt::AlignLeft | Qt::AlignTop, acElided(subtitleFont, m_parts.subtitle, room));
}

} // namespace oz::accounting
