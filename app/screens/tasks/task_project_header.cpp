/*
 * Paints the project's dot, or a tile when there is no project, then the title and the "Filtered"
 * pill, beside two real child widgets, the connection pill and the mode tabs. render stores the
 * inputs and asks for a repaint, and paintEvent reads only those stored inputs and the place the
 * layout gave the connection pill. The painted parts and the children share one row, so a change
 * to the margins or the order of the widgets also moves the room left for the title.
 */
#include "screens/tasks/task_project_header.h"

#include "components/app_icon.h"
#include "core/theme/app_fonts.h"
#include "core/theme/theme_tokens.h"
#include "screens/tasks/connection_pill.h"
#include "screens/tasks/task_list_icons.h"
#include "screens/tasks/task_view_toggle.h"

#include <QFontMetrics>
#include <QHBoxLayout>
#include <QPainter>

namespace oz {
namespace {

constexpr int kTileSide = 30;
constexpr int kDotSide = 10;
constexpr int kFilteredPillHeight = 20;
const QString kAllProjects = QStringLiteral("All Projects");
const QString kFiltered = QStringLiteral("Filtered");

// Shared by the measuring and the drawing in paintEvent; with two different fonts the cut title
// and the pill's place would be off.
QFont headerTitleFont()
{
    return AppFonts::ui(15, 700);
}

} // namespace

TaskProjectHeader::TaskProjectHeader(std::function<void(TaskViewMode)> onPickMode, ScreenTheme theme, QWidget *parent)
    : QWidget(parent), m_theme(std::move(theme)), m_toggle(new TaskViewToggle(std::move(onPickMode), m_theme)),
      m_connection(new ConnectionPill(m_theme))
{
    setObjectName(QStringLiteral("taskProjectHeader"));
    setFixedHeight(kHeight);
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(space::k20, 0, space::k16, 0);
    row->setSpacing(0);
    // The stretch keeps the left side free of widgets; the title is painted there.
    row->addStretch(1);
    row->addWidget(m_connection);
    row->addSpacing(space::k16);
    row->addWidget(m_toggle);
}

void TaskProjectHeader::render(const Inputs &inputs)
{
    // Equal inputs cost no repaint. The first call passes even when its inputs equal the default
    // ones, as the tabs and the accessible name have not been set yet.
    if (m_renders > 0 && inputs == m_inputs)
        return;
    ++m_renders;
    // Stored before title() is called, which reads m_inputs.
    m_inputs = inputs;
    m_toggle->setShown(inputs.shownMode);
    // The title is painted and not a label, so assistive tools learn it only from this name.
    setAccessibleName(title());
    update();
}

void TaskProjectHeader::setConnection(std::optional<ConnectionStatus> status)
{
    m_connection->setStatus(status);
}

QString TaskProjectHeader::title() const
{
    return m_inputs.project ? m_inputs.project->name : kAllProjects;
}

void TaskProjectHeader::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.fillRect(rect(), m_theme(colours::kSurface));
    painter.fillRect(QRect(0, height() - 1, width(), 1), m_theme(colours::kBorder));
    const qreal mid = height() / 2.0;
    qreal left = space::k20;
    if (m_inputs.project) {
        painter.setPen(Qt::NoPen);
        painter.setBrush(m_theme.tone(m_inputs.project->colour));
        painter.drawEllipse(QRectF(left, mid - kDotSide / 2.0, kDotSide, kDotSide));
        left += kDotSide + space::k10;
    } else {
        const QRectF tile(left, mid - kTileSide / 2.0, kTileSide, kTileSide);
        painter.setPen(Qt::NoPen);
        painter.setBrush(m_theme(colours::kSurfaceMuted));
        painter.drawRoundedRect(tile, radius::k8, radius::k8);
        // Inset by 7 on each side, the 30 wide tile leaves a drawing of 16 by 16.
        paintLineDrawing(painter, taskListIcons::kWorkspaces, tile.adjusted(7, 7, -7, -7), m_theme(colours::kInkMuted));
        left = tile.right() + space::k12;
    }
    // The title gives way before the connection pill and the tabs.
    const qreal right = m_connection->geometry().left() - space::k16;
    const QFontMetrics titleMetrics(headerTitleFont());
    const QFontMetrics pillMetrics(type::badge());
    const qreal pillWidth = m_inputs.project ? pillMetrics.horizontalAdvance(kFiltered) + 2 * space::k8 : 0;
    // The room for the title is what remains after the pill and its gap: with 300 between left and
    // right, a pill of 60 and a gap of 10, it is 230. Without a project nothing is taken off. In a
    // very narrow header the difference can fall below zero, hence the floor.
    const int room = std::max(0, int(right - left - (pillWidth > 0 ? pillWidth + space::k10 : 0)));
    const QString shown = titleMetrics.elidedText(title(), Qt::ElideRight, room);
    painter.setPen(m_theme(colours::kInk));
    painter.setFont(headerTitleFont());
    painter.drawText(QRectF(left, 0, room, height()), Qt::AlignLeft | Qt::AlignVCenter, shown);
    if (!m_inputs.project)
        return;
    // Placed after the width of the text as shown, not after the whole room, so the pill sits
    // right behind a short title and, behind a cut one, still ends before the connection pill.
    const QRectF pill(left + titleMetrics.horizontalAdvance(shown) + space::k10, mid - kFilteredPillHeight / 2.0, pillWidth,
                      kFilteredPillHeight);
    painter.setPen(Qt::NoPen);
    painter.setBrush(m_theme(colours::kPrimarySoft));
    // A radius of half the height, 10 of 20, makes the ends full half circles.
    painter.drawRoundedRect(pill, pill.height() / 2, pill.height() / 2);
    painter.setPen(m_theme(colours::kPrimary));
    painter.setFont(type::badge());
    painter.drawText(pill, Qt::AlignCenter, kFiltered);
}

} // namespace oz
