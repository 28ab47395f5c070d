#include "screens/people/member_grid.h"

#include "components/slim_scroll_area.h"
#include "screens/people/member_highlights.h"
#include "screens/people/member_card_delegate.h"
#include "screens/people/member_roles.h"
#include "screens/people/people_format.h"
#include "screens/people/people_tokens.h"

#include <QPainter>
#include <QResizeEvent>
#include <QScrollBar>
#include <QStyle>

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
{
    setObjectName(QStringLiteral("memberGrid"));
    m_delegate = new MemberCardDelegate([this](const Member &member) { return lookOf(member); }, [this] { return gridSize(); },
                                        m_theme, this);
    m_highlights = new MemberHighlights(
        this, m_model,
        {.memberAt = [this](const QPoint &point) { return memberAt(point); },
         .onEditButton =
             [this](const Member &member, const QPoint &point) {
                 const std::optional<QRect> edit = editButtonRect(m_model->rowOf(member.id).value_or(-1));
                 return edit && edit->contains(point);
             }},
        {.tap = m_actions.tap, .editRole = m_actions.editRole}, kLookChange, kLookChange);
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
    setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    verticalScrollBar()->setSingleStep(30);
    setFrameShape(QFrame::NoFrame);
    setViewportMargins(kGridMargin, kGridMargin, kGridMargin, kGridMargin);
    viewport()->setCursor(Qt::PointingHandCursor);
    viewport()->setAutoFillBackground(false);
    setAutoFillBackground(false);
    keepSlimScrollBar(this, m_theme);
    layOutTiles();
}

void MemberGrid::render(MemberGridInputs inputs)
{
    m_inputs = std::move(inputs);
    // The hovered member stays hovered wherever its row moves, until the pointer moves.
    m_model->setRows(m_inputs.members);
    m_highlights->follow(m_inputs.selected, [this](const Member &member) { return mayEdit(member); });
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

const Member *MemberGrid::memberAt(const QPoint &point) const
{
    const QModelIndex index = indexAt(point);
    return index.isValid() && cardRect(index.row()).contains(point) ? m_model->rowAt(index.row()) : nullptr;
}

MemberCardLook MemberGrid::lookOf(const Member &member) const
{
    const MemberHighlights::Look look = m_highlights->lookOf(member.id);
    const std::optional<QPoint> &pointer = m_highlights->pointer();
    const std::optional<QRect> edit = pointer && m_highlights->hoveredId() == member.id
                                          ? editButtonRect(m_model->rowOf(member.id).value_or(-1))
                                          : std::nullopt;
    return {.hover = look.hover,
            .selected = look.selected,
            .edit = look.edit,
            .editable = mayEdit(member),
            .editUnderPointer = edit && edit->contains(*pointer),
            .own = isOwnEntry(member, m_inputs.signedIn)};
}

bool MemberGrid::fading() const
{
    return m_highlights->running();
}

// As many columns as fit cards at most 260 wide; the cells share the width.
void MemberGrid::layOutTiles()
{
    // The list lays its lines out in the viewport less the room of a bar that may come, so the
    // cards stay where they are when it does.
    const int bar = verticalScrollBarPolicy() == Qt::ScrollBarAsNeeded
                        ? style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, verticalScrollBar())
                        : 0;
    const int width = std::max(1, maximumViewportSize().width() - bar);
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

} // namespace oz::people
