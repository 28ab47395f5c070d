/*
 * Wires a list model, a row delegate, a heading and a highlights object into one view, all working
 * from the same column set and the last rendered inputs. Data enters through render, which stores
 * the inputs, refills the model and then brings the highlights up to date; painting asks lookOf
 * for a row's state. Taps, arrow keys and sort requests leave through the action callbacks, so the
 * selection held here stays as it was until the next render brings a new one.
 */
#include "screens/people/member_table.h"

#include "screens/people/member_roles.h"
#include "screens/people/member_row_delegate.h"
#include "screens/people/people_format.h"
#include "screens/people/row_highlights.h"
#include "screens/people/table_heading.h"

#include <QKeyEvent>

namespace oz::people {
namespace {

std::vector<TableHeading::Heading> memberHeadingsIn(const QRect &row, const MemberTableColumns &columns)
{
    const MemberRowLayout cells = MemberRowLayout::of(row, columns);
    std::vector<TableHeading::Heading> shown{{QStringLiteral("MEMBER"), SortField::name, cells.member},
                                             {QStringLiteral("ROLE"), SortField::role, cells.role}};
    // The optional cells decide which headings exist. Open tasks and the untitled action heading
    // carry no sort field, unlike the other three.
    if (cells.openTasks)
        shown.push_back({QStringLiteral("OPEN TASKS"), std::nullopt, *cells.openTasks});
    if (cells.joined)
        shown.push_back({QStringLiteral("JOINED"), SortField::joined, *cells.joined});
    if (cells.action)
        shown.push_back({QString(), std::nullopt, *cells.action});
    return shown;
}

} // namespace

MemberTable::MemberTable(MemberTableActions actions, ScreenTheme theme, QWidget *parent)
    : PaintedTable(QStringLiteral("memberTable"), MemberRowDelegate::kRowHeight, std::move(theme), parent)
    , m_actions(std::move(actions))
    , m_model(new MemberListModel([](const Member &member) { return member.id; },
                                  [](const Member &member) { return shownName(member.name); }, this))
{
    // The callbacks read m_columns and the highlights when they are called, not now, so a later
    // change of columns reaches the rows and the heading without rebuilding either.
    m_delegate = new MemberRowDelegate([this](const Member &member) { return lookOf(member); }, [this] { return m_columns; },
                                       m_theme, this);
    m_heading = new TableHeading([this](const QRect &row) { return memberHeadingsIn(row, m_columns); },
                                       [this](SortField field) {
                                           if (m_actions.sort)
                                               m_actions.sort(field);
                                       },
                                       m_theme, this);
    // This must exist before the first paint, because lookOf goes through m_highlights for a row's
    // state.
    m_highlights = highlightsOver<Member>(this,
                                          {.model = m_model,
                                           .rowAt = [this](const QPoint &point) { return indexAt(point).row(); },
                                           .editButton = [this](int row) { return editButtonRect(row); },
                                           .tap = m_actions.tap,
                                           .edit = m_actions.editRole},
                                          kFillChange, kEditFade);
    setHorizontalHeader(m_heading);
    setModel(m_model);
    setItemDelegate(m_delegate);
    setFocusPolicy(Qt::StrongFocus);
    // The first column set is worked out here; later ones come through widthsChanged.
    m_columns = memberTableColumns(width(), window()->width());
}

void MemberTable::render(MemberTableInputs inputs)
{
    // Stored first, because mayEdit, called further down through follow, reads the signed-in user
    // from here.
    m_inputs = std::move(inputs);
    m_heading->setSort(m_inputs.sortField, m_inputs.ascending);
    // The hovered member stays hovered wherever its row moves, until the pointer moves.
    m_model->setRows(m_inputs.members);
    // Runs after setRows, since the callback looks members up in the refilled model. An id that is
    // no longer listed becomes row -1, and a null member counts as not editable.
    m_highlights->follow(m_inputs.selected ? std::optional<QString>(m_inputs.selected->id) : std::nullopt,
                         [this](const QString &id) {
                             const Member *member = m_model->rowAt(m_model->rowOf(id).value_or(-1));
                             return member && mayEdit(*member);
                         });
    viewport()->update();
}

MemberTableColumns MemberTable::columns() const
{
    return m_columns;
}

bool MemberTable::mayEdit(const Member &member) const
{
    return canUpdateRole(member, m_inputs.signedIn);
}

MemberRowLook MemberTable::lookOf(const Member &member) const
{
    const RowHighlights::Look look = m_highlights->lookOf(member.id);
    return {.hover = look.hover,
            .selected = look.selected,
            .edit = look.edit,
            .editUnderPointer = look.editUnderPointer,
            .own = isOwnEntry(member, m_inputs.signedIn)};
}

// Pure geometry: it does not ask whether this member's role may be changed; that is mayEdit's
// part.
std::optional<QRect> MemberTable::editButtonRect(int row) const
{
    const std::optional<QRect> band = rowBand(row);
    return band ? MemberRowLayout::of(*band, m_columns).editButton : std::nullopt;
}

// Up and Down move the selection, as in any list of the desktop.
void MemberTable::keyPressEvent(QKeyEvent *event)
{
    // Other keys, and any key while the table is empty, go to QTableView. Past this check there is
    // at least one row, so the clamp below has a valid range.
    const int step = event->key() == Qt::Key_Down ? 1 : event->key() == Qt::Key_Up ? -1 : 0;
    if (step == 0 || m_model->rowCount() == 0) {
        QTableView::keyPressEvent(event);
        return;
    }
    // With no selection, or a selected member that the current rows leave out, at is -1 and either
    // key goes to row 0. Otherwise the step stops at the ends: with 5 rows and row 4 selected,
    // Down gives clamp(5, 0, 4) = 4, which equals at, so no tap is reported.
    const int at = m_inputs.selected ? m_model->rowOf(m_inputs.selected->id).value_or(-1) : -1;
    const int next = at >= 0 ? std::clamp(at + step, 0, m_model->rowCount() - 1) : 0;
    scrollTo(m_model->index(next));
    if (m_actions.tap && next != at)
        m_actions.tap(*m_model->rowAt(next));
    event->accept();
}

void MemberTable::widthsChanged()
{
    const MemberTableColumns columns = memberTableColumns(width(), window()->width());
    // Many width changes leave the set as it was: from 900 to 800 the table keeps both optional
    // data columns, while from 800 to 700 it loses open tasks and needs the repaint.
    if (columns == m_columns)
        return;
    m_columns = columns;
    repaintColumns();
}

} // namespace oz::people
