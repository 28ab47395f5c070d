#include "screens/people/member_table.h"

#include "components/slim_scroll_area.h"
#include "screens/people/member_highlights.h"
#include "screens/people/member_roles.h"
#include "screens/people/member_row_delegate.h"
#include "screens/people/member_table_heading.h"
#include "screens/people/people_format.h"
#include "screens/people/people_tokens.h"

#include <QEvent>
#include <QHeaderView>
#include <QKeyEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QScrollBar>

namespace oz::people {

MemberTable::MemberTable(MemberTableActions actions, ScreenTheme theme, QWidget *parent)
    : QTableView(parent)
    , m_actions(std::move(actions))
    , m_theme(std::move(theme))
    , m_model(new MemberListModel([](const Member &member) { return member.id; },
                                  [](const Member &member) { return shownName(member.name); }, this))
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
    m_highlights = new MemberHighlights(
        this, m_model,
        {.memberAt = [this](const QPoint &point) { return m_model->rowAt(indexAt(point).row()); },
         .onEditButton =
             [this](const Member &member, const QPoint &point) {
                 const std::optional<QRect> edit = editButtonRect(m_model->rowOf(member.id).value_or(-1));
                 return edit && edit->contains(point);
             }},
        {.tap = m_actions.tap, .editRole = m_actions.editRole}, kFillChange, kEditFade);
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
    viewport()->setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::StrongFocus);
    keepSlimScrollBar(this, m_theme);
    m_columns = memberTableColumns(width(), window()->width());
}

void MemberTable::render(MemberTableInputs inputs)
{
    m_inputs = std::move(inputs);
    m_heading->setSort(m_inputs.sortField, m_inputs.ascending);
    // The hovered member stays hovered wherever its row moves, until the pointer moves.
    m_model->setRows(m_inputs.members);
    m_highlights->follow(m_inputs.selected, [this](const Member &member) { return mayEdit(member); });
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
    const MemberHighlights::Look look = m_highlights->lookOf(member.id);
    const std::optional<QPoint> &pointer = m_highlights->pointer();
    const std::optional<QRect> edit =
        pointer && hoveredId() == member.id ? editButtonRect(m_model->rowOf(member.id).value_or(-1)) : std::nullopt;
    return {.hover = look.hover,
            .selected = look.selected,
            .edit = look.edit,
            .editUnderPointer = edit && edit->contains(*pointer),
            .own = isOwnEntry(member, m_inputs.signedIn)};
}

const std::optional<QString> &MemberTable::hoveredId() const
{
    return m_highlights->hoveredId();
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
    return m_highlights->running();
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

// Below the last row the table stays white in either look.
void MemberTable::paintEvent(QPaintEvent *event)
{
    {
        QPainter painter(viewport());
        painter.fillRect(event->rect(), T(m_theme).white());
    }
    QTableView::paintEvent(event);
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
