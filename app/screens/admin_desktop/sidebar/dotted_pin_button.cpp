/*
 * Draws a dashed button that opens a menu of unpinned projects. `setProjects` only stores the
 * list; each activation builds a fresh menu from it, so a menu already open keeps its old entries.
 * The choice leaves as a signal, either `pinRequested` with the project's id or
 * `projectsPageRequested`, and nothing is pinned here.
 */
#include "screens/admin_desktop/sidebar/dotted_pin_button.h"

#include "core/theme/app_fonts.h"
#include "core/theme/record_colors.h"
#include "core/theme/theme_tokens.h"

#include <QMenu>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

namespace oz {

QIcon colourDot(const QColor &colour, int diameter)
{
    // Twice the pixels at a device pixel ratio of 2 keeps the dot sharp on dense screens: diameter
    // 8 gives a 16 by 16 pixmap, still painted in coordinates 0 to 8.
    QPixmap dot(diameter * 2, diameter * 2);
    dot.setDevicePixelRatio(2);
    dot.fill(Qt::transparent);
    QPainter painter(&dot);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(colour);
    painter.drawEllipse(QRectF(0, 0, diameter, diameter));
    return QIcon(dot);
}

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

QMenu *DottedPinButton::buildMenu(QWidget *parent)
{
    auto *menu = new QMenu(parent);
    menu->setObjectName(QStringLiteral("quickPinMenu"));
    menu->setMaximumSize(230, 280);
    if (m_unpinned.empty()) {
        menu->addAction(QStringLiteral("No other projects to pin"))->setEnabled(false);
        return menu;
    }
    // Serves as a heading; being disabled, it cannot be chosen.
    menu->addAction(QStringLiteral("SELECT A PROJECT TO PIN"))->setEnabled(false);
    for (const ProjectRow &project : m_unpinned) {
        QAction *entry = menu->addAction(colourDot(toQColor(project->color), 8), project->name);
        entry->setData(project->id());
    }
    menu->addSeparator();
    QAction *all = menu->addAction(appIcon(AppIcon::Fullscreen, QColor::fromRgba(colours::kPrimary), 16),
                                   QStringLiteral("Open Projects Page..."));
    all->setData(kViewAll);
    connect(menu, &QMenu::triggered, this, [this](QAction *chosen) {
        const QString value = chosen->data().toString();
        // Each entry carries its meaning in its data: `kViewAll` or a project id. An entry without
        // data is ignored.
        if (value == kViewAll)
            emit projectsPageRequested();
        else if (!value.isEmpty())
            emit pinRequested(value);
    });
    return menu;
}

void DottedPinButton::openMenu()
{
    QMenu *menu = buildMenu(this);
    // Every opening makes a new menu, so each must free itself on closing or they would pile up
    // under the button.
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->popup(mapToGlobal(QPoint(0, 42)));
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
    // Qt counts dash lengths in pen widths, hence the division: 4 / 1.2 times the width of 1.2 is
    // 4 points.
    dashes.setDashPattern({4 / 1.2, 4 / 1.2});
    painter.setPen(dashes);
    painter.setBrush(Qt::NoBrush);
    // Inset by half the pen width, so the outer half of the stroke is not cut off at the widget's
    // edge.
    painter.drawRoundedRect(QRectF(rect()).adjusted(0.6, 0.6, -0.6, -0.6), 8, 8);
    const QColor content = onSidebar(lit ? 0.60 : 0.40);
    painter.setFont(AppFonts::ui(12.5, 500));
    const QString label = QStringLiteral("Pin a Project");
    const int textWidth = painter.fontMetrics().horizontalAdvance(label);
    // Centres icon, gap and text as one block: at width 200 with text 78 wide, the block takes
    // 100, the icon starts at 50 and the text at 72.
    const int left = (width() - (14 + 8 + textWidth)) / 2;
    paintAppIcon(painter, AppIcon::Pin, QRectF(left, (height() - 14) / 2.0, 14, 14), content);
    painter.setPen(content);
    painter.drawText(QRect(left + 22, 0, textWidth + 2, height()), Qt::AlignVCenter | Qt::AlignLeft, label);
}

} // namespace oz
