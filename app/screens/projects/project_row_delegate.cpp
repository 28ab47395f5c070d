/*
 * Draws the rows and section headers of the projects table and answers their tooltips. geometry()
 * splits a row into the project cell, the column cells and the two button boxes; paint() and
 * helpEvent() both call it with m_columns, so a tooltip appears where the thing was drawn. Hover
 * state and the spinner's phase are not kept here but read from the ProjectItemsView being
 * painted. The columns must be set before painting, as without them a row shows just its name and
 * clients.
 */
#include "screens/projects/project_row_delegate.h"

#include "components/app_icon.h"
#include "core/theme/app_fonts.h"
#include "core/theme/record_colors.h"
#include "core/theme/theme_tokens.h"
#include "screens/projects/project_icons.h"
#include "screens/projects/project_items_view.h"
#include "screens/projects/project_list_rules.h"
#include "screens/projects/project_mark_painter.h"
#include "screens/projects/project_spinner.h"

#include <QFontMetricsF>
#include <QHelpEvent>
#include <QPainter>
#include <QToolTip>

namespace oz {
namespace {

constexpr int kCellPadding = 12;
constexpr int kButtonGap = 4;
constexpr int kActionsRightPadding = 8;
constexpr qreal kRowBarWidth = 2.75;
constexpr qreal kRowPinSide = 12;

// The result may be null, and the callers check for it. The pointer belongs to the model and is
// used only within the call that asked for it.
const ProjectListItem *itemOf(const QModelIndex &index)
{
    return RowListModel<ProjectListItem, QString>::rowAt(index);
}

} // namespace

ProjectRowDelegate::ProjectRowDelegate(ScreenTheme theme, QObject *parent)
    : QStyledItemDelegate(parent)
    , m_theme(std::move(theme))
{
}

// Works from the right edge inwards: the columns take their fixed widths and the project cell gets
// what is left. In a row from 0 to 600 with columns of 100, 120 and 80, the cells start at 300,
// 400 and 520, and the project cell runs from 16 to 288.
ProjectRowDelegate::Geometry ProjectRowDelegate::geometry(const QRect &row, const std::vector<ColDef> &columns)
{
    Geometry geometry;
    // QRect::right() is left + width - 1, so the 1 gives the true edge.
    int right = row.right() + 1;
    for (auto column = columns.rbegin(); column != columns.rend(); ++column) {
        // The loop runs backwards, so inserting at the front keeps the cells in the order of the
        // columns.
        geometry.cells.insert(geometry.cells.begin(), {*column, QRectF(right - column->width, row.top(), column->width, row.height())});
        right -= column->width;
    }
    // In a narrow table the columns may use up the whole row; the width then stops at 0 instead of
    // turning negative.
    geometry.project = QRectF(row.left() + kSidePadding, row.top(), std::max(0, right - row.left() - kSidePadding - kCellPadding), row.height());
    for (const auto &[column, cell] : geometry.cells) {
        if (column.key != ProjectColumnKey::actions)
            continue;
        // Both buttons are centred in the height and set from the right: first the gap of 8, then
        // "more", then 4 further left the pin. Without an actions column both stay empty
        // rectangles, which contain no point, so hit tests on them fail by themselves.
        const int top = int(cell.center().y()) - kIconActionSide / 2;
        geometry.more = QRect(int(cell.right()) - kActionsRightPadding - kIconActionSide, top, kIconActionSide, kIconActionSide);
        geometry.pin = geometry.more.translated(-kIconActionSide - kButtonGap, 0);
    }
    return geometry;
}

QSize ProjectRowDelegate::sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    const ProjectListItem *item = itemOf(index);
    return {option.rect.width(), item && item->isHeader() ? kSectionHeight : kRowHeight};
}

void ProjectRowDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    const ProjectListItem *item = itemOf(index);
    if (!item)
        return;
    const QRect rect = option.rect;
    if (item->isHeader()) {
        paintSectionLabel(*painter, QRectF(rect).adjusted(kSidePadding, 0, 0, 0), item->kind == ProjectListItem::Kind::pinnedHeader,
                          item->count, m_theme);
        return;
    }
    // The cast gives null for another kind of view or none; the row is then painted without hover
    // and with a spinner that stands still. A row being deleted never counts as hovered.
    const auto *view = qobject_cast<const ProjectItemsView *>(option.widget);
    const bool hovered = view && view->hoveredRow() == index.row() && !item->deleting;
    const Project &project = *item->project;
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    // Deleting goes before complete, so a finished project on its way out gets 0.45. The opacity
    // applies to all that follows, up to the restore at the end.
    painter->setOpacity(item->deleting ? 0.45 : isComplete(project) ? 0.7 : 1.0);
    painter->fillRect(rect, m_theme(hovered ? colours::kSurfaceMuted : colours::kSurface));
    painter->fillRect(QRect(rect.left(), rect.bottom(), rect.width(), 1), m_theme(hovered ? colours::kBorderStrong : colours::kBorder));
    // One pixel above the row lies the bottom line of the row before it. Painting over it gives
    // the hovered row a strong line on both sides.
    if (hovered)
        painter->fillRect(QRect(rect.left(), rect.top() - 1, rect.width(), 1), m_theme(colours::kBorderStrong));
    painter->fillRect(QRectF(rect.left(), rect.top(), kRowBarWidth, rect.height()),
                      item->deleting ? m_theme(colours::kDanger) : toQColor(project.color));

    const Geometry cells = geometry(rect, m_columns);
    // The name, a pin after it when pinned, and the client names under it.
    const QRectF nameLine(cells.project.left(), rect.top() + 8, cells.project.width(), 20);
    painter->setFont(AppFonts::ui(13.5, 600));
    const QFontMetricsF nameMetrics(painter->font());
    const qreal pinRoom = item->pinned ? kRowPinSide + space::k6 : 0;
    // The pin's room is taken off before the name is shortened, and the pin then follows the
    // shortened text. So even a name that fills its space leaves the pin inside the cell.
    const QString name = nameMetrics.elidedText(project.name, Qt::ElideRight, std::max(0.0, nameLine.width() - pinRoom));
    painter->setPen(m_theme(colours::kInk));
    painter->drawText(nameLine, Qt::AlignLeft | Qt::AlignVCenter, name);
    if (item->pinned) {
        const qreal left = nameLine.left() + nameMetrics.horizontalAdvance(name) + space::k6;
        projectIcons::paintPin(*painter, QRectF(left, nameLine.center().y() - kRowPinSide / 2, kRowPinSide, kRowPinSide),
                               m_theme(colours::kPrimary), true);
    }
    painter->setFont(AppFonts::ui(12, 400));
    painter->setPen(m_theme(colours::kInkMuted));
    const QRectF clientLine(cells.project.left(), rect.top() + 28, cells.project.width(), 16);
    painter->drawText(clientLine, Qt::AlignLeft | Qt::AlignVCenter,
                      QFontMetricsF(painter->font()).elidedText(project.clientNames(), Qt::ElideRight, clientLine.width()));

    // Read once, so the cells of a row are judged against the same moment.
    const DateTime now = DateTime::now();
    for (const auto &[column, cell] : cells.cells) {
        const QRectF content = cell.adjusted(kCellPadding, 0, -kCellPadding, 0);
        const QPointF leftMiddle(content.left(), content.center().y());
        switch (column.key) {
        case ProjectColumnKey::priority: {
            const PillLook pill = priorityPill(project.priority);
            paintPill(*painter, pillBox(leftMiddle, pill), pill, m_theme);
            break;
        }
        case ProjectColumnKey::progress:
            paintProgress(*painter, content, progressLook(project), m_theme);
            break;
        case ProjectColumnKey::due:
            if (const std::optional<DueChipLook> chip = dueChip(project, now))
                paintDueChip(*painter, dueChipBox(leftMiddle, *chip), *chip, m_theme);
            else
                paintNoValue(*painter, content, m_theme);
            break;
        case ProjectColumnKey::status:
            paintStatusLabel(*painter, content, statusLook(project.status), m_theme);
            break;
        case ProjectColumnKey::actions:
            // The spinner takes the place of both buttons, in the box of "more" shrunk by 5 on
            // each side. This break leaves the switch before the inner save(), so save and restore
            // stay paired.
            if (item->deleting) {
                paintSpinner(*painter, QRectF(cells.more).adjusted(5, 5, -5, -5), view ? view->motionPhase() : 0, m_theme(colours::kDanger));
                break;
            }
            painter->save();
            // setOpacity() replaces the value and doesn't multiply it, hence the product. On a
            // complete project that is neither hovered nor pinned the buttons get 0.7 × 0.35 =
            // 0.245.
            painter->setOpacity(painter->opacity() * (hovered || item->pinned ? 1.0 : 0.35));
            {
                const std::optional<QPoint> at = hovered && view ? view->hoverPoint() : std::nullopt;
                paintIconAction(*painter, cells.pin, {.hovered = at && cells.pin.contains(*at), .active = item->pinned}, m_theme,
                                [&](const QRectF &box, const QColor &ink) { projectIcons::paintPin(*painter, box, ink, item->pinned); });
                paintIconAction(*painter, cells.more, {.hovered = at && cells.more.contains(*at)}, m_theme,
                                [&](const QRectF &box, const QColor &ink) { paintLineDrawing(*painter, projectIcons::kMoreHoriz, box, ink); });
            }
            painter->restore();
            break;
        }
        // A divider 24 high in a row of 52, with 14 free above and below. The actions cell gets
        // none.
        if (column.key != ProjectColumnKey::actions)
            painter->fillRect(QRectF(cell.right() - 1, rect.top() + 14, 1, rect.height() - 28), m_theme(colours::kBorder));
    }
    painter->restore();
}

// Returns true for tooltip events on project rows even without a tip, after hiding one left from
// another spot. Headers, empty indexes and other events go to the base class.
bool ProjectRowDelegate::helpEvent(QHelpEvent *event, QAbstractItemView *view, const QStyleOptionViewItem &option, const QModelIndex &index)
{
    const ProjectListItem *item = itemOf(index);
    if (!item || item->isHeader() || event->type() != QEvent::ToolTip)
        return QStyledItemDelegate::helpEvent(event, view, option, index);
    const Geometry cells = geometry(option.rect, m_columns);
    QString tip;
    if (!item->deleting && cells.pin.contains(event->pos()))
        tip = item->pinned ? QStringLiteral("Unpin project") : QStringLiteral("Pin to sidebar");
    else if (!item->deleting && cells.more.contains(event->pos()))
        tip = QStringLiteral("More");
    for (const auto &[column, cell] : cells.cells) {
        const std::optional<DueChipLook> chip = dueChip(*item->project, DateTime::now());
        // The box is computed from the same left edge and middle as in paint(). If the padding
        // changes in one place and not in the other, the tip no longer matches the chip. A row
        // being deleted still answers here, though not for its buttons.
        if (column.key == ProjectColumnKey::due && chip
            && dueChipBox(QPointF(cell.left() + kCellPadding, cell.center().y()), *chip).contains(event->pos()))
            tip = chip->tooltip();
    }
    if (tip.isEmpty()) {
        QToolTip::hideText();
        return true;
    }
    QToolTip::showText(event->globalPos(), tip, view->viewport());
    return true;
}

} // namespace oz
