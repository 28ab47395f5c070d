#include "screens/people/member_grid.h"

#include "components/slim_scroll_area.h"
#include "screens/people/keyed_fades.h"
#include "screens/people/member_card_delegate.h"
#include "screens/people/member_roles.h"
#include "screens/people/people_format.h"
#include "screens/people/people_tokens.h"

#include <QMouseEvent>
#include <QPainter>
#include <QResizeEvent>
#include <QScrollBar>

#include <cmath>

namespace oz::people {
namespace {

// The grid's cells start at the viewport's edge, each holding half a gap round its card.
constexpr int kGridMargin = MemberGrid::kEdge - MemberCardDelegate::kGap / 2;

} // namespace

MemberGrid::MemberGrid(MemberGridActions actions, ScreenTheme theme, QWidget *parent)
    : QListView(parent)
    , m_actions(std::move(actions))
    , m_theme(std::move(theme))
    , m_model(new RowListModel<Member, QString>([](const Member &member) { return member.id; },
                                                [](const Member &member) { return shownName(member.name); }, this))
    , m_hover(new KeyedFades(kLookChange, this))
    , m_selected(new KeyedFades(kLookChange, this))
    , m_edit(new KeyedFades(kLookChange, this))
{
    setObjectName(QStringLiteral("memberGrid"));
    m_delegate = new MemberCardDelegate([this](const Member &member) { return lookOf(member); }, [this] { return gridSize(); },
                                        m_theme, this);
    setModel(m_model);
    setItemDelegate(m_delegate);
    setViewMode(QListView::IconMode);
    setMovement(QListView::Static);
    setFlow(QListView::LeftToRight);
    setWrapping(true);
    setResizeMode(QListView::Adjust);
    setUniformItemSizes(true);
    setSpacing(0);
    setSelectionMode(QAbstractItemView::NoSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // A bar that comes and goes would change the columns under the pointer.
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    verticalScrollBar()->setSingleStep(30);
    setFrameShape(QFrame::NoFrame);
    setViewportMargins(kGridMargin, kGridMargin, kGridMargin, kGridMargin);
    setMouseTracking(true);
    viewport()->setCursor(Qt::PointingHandCursor);
    viewport()->setAutoFillBackground(false);
    setAutoFillBackground(false);
    keepSlimScrollBar(this, m_theme);
    for (KeyedFades *fades : {m_hover, m_selected, m_edit})
        connect(fades, &KeyedFades::changed, viewport(), qOverload<>(&QWidget::update));
    layOutTiles();
}

void MemberGrid::render(MemberGridInputs inputs)
{
    m_inputs = std::move(inputs);
    // The hovered member stays hovered wherever its row moves, until the pointer moves.
    m_model->setRows(m_inputs.members);
    retarget();
    viewport()->update();
}

bool MemberGrid::mayEdit(const Member &member) const
{
    return canUpdateRole(member, m_inputs.signedIn);
}

QRect MemberGrid::cardRect(int row) const
{
    const QRect cell = visualRect(m_model->index(row));
    return cell.isValid() ? MemberCardDelegate::cardIn(cell) : QRect();
}

std::optional<QRect> MemberGrid::editButtonRect(int row) const
{
    const Member *member = m_model->rowAt(row);
    if (!member || !mayEdit(*member))
        return std::nullopt;
    return MemberCardDelegate::editButtonIn(cardRect(row));
}

MemberCardLook MemberGrid::lookOf(const Member &member) const
{
    const bool editable = mayEdit(member);
    bool underPointer = false;
    if (editable && m_pointer && m_hovered == member.id) {
        const std::optional<QRect> edit = editButtonRect(indexAt(*m_pointer).row());
        underPointer = edit && edit->contains(*m_pointer);
    }
    return {.hover = m_hover->value(member.id),
            .selected = m_selected->value(member.id),
            .edit = m_edit->value(member.id),
            .editable = editable,
            .editUnderPointer = underPointer,
            .own = isOwnEntry(member, m_inputs.signedIn)};
}

bool MemberGrid::fading() const
{
    return m_hover->running() || m_selected->running() || m_edit->running();
}

void MemberGrid::retarget()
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

// As many columns as fit cards at most 260 wide; the cells share the width.
void MemberGrid::layOutTiles()
{
    const int width = std::max(1, viewport()->width());
    const int cellLimit = kMaxTileWidth + MemberCardDelegate::kGap;
    m_columns = std::max(1, int(std::ceil(double(width) / cellLimit)));
    // The list wraps a line whose cells reach its last pixel: one pixel is left over.
    const QSize cell((width - 1) / m_columns, kTileHeight + MemberCardDelegate::kGap);
    if (cell != gridSize())
        setGridSize(cell);
}

void MemberGrid::resizeEvent(QResizeEvent *event)
{
    QListView::resizeEvent(event);
    layOutTiles();
}

bool MemberGrid::viewportEvent(QEvent *event)
{
    if (event->type() == QEvent::Resize)
        layOutTiles();
    return QListView::viewportEvent(event);
}

void MemberGrid::followPointer(const QPoint &point)
{
    const QModelIndex index = indexAt(point);
    const Member *member = index.isValid() && cardRect(index.row()).contains(point) ? m_model->rowAt(index.row()) : nullptr;
    std::optional<QString> hovered = member ? std::optional<QString>(member->id) : std::nullopt;
    m_pointer = point;
    if (hovered != m_hovered) {
        m_hovered = std::move(hovered);
        retarget();
    }
    viewport()->update();
}

void MemberGrid::mouseMoveEvent(QMouseEvent *event)
{
    followPointer(event->position().toPoint());
}

void MemberGrid::leaveEvent(QEvent *event)
{
    QListView::leaveEvent(event);
    m_pointer.reset();
    m_hovered.reset();
    retarget();
    viewport()->update();
}

void MemberGrid::mousePressEvent(QMouseEvent *event)
{
    setFocus(Qt::MouseFocusReason);
    event->accept();
}

void MemberGrid::mouseDoubleClickEvent(QMouseEvent *event)
{
    event->accept();
}

void MemberGrid::mouseReleaseEvent(QMouseEvent *event)
{
    event->accept();
    if (event->button() != Qt::LeftButton)
        return;
    const QPoint point = event->position().toPoint();
    const QModelIndex index = indexAt(point);
    if (!index.isValid() || !cardRect(index.row()).contains(point))
        return;
    const Member tapped = *m_model->rowAt(index.row()); // the callbacks may render a new list
    const std::optional<QRect> edit = editButtonRect(index.row());
    if (edit && edit->contains(point) && m_edit->isOn(tapped.id)) {
        if (m_actions.editRole)
            m_actions.editRole(tapped);
        return;
    }
    if (m_actions.tap)
        m_actions.tap(tapped);
}

} // namespace oz::people
