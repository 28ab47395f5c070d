/*
 * Shows a note beside an info icon in a box that the widget paints itself. The constructor lays
 * out icon and text as children, which Qt draws over the box from paintEvent.
 */
#include "screens/printers/printer_info_note.h"

#include "components/plain_label.h"
#include "core/theme/theme_tokens.h"
#include "screens/printers/line_icon_view.h"
#include "screens/printers/printer_icons.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>

namespace oz {

PrinterInfoNote::PrinterInfoNote(const QString &text, ScreenTheme theme, QWidget *parent)
    : QWidget(parent)
    , m_theme(std::move(theme))
{
    setObjectName(QStringLiteral("infoNote"));
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(space::k12, space::k10, space::k12, space::k10);
    row->setSpacing(space::k8);
    // Uses m_theme because the parameter was already moved from. The top alignment keeps the icon
    // by the first line when the note wraps.
    row->addWidget(new LineIconView(printerIcons::kInfo, 16, colours::kInkMuted, m_theme), 0, Qt::AlignTop);
    row->addWidget(plainParagraph(QStringLiteral("noteText"), text, type::caption(), m_theme, colours::kInkMuted), 1);
}

void PrinterInfoNote::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(m_theme(colours::kBorder), 1));
    painter.setBrush(m_theme(colours::kPage));
    // Inset by half the pen's width, so the border is not cut off at the widget's edge.
    painter.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), radius::k10, radius::k10);
}

} // namespace oz
