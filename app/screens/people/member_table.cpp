#include "screens/people/member_table.h"

#include "components/slim_scroll_area.h"
#include "screens/people/keyed_fades.h"
#include "screens/people/member_roles.h"
#include "screens/people/member_row_delegate.h"
#include "screens/people/member_table_heading.h"
#include "screens/people/people_format.h"
#include "screens/people/people_tokens.h"

#include <QEvent>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QScrollBar>

namespace oz::people {

MemberTable::MemberTable(MemberTableActions actions, ScreenTheme theme, QWidget *parent)
    : QTableView(parent)
    , m_actions(std::move(actions))
    , m_theme(std::move(theme))
    , m_model(new MemberListModel([](const Member &member) { return member.id; },
                                  [](const Member &member) { return shownName(member.name); }, this))
    , m_hover(new KeyedFades(kFillChange, this))
    , m_selected(new KeyedFades(kFillChange, this))
    , m_edit(new KeyedFades(kEditFade, this))
{
    setObjectName(QStringLiteral("memberTable"));
    m_delegate = new MemberRowDelegate([this](const Member &member) { return lookOf(member); }, [this] { return m_columns; },
                                       m_theme, this);
    m_heading = new MemberTableHeading([this] { return m_columns; },
                                       [this](SortField field) {
                                           if (m_actions.sort)
                                               m_actions.sort(field);
                                       },
                                       m_theme, this);
    setHorizontalHeader(m_heading);
    setModel(m_model);
    setItemDelegate(m_delegate);
    // One painted row per member: a fixed height keeps thousands of rows cheap to lay out.
    verticalHeader()->hide();
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    verticalHeader()->setDefaultSectionSize(MemberRowDelegate::kRowHeight);
    setShowGrid(false);
    setSelectionMode(QAbstractItemView::NoSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    verticalScrollBar()->setSingleStep(MemberRowDelegate::kRowHeight / 2);
    setFrameShape(QFrame::NoFrame);
    setMouseTracking(true);
    viewport()->setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::StrongFocus);
    keepSlimScrollBar(this, m_theme);
    for (KeyedFades *fades : {m_hover, m_selected, m_edit})
        connect(fades, &KeyedFades::changed, viewport(), qOverload<>(&QWidget::update));
    m_columns = memberTableColumns(width(), window()->width());
}

void MemberTable::render(MemberTableInputs inputs)
{
    m_inputs = std::move(inputs);
    m_heading->setSort(m_inputs.sortField, m_inputs.ascending);
    // The hovered member stays hovered wherever its row moves, until the pointer moves.
    m_model->setRows(m_inputs.members);
    retarget();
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
    const bool underPointer = m_pointer && m_hovered == member.id && [this] {
        const QModelIndex index = indexAt(*m_pointer);
        const std::optional<QRect> edit = index.isValid() ? editButtonRect(index.row()) : std::nullopt;
        return edit && edit->contains(*m_pointer);
    }();
    return {.hover = m_hover->value(member.id),
            .selected = m_selected->value(member.id),
            .edit = m_edit->value(member.id),
            .editUnderPointer = underPointer,
            .own = isOwnEntry(member, m_inputs.signedIn)};
}

std::optional<QRect> MemberTable::editButtonRect(int row) const
{
    const QRect rowRect = visualRect(m_model->index(row));
    if (!rowRect.isValid())
        return std::nullopt;
    return MemberRowLayout::of(QRect(0, rowRect.top(), viewport()->width(), rowRect.height()), m_columns).editButton;
}

bool MemberTable::fading() const
{
    return m_hover->running() || m_selected->running() || m_edit->running();
}

// The edit button shows while a row it may act on is hovered or selected.
void MemberTable::retarget()
{
    QSet<QString> hovered;
    QSet<QString> selected;
    QSet<QString> editable;
    if (m_hovered)
        hovered.insert(*m_hovered);
    if (m_inputs.selected && m_model->rowOf(m_inputs.selected->id))
        selected.insert(m_inputs.selected->id);
    for (const QSet<QString> *ids : {&hovered, &selected}) {
        for (const QString &id : *ids) {
            const std::optional<int> row = m_model->rowOf(id);
            if (row && mayEdit(*m_model->rowAt(*row)))
                editable.insert(id);
        }
    }
    m_hover->setOn(hovered);
    m_selected->setOn(selected);
    m_edit->setOn(editable);
}

void MemberTable::followPointer(const QPoint &point)
{
    const Member *member = m_model->rowAt(indexAt(point).row());
    std::optional<QString> hovered = member ? std::optional<QString>(member->id) : std::nullopt;
    m_pointer = point;
    if (hovered != m_hovered) {
        m_hovered = std::move(hovered);
        retarget();
    }
    viewport()->update();
}

void MemberTable::mouseMoveEvent(QMouseEvent *event)
{
    followPointer(event->position().toPoint());
}

void MemberTable::leaveEvent(QEvent *event)
{
    QTableView::leaveEvent(event);
    m_pointer.reset();
    m_hovered.reset();
    retarget();
    viewport()->update();
}

void MemberTable::mousePressEvent(QMouseEvent *event)
{
    setFocus(Qt::MouseFocusReason);
    event->accept();
}

void MemberTable::mouseDoubleClickEvent(QMouseEvent *event)
{
    event->accept();
}

void MemberTable::mouseReleaseEvent(QMouseEvent *event)
{
    event->accept();
    if (event->button() != Qt::LeftButton)
        return;
    const QPoint point = event->position().toPoint();
    const QModelIndex index = indexAt(point);
    const Member *member = m_model->rowAt(index.row());
    if (!member)
        return;
    const Member tapped = *member; // the callbacks may render a new list
    const std::optional<QRect> edit = editButtonRect(index.row());
    if (edit && edit->contains(point) && mayEdit(tapped)) {
        if (m_actions.editRole)
            m_actions.editRole(tapped);
        return;
    }
    if (m_actions.tap)
        m_actions.tap(tapped);
}

// Up and Down move the selection, as in any list of the desktop.
void MemberTable::keyPressEvent(QKeyEvent *event)
{
    const int step = event->key() == Qt::Key_Down ? 1 : event->key() == Qt::Key_Up ? -1 : 0;
    if (step == 0 || m_model->rowCount() == 0) {
        QTableView::keyPressEvent(event);
        return;
    }
    const int at = m_inputs.selected ? m_model->rowOf(m_inputs.selected->id).value_or(-1) : -1;
    const int next = at >= 0 ? std::clamp(at + step, 0, m_model->rowCount() - 1) : 0;
    scrollTo(m_model->index(next));
    if (m_actions.tap && next != at)
        m_actions.tap(*m_model->rowAt(next));
    event->accept();
}

void MemberTable::resizeEvent(QResizeEvent *event)
{
    QTableView::resizeEvent(event);
    followWindow();
}

void MemberTable::showEvent(QShowEvent *event)
{
    QTableView::showEvent(event);
    if (window() != m_watchedWindow) {
        if (m_watchedWindow)
            m_watchedWindow->removeEventFilter(this);
        m_watchedWindow = window();
        m_watchedWindow->installEventFilter(this);
    }
    followWindow();
}

bool MemberTable::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_watchedWindow && event->type() == QEvent::Resize)
        followWindow();
    return QTableView::eventFilter(watched, event);
}

void MemberTable::followWindow()
{
    const MemberTableColumns columns = memberTableColumns(width(), window()->width());
    if (columns == m_columns)
        return;
    m_columns = columns;
    m_heading->viewport()->update();
    viewport()->update();
}

} // namespace oz::people
