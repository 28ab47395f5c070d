/*
 * Shows departments and their employees as one flat list, painted by a delegate that reads the
 * items straight from the model. Each render replaces the list, the pending ids and the collapsed
 * names together. Painting, heading and tooltips take their column positions from attendanceCells,
 * and painting and clicks share buttonRect, so what is drawn is also what responds. Clicks change
 * nothing here: they go out through the Actions callbacks, and the result shows with the next
 * render. The spinner and the chevron tweens just ask the viewport to repaint.
 */
#include "screens/people/attendance_table.h"

#include "components/clock_tween.h"
#include "screens/people/attendance_marks.h"
#include "screens/people/attendance_spin.h"
#include "screens/people/people_format.h"
#include "screens/people/people_tokens.h"

#include <QAbstractListModel>
#include <QDateTime>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QStyledItemDelegate>
#include <QToolTip>
#include <QHelpEvent>

namespace oz::people {
namespace {

// Used both as the action column's width and by buttonRect, which measures from the row's right
// edge; the two have to agree.
constexpr int kAttendanceActionWidth = 132;
constexpr QSize kAttendanceButtonSize{104, 28};

QString attendanceSince(const EmployeeStatusInfo &status)
{
    // The time of the last change of state: the check-in for someone who is in, the check-out for
    // someone who is out.
    return attendanceTime(status.isCheckedIn ? status.lastCheckInTime : status.lastCheckOutTime);
}

QString attendanceWorked(const EmployeeStatusInfo &status)
{
    // The dash is for someone who is out and has no time today. Someone who has just checked in
    // also has a count of zero but gets a duration.
    if (status.totalWorkedToday.count() == 0 && !status.isCheckedIn)
        return QStringLiteral("\u2013");
    return attendanceDuration(status.totalWorkedToday);
}

// The cells right of the employee, left to right, as wide as their columns.
std::vector<std::pair<QString, QRect>> attendanceCells(const QRect &row, const std::vector<ColDef> &columns)
{
    qreal used = 0;
    for (const ColDef &column : columns)
        used += column.width;
    // Columns are packed against the right edge, and what is left over goes to the employee.
    // QRect::right() is the last pixel inside, hence the + 1: in a row 800 wide starting at 0,
    // widths of 124 and 132 give x = 800 - 256 = 544, so the cells start at 544 and 668 and end at
    // 800.
    int x = row.right() + 1 - static_cast<int>(used);
    std::vector<std::pair<QString, QRect>> cells;
    for (const ColDef &column : columns) {
        cells.emplace_back(column.id, QRect(x, row.top(), static_cast<int>(column.width), row.height()));
        x += static_cast<int>(column.width);
    }
    return cells;
}

} // namespace

// Tells the view how many rows there are and holds what the delegate needs; data() stays empty
// because nothing is drawn through roles. It sits outside the unnamed namespace because the header
// declares the class for the table's m_model.
class AttendanceItemModel final : public QAbstractListModel
{
public:
    using QAbstractListModel::QAbstractListModel;

    void setItems(std::vector<AttendanceItem> items, std::set<QString> pending, std::set<QString> collapsed)
    {
        // The three members change inside one reset, so the view never paints new items with old
        // pending ids. References taken from items() don't outlive this call.
        beginResetModel();
        m_items = std::move(items);
        m_pending = std::move(pending);
        m_collapsed = std::move(collapsed);
        endResetModel();
    }
    [[nodiscard]] const std::vector<AttendanceItem> &items() const { return m_items; }
    [[nodiscard]] bool pending(const QString &id) const { return m_pending.contains(id); }
    [[nodiscard]] bool collapsed(const QString &department) const { return m_collapsed.contains(department); }

    int rowCount(const QModelIndex &parent = {}) const override { return parent.isValid() ? 0 : static_cast<int>(m_items.size()); }
    QVariant data(const QModelIndex &, int) const override { return {}; }

private:
    std::vector<AttendanceItem> m_items;
    std::set<QString> m_pending;
    std::set<QString> m_collapsed;
};

namespace {

class AttendanceRowDelegate final : public QStyledItemDelegate
{
public:
    // The table becomes the delegate's parent and so deletes it, since setItemDelegate takes no
    // ownership. A parent can't be const, hence the cast; the delegate itself uses the table
    // through a const pointer.
    AttendanceRowDelegate(const AttendanceItemModel *model, const AttendanceTable *table, ScreenTheme theme)
        : QStyledItemDelegate(const_cast<AttendanceTable *>(table)), m_model(model), m_table(table), m_theme(std::move(theme))
    {
    }

    QSize sizeHint(const QStyleOptionViewItem &, const QModelIndex &index) const override
    {
        const bool band = std::holds_alternative<AttendanceSectionItem>(m_model->items()[static_cast<size_t>(index.row())]);
        // Just the height matters: the list view stretches each row to the viewport's width, and a
        // hint of 1 never makes the contents wider than that.
        return {1, band ? AttendanceTable::kBandHeight : AttendanceTable::kRowHeight};
    }

    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        // The painter is shared between rows, so the pens, fonts and antialiasing set for one must
        // not reach the next.
        painter->save();
        painter->setRenderHint(QPainter::Antialiasing);
        const AttendanceItem &item = m_model->items()[static_cast<size_t>(index.row())];
        // Whatever is not a band is taken for an employee; std::get would throw if AttendanceItem
        // held another kind.
        if (const auto *band = std::get_if<AttendanceSectionItem>(&item))
            paintBand(painter, option.rect, *band);
        else
            paintRow(painter, option, std::get<EmployeeStatusInfo>(item), index.row());
        painter->restore();
    }

private:
    void paintBand(QPainter *painter, const QRect &rect, const AttendanceSectionItem &band) const
    {
        const T t(m_theme);
        painter->fillRect(rect, t.slate100());
        painter->setPen(t.slate500());
        painter->save();
        // Moves the origin to the chevron's centre so that it turns in place. At -90 the downward
        // glyph points right. The inner restore takes the rotation off again before the dot and
        // the text are drawn.
        painter->translate(rect.left() + 20, rect.center().y() + 0.5);
        painter->rotate(m_table->chevronTurn(band.department));
        painter->drawText(QRect(-8, -8, 16, 16), Qt::AlignCenter, QStringLiteral("\u25BE"));
        painter->restore();
        painter->setPen(Qt::NoPen);
        painter->setBrush(attendanceDeptColor(band.department, m_theme));
        painter->drawEllipse(QPointF(rect.left() + 36, rect.center().y() + 0.5), 4, 4);
        QFont font = painter->font();
        font.setWeight(QFont::DemiBold);
        painter->setFont(font);
        painter->setPen(t.ink2());
        // Measured after the weight is set, because the badge is placed by the width of the
        // demi-bold name.
        const QFontMetrics metrics(font);
        const int nameLeft = rect.left() + 48;
        painter->drawText(QRect(nameLeft, rect.top(), rect.width(), rect.height()), Qt::AlignVCenter, band.department);
        // From here on positions depend on the name: one 80 wide puts the badge at 48 + 80 + 8 =
        // 136 from the left, and the "in" count follows the badge.
        int x = nameLeft + metrics.horizontalAdvance(band.department) + 8;
        const QString listed = QString::number(band.listed);
        const QRect badge(x, rect.center().y() - 9, metrics.horizontalAdvance(listed) + 12, 18);
        painter->setPen(Qt::NoPen);
        painter->setBrush(t.slate200());
        painter->drawRoundedRect(badge, 9, 9);
        painter->setPen(t.ink3());
        painter->drawText(badge, Qt::AlignCenter, listed);
        font.setWeight(QFont::Normal);
        painter->setFont(font);
        painter->setPen(band.checkedIn > 0 ? t.greenText() : t.slate400());
        painter->drawText(QRect(badge.right() + 10, rect.top(), rect.width(), rect.height()), Qt::AlignVCenter,
                          QStringLiteral("%1 in").arg(band.checkedIn));
    }

    void paintRow(QPainter *painter, const QStyleOptionViewItem &option, const EmployeeStatusInfo &status, int row) const
    {
        const T t(m_theme);
        const QRect rect = option.rect;
        const bool hovered = option.state.testFlag(QStyle::State_MouseOver);
        // The ground goes first, since everything after it, from the bottom line to the cells, is
        // painted on top.
        painter->fillRect(rect, hovered ? t.hoverBg() : t.white());
        painter->fillRect(QRect(rect.left(), rect.bottom(), rect.width(), 1), hovered ? t.hoverBorder() : t.slate100());
        if (status.hasFlags)
            painter->fillRect(QRectF(rect.left(), rect.top(), 2.75, rect.height()), t.red());
        // Fetched once for the row, so the cells and the test for a hidden alerts column below
        // rest on the same set.
        const std::vector<ColDef> columns = m_table->visibleColumns();
        const auto cells = attendanceCells(rect, columns);
        // The employee takes everything left of the first column, or the row's width when no
        // column is visible.
        const int employeeRight = cells.empty() ? rect.right() : cells.front().second.left();
        paintEmployee(painter, QRect(rect.left(), rect.top(), employeeRight - rect.left(), rect.height()), status,
                      std::ranges::none_of(columns, [](const ColDef &column) { return column.id == QLatin1String("alerts"); }));
        for (const auto &[id, cell] : cells) {
            if (id != QLatin1String("action"))
                painter->fillRect(QRect(cell.right(), cell.top(), 1, cell.height()), t.colDivider());
            paintCell(painter, id, cell, status, row);
        }
    }

    void paintEmployee(QPainter *painter, const QRect &cell, const EmployeeStatusInfo &status, bool markAlerts) const
    {
        const T t(m_theme);
        painter->fillRect(QRect(cell.right(), cell.top(), 1, cell.height()), t.colDivider());
        const QRectF avatar(cell.left() + 16, cell.center().y() - 13.5, 28, 28);
        painter->setPen(Qt::NoPen);
        painter->setBrush(attendanceDeptColor(attendanceDeptName(status), m_theme));
        painter->drawEllipse(avatar);
        QFont font = painter->font();
        // Smaller type for the initials; dividing by the same 0.8 afterwards brings back the size
        // for the name, which keeps the demi-bold weight.
        font.setPointSizeF(font.pointSizeF() * 0.8);
        font.setWeight(QFont::DemiBold);
        painter->setFont(font);
        painter->setPen(Qt::white);
        painter->drawText(avatar, Qt::AlignCenter, initials(status.name));
        font.setPointSizeF(font.pointSizeF() / 0.8);
        painter->setFont(font);
        const QFontMetrics metrics(font);
        const int left = cell.left() + 54;
        // The 24 kept free at the right is for the alert mark. Its centre lies 10 after the name
        // and its radius is 6, so it reaches 16 past even an elided name that fills the width.
        const int width = cell.right() - left - 24;
        const bool withRole = !status.role.isEmpty();
        // With a role, two lines of 18 fill the row of 52 with 8 above and below: the name from 8
        // to 26, the role from 26 to 44. Without one, the name is centred in the whole height.
        const QRect nameRect(left, withRole ? cell.top() + 8 : cell.top(), width, withRole ? 18 : cell.height());
        const QString name = metrics.elidedText(shownName(status.name), Qt::ElideRight, width);
        painter->setPen(t.ink2());
        painter->drawText(nameRect, Qt::AlignVCenter, name);
        if (status.hasFlags && markAlerts) {
            // Placed by the width of the elided name, the text actually drawn, so the mark follows
            // the ellipsis of a long name.
            const QPointF mark(left + metrics.horizontalAdvance(name) + 10, nameRect.center().y() + 0.5);
            painter->setPen(Qt::NoPen);
            painter->setBrush(t.red());
            painter->drawEllipse(mark, 6, 6);
            painter->setPen(Qt::white);
            painter->drawText(QRectF(mark.x() - 6, mark.y() - 6, 12, 12), Qt::AlignCenter, QStringLiteral("!"));
        }
        if (withRole) {
            font.setWeight(QFont::Normal);
            painter->setFont(font);
            painter->setPen(t.slate500());
            painter->drawText(QRect(left, cell.top() + 26, width, 18), Qt::AlignVCenter, status.role);
        }
    }

    // Picks the drawing by column id; an id without a branch here leaves its cell blank. The row
    // number is needed just for the button.
    void paintCell(QPainter *painter, const QString &id, const QRect &cell, const EmployeeStatusInfo &status, int row) const
    {
        const T t(m_theme);
        const QRect inner = cell.adjusted(12, 0, -12, 0);
        QFont font = painter->font();
        // The cells of a row share the painter, and the employee, break and action drawing can
        // leave it demi-bold, so each cell starts from the normal weight.
        font.setWeight(QFont::Normal);
        painter->setFont(font);
        if (id == QLatin1String("status")) {
            paintAttendanceStatusPill(*painter, inner.left(), cell.center().y(), status.isCheckedIn, m_theme);
        } else if (id == QLatin1String("since")) {
            const QString text = attendanceSince(status);
            // Compares with the dash that attendanceTime returns for a missing time; if the
            // character changes there, it has to change here too, or the dash loses its paler
            // colour.
            painter->setPen(text == QStringLiteral("\u2013") ? t.slate300() : t.ink3());
            painter->drawText(inner, Qt::AlignVCenter, text);
        } else if (id == QLatin1String("worked")) {
            painter->setPen(status.isCheckedIn ? t.ink3() : t.slate500());
            painter->drawText(inner, Qt::AlignVCenter, attendanceWorked(status));
        } else if (id == QLatin1String("break")) {
            font.setWeight(status.breakViolation ? QFont::DemiBold : QFont::Normal);
            painter->setFont(font);
            painter->setPen(status.breakViolation ? t.red() : t.ink3());
            painter->drawText(inner, Qt::AlignVCenter, attendanceBreakText(status));
        } else if (id == QLatin1String("week")) {
            // One decimal is always shown: 38 hours read "38.0h".
            const QString hours = QStringLiteral("%1h").arg(status.weeklyHoursWorked, 0, 'f', 1);
            painter->setPen(t.ink3());
            painter->drawText(inner, Qt::AlignVCenter, hours);
            if (status.weeklyOvertimeHours > 0) {
                // Sits 6 after the hours, measured in the font they were drawn in. The badge says
                // just "OT"; toolTipAt gives the amount.
                const QRect badge(inner.left() + QFontMetrics(font).horizontalAdvance(hours) + 6, cell.center().y() - 8, 24, 16);
                painter->setPen(Qt::NoPen);
                painter->setBrush(faded(t.amber(), 0.15));
                painter->drawRoundedRect(badge, 4, 4);
                painter->setPen(t.amber700());
                painter->drawText(badge, Qt::AlignCenter, QStringLiteral("OT"));
            }
        } else if (id == QLatin1String("alerts")) {
            if (status.alerts.isEmpty()) {
                painter->setPen(t.slate300());
                painter->drawText(inner, Qt::AlignVCenter, QStringLiteral("\u2013"));
            } else {
                const QRect pill(inner.left(), cell.center().y() - 10, 40, 20);
                painter->setPen(Qt::NoPen);
                painter->setBrush(t.red50());
                painter->drawRoundedRect(pill, 10, 10);
                painter->setPen(t.red());
                painter->drawText(pill, Qt::AlignCenter, QStringLiteral("\u26A0 %1").arg(status.alerts.size()));
            }
        } else if (id == QLatin1String("action")) {
            // Takes the rectangle from buttonRect, not from the cell, so the button is drawn
            // exactly where mouseReleaseEvent tests for it. The pending rings share one spin angle
            // and turn in step.
            paintCheckInOutButton(*painter, m_table->buttonRect(row), status.isCheckedIn, m_model->pending(status.id), m_table->spin(), m_theme);
        }
    }

    const AttendanceItemModel *m_model;
    const AttendanceTable *m_table;
    ScreenTheme m_theme;
};

// The column captions, placed with the same visibleColumns and attendanceCells as the rows, so a
// column that is dropped there loses its caption here as well.
class AttendanceHeading final : public QWidget
{
public:
    AttendanceHeading(const AttendanceTable *table, ScreenTheme theme, QWidget *parent)
        : QWidget(parent), m_table(table), m_theme(std::move(theme))
    {
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        const T t(m_theme);
        QPainter painter(this);
        painter.fillRect(rect(), t.white());
        painter.fillRect(QRect(0, height() - 1, width(), 1), t.slate200());
        QFont font = painter.font();
        font.setPointSizeF(font.pointSizeF() * 0.8);
        font.setWeight(QFont::DemiBold);
        painter.setFont(font);
        const auto cells = attendanceCells(rect(), m_table->visibleColumns());
        const int employeeRight = cells.empty() ? width() : cells.front().second.left();
        painter.setPen(t.slate500());
        painter.drawText(QRect(16, 0, employeeRight - 16, height()), Qt::AlignVCenter, QStringLiteral("EMPLOYEE"));
        for (const auto &[id, cell] : cells) {
            // The result is used without a test for a miss, so each id that visibleColumns returns
            // has to be declared in columns().
            const auto column = std::ranges::find(AttendanceTable::columns(), id, &ColDef::id);
            painter.fillRect(QRect(cell.left() - 1, 0, 1, height()), t.colDivider());
            painter.drawText(cell.adjusted(12, 0, -12, 0), Qt::AlignVCenter, column->header);
        }
    }

private:
    const AttendanceTable *m_table;
    ScreenTheme m_theme;
};

} // namespace

AttendanceTable::AttendanceTable(Actions actions, ScreenTheme theme, QWidget *parent)
    : QListView(parent), m_actions(std::move(actions)), m_theme(std::move(theme)), m_model(new AttendanceItemModel(this)), m_heading(nullptr), m_spin(new AttendanceSpin(this))
{
    setObjectName(QStringLiteral("attendanceTable"));
    setModel(m_model);
    setItemDelegate(new AttendanceRowDelegate(m_model, this, m_theme));
    setFrameShape(QFrame::NoFrame);
    setSelectionMode(QAbstractItemView::NoSelection);
    // Scroll values count pixels in this mode, so the offset that render keeps can lie in the
    // middle of a row.
    setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setMouseTracking(true);
    setAttribute(Qt::WA_Hover);
    // Hover on the viewport lets the view repaint rows as the pointer moves and pass
    // State_MouseOver to the delegate.
    viewport()->setAttribute(Qt::WA_Hover);
    // Leaves a strip above the viewport for the heading, which is a child of the table and not of
    // the viewport, so it stays put while the rows scroll.
    setViewportMargins(0, kHeadingHeight, 0, 0);
    m_heading = new AttendanceHeading(this, m_theme, this);
    connect(m_spin, &AttendanceSpin::changed, viewport(), qOverload<>(&QWidget::update));
    QPalette colours = palette();
    // The area below the last row shows the palette's base colour, so it is made white like the
    // rows.
    colours.setColor(QPalette::Base, T(m_theme).white());
    setPalette(colours);
}

const std::vector<ColDef> &AttendanceTable::columns()
{
    // Built once, in order from left to right. The ids are matched by text in paintCell and
    // toolTipAt, so a new column needs a branch in paintCell. The action column has to stay last,
    // because buttonRect assumes it ends at the row's right edge. The widths add up to 748, which
    // with kReserve's 252 makes 1000.
    static const std::vector<ColDef> declared{
        {.id = QStringLiteral("status"), .header = QStringLiteral("STATUS"), .width = 124, .priority = 9},
        {.id = QStringLiteral("since"), .header = QStringLiteral("SINCE"), .width = 96, .priority = 6},
        {.id = QStringLiteral("worked"), .header = QStringLiteral("WORKED TODAY"), .width = 112, .priority = 5},
        {.id = QStringLiteral("break"), .header = QStringLiteral("BREAK"), .width = 96, .priority = 3},
        {.id = QStringLiteral("week"), .header = QStringLiteral("THIS WEEK"), .width = 104, .priority = 2},
        {.id = QStringLiteral("alerts"), .header = QStringLiteral("ALERTS"), .width = 84, .priority = 4},
        {.id = QStringLiteral("action"), .header = QString(), .width = kAttendanceActionWidth, .priority = 10},
    };
    return declared;
}

std::vector<ColDef> AttendanceTable::visibleColumns() const
{
    // Worked out on each call from the viewport's current width, so nothing has to be refreshed
    // after a resize.
    return colsForWidth(viewport()->width(), columns(), kReserve);
}

const std::vector<AttendanceItem> &AttendanceTable::items() const
{
    return m_model->items();
}

void AttendanceTable::turnChevron(const QString &department, bool collapsed)
{
    // A quarter turn counter-clockwise points a collapsed band's chevron sideways.
    const double target = collapsed ? -90 : 0;
    // A known band turns from where its chevron stands. Entries are kept when a band leaves the
    // list, so one that comes back in the other state turns as well.
    if (const auto found = m_turns.find(department); found != m_turns.end()) {
        found->second->moveTo(target);
        return;
    }
    // A band seen first shows its chevron as it stands.
    m_turns.emplace(department, new ClockTween(target, kChevronTurn, [this](double) { viewport()->update(); }, this));
}

qreal AttendanceTable::chevronTurn(const QString &department) const
{
    const auto found = m_turns.find(department);
    // A band that no render has brought yet counts as open.
    return found == m_turns.end() ? 0 : found->second->value();
}

qreal AttendanceTable::spin() const
{
    return m_spin->angle();
}

bool AttendanceTable::pending(const QString &employeeId) const
{
    return m_model->pending(employeeId);
}

void AttendanceTable::render(std::vector<AttendanceItem> items, std::set<QString> pending, std::set<QString> collapsed)
{
    // Read before the model is reset and put back at the end, so a refresh keeps the reader's
    // place; the scroll bar holds the value within its range.
    const int scrolled = verticalScrollBar()->value();
    // This and the loop below have to come before setItems, which moves all three arguments away;
    // read afterwards, the sets could look empty.
    m_spin->setRunning(!pending.empty());
    for (const AttendanceItem &item : items)
        if (const auto *band = std::get_if<AttendanceSectionItem>(&item))
            turnChevron(band->department, collapsed.contains(band->department));
    m_model->setItems(std::move(items), std::move(pending), std::move(collapsed));
    verticalScrollBar()->setValue(scrolled);
}

QRect AttendanceTable::buttonRect(int row) const
{
    // In a row 800 wide with its top at 0, the action cell starts at 668 and the button at 799 -
    // 12 - 104 + 1 = 684, leaving 12 to its right. Its top is 25 - 14 + 1 = 12, which leaves 12
    // above and below. The row's kind isn't checked, so callers sort out bands first.
    const QRect band = visualRect(m_model->index(row));
    const QRect cell(band.right() + 1 - kAttendanceActionWidth, band.top(), kAttendanceActionWidth, band.height());
    return {cell.right() - 12 - kAttendanceButtonSize.width() + 1, cell.center().y() - kAttendanceButtonSize.height() / 2 + 1,
            kAttendanceButtonSize.width(), kAttendanceButtonSize.height()};
}

QString AttendanceTable::toolTipAt(const QPoint &point) const
{
    const QModelIndex index = indexAt(point);
    if (!index.isValid())
        return {};
    const auto *status = std::get_if<EmployeeStatusInfo>(&m_model->items()[static_cast<size_t>(index.row())]);
    if (!status)
        return {};
    // A point over the employee lies in none of these cells and gets an empty text, as does a week
    // without overtime or an empty list of alerts.
    for (const auto &[id, cell] : attendanceCells(visualRect(index), visibleColumns())) {
        if (!cell.contains(point))
            continue;
        if (id == QLatin1String("week") && status->weeklyOvertimeHours > 0)
            return QStringLiteral("%1h overtime").arg(status->weeklyOvertimeHours, 0, 'f', 1);
        if (id == QLatin1String("alerts"))
            return status->alerts.join(QLatin1Char('\n'));
    }
    return {};
}

bool AttendanceTable::viewportEvent(QEvent *event)
{
    // Handled here because the model's data() offers no tooltip text. An empty tip hides the one
    // still showing from another cell, and returning true keeps the base class from handling the
    // event again.
    if (event->type() == QEvent::ToolTip) {
        const auto *help = static_cast<QHelpEvent *>(event);
        if (const QString tip = toolTipAt(help->pos()); !tip.isEmpty())
            QToolTip::showText(help->globalPos(), tip, viewport());
        else
            QToolTip::hideText();
        return true;
    }
    return QListView::viewportEvent(event);
}

void AttendanceTable::mouseReleaseEvent(QMouseEvent *event)
{
    QListView::mouseReleaseEvent(event);
    if (event->button() != Qt::LeftButton)
        return;
    const QModelIndex index = indexAt(event->position().toPoint());
    if (!index.isValid())
        return;
    // A copy, because a callback may lead to render, which replaces the model's items while the
    // band or status is still in use.
    const AttendanceItem item = m_model->items()[static_cast<size_t>(index.row())];
    if (const auto *band = std::get_if<AttendanceSectionItem>(&item)) {
        // toggleDept and checkInOut are called without a test, so both have to be set; calling an
        // empty std::function throws. Just open may be left out.
        m_actions.toggleDept(band->department);
        return;
    }
    const auto &status = std::get<EmployeeStatusInfo>(item);
    // The return covers the whole button, pending or not, so a click on a turning ring is
    // swallowed instead of opening the employee.
    if (buttonRect(index.row()).contains(event->position().toPoint())) {
        if (!m_model->pending(status.id))
            m_actions.checkInOut(status);
        return;
    }
    if (m_actions.open)
        m_actions.open(status);
}

void AttendanceTable::resizeEvent(QResizeEvent *event)
{
    QListView::resizeEvent(event);
    m_heading->setGeometry(0, 0, width(), kHeadingHeight);
    // A new width can move or drop columns, so whole rows are repainted, not just the newly
    // exposed part.
    viewport()->update();
}

} // namespace oz::people
