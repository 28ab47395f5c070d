/*
 * Draws a dashed button and, on each activation, builds a new menu from the projects last given
 * through setProjects. The menu reports a choice as one string, which the handler in buildMenu
 * turns into one of two signals: a project to pin, or the way to the projects page. The button
 * pins nothing itself; its owner acts on the signals.
 */
#include "screens/shell/sidebar/dotted_pin_button.h"

#include "core/theme/app_fonts.h"
#include "core/theme/theme_tokens.h"
#include "screens/shell/sidebar/pin_menu.h"

#include <QPainter>
#include <QPainterPath>

namespace oz {

DottedPinButton::DottedPinButton(QWidget *parent) : SidebarRow(parent)
{
    setObjectName(QStringLiteral("dottedPinButton"));
    setAccessibleName(QStringLiteral("Pin a Project"));
    setToolTip(QStringLiteral("Quick pin dropdown menu"));
    setFixedHeight(kHeight);
    connect(this, &SidebarRow::activated, this, &DottedPinButton::openMenu);
}

void DottedPinButton::setProjects(std::vector<ProjectRow> unpinned)
{
    m_unpinned = std::move(unpinned);
}

PinMenu *DottedPinButton::buildMenu(QWidget *parent)
{
    auto *menu = new PinMenu({.objectName = QStringLiteral("quickPinMenu"),
                              .heading = QStringLiteral("SELECT A PROJECT TO PIN"),
                              .emptyText = QStringLiteral("No other projects to pin"),
                              .dotDiameter = 8,
                              .maximumSize = QSize(230, 280),
                              .footer = PinMenuFooter{.text = QStringLiteral("Open Projects Page..."), .icon = AppIcon::Fullscreen, .value = kViewAll}},
                             m_unpinned, parent);
    // The footer's value arrives through the same signal as the project ids, so no project may
    // have kViewAll as its id.
    connect(menu, &PinMenu::chosen, this, [this](const QString &value) {
        if (value == kViewAll)
            emit projectsPageRequested();
        else
            emit pinRequested(value);
    });
    return menu;
}

void DottedPinButton::openMenu()
{
    // 42 is the button's height of 38 plus a gap of 4.
    buildMenu(this)->popup(mapToGlobal(QPoint(0, 42)));
}

void DottedPinButton::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const bool lit = isHovered() || hasFocus();
    if (lit) {
        painter.setPen(Qt::NoPen);
        painter.setBrush(onSidebar(0.04));
        painter.drawRoundedRect(QRectF(rect()), 8, 8);
    }
    // Dashes 4 points long every 8 points along the outline.
    QPen dashes(onSidebar(lit ? 0.30 : 0.15), 1.2);
    // Qt measures a dash pattern in pen widths, so the lengths are divided by the pen's 1.2.
    dashes.setDashPattern({4 / 1.2, 4 / 1.2});
    painter.setPen(dashes);
    painter.setBrush(Qt::NoBrush);
    // The inset is half the pen's width, which keeps the whole stroke inside the widget.
    painter.drawRoundedRect(QRectF(rect()).adjusted(0.6, 0.6, -0.6, -0.6), 8, 8);
    const QColor content = onSidebar(lit ? 0.60 : 0.40);
    painter.setFont(AppFonts::ui(12.5, 500));
    const QString label = QStringLiteral("Pin a Project");
    const int textWidth = painter.fontMetrics().horizontalAdvance(label);
    // Centres the icon (14), the gap (8) and the text as one block: at width 196 with text 74
    // wide, the icon starts at 50 and the text at 72.
    const int left = (width() - (14 + 8 + textWidth)) / 2;
    paintAppIcon(painter, AppIcon::Pin, QRectF(left, (height() - 14) / 2.0, 14, 14), content);
    painter.setPen(content);
    painter.drawText(QRect(left + 22, 0, textWidth + 2, height()), Qt::AlignVCenter | Qt::AlignLeft, label);
}

} // namespace oz
