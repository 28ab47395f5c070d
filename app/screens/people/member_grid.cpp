/*
 * Shows members as cards in a tile grid and decides who sees an edit button. Each render stores
 * its inputs, gives the rows to the model and then tells the highlights which member is selected.
 * When a card is painted, the delegate calls back into lookOf, which joins the highlights' state
 * with the permissions worked out from the signed-in user. The model must hold the new rows before
 * the highlights follow, as their edit check looks members up there.
 */
#include "screens/people/member_grid.h"

#include "screens/people/member_card_delegate.h"
#include "screens/people/member_roles.h"
#include "screens/people/people_format.h"
#include "screens/people/people_tokens.h"
#include "screens/people/row_highlights.h"
#include "screens/people/tile_grid.h"


namespace oz::people {
namespace {

constexpr TileGridShape kShape{.maxTileWidth = MemberGrid::kMaxTileWidth, .tileHeight = MemberGrid::kTileHeight, .edge = MemberGrid::kEdge};

} // namespace

// The base takes the theme before the members are set up, so it must be passed on unmoved there
// and moved only into m_theme.
MemberGrid::MemberGrid(MemberGridActions actions, ScreenTheme theme, QWidget *parent)
    : TileGrid(QStringLiteral("memberGrid"), kShape, theme, parent)
    , m_actions(std::move(actions))
    , m_theme(std::move(theme))
    , m_model(new RowListModel<Member, QString>([](const Member &member) { return member.id; },
                                                [](const Member &member) { return shownName(member.name); }, this))
{
    // The look callback reads m_highlights, which is created just below, so the delegate is given
    // to the view after that.
    m_delegate = new MemberCardDelegate([this](const Member &member) { return lookOf(member); }, [this] { return gridSize(); },
                                        m_theme, this);
    m_highlights = highlightsOver<Member>(this,
                                          {.model = m_model,
                                           .rowAt = [this](const QPoint &point) { return rowAt(point); },
                                           .editButton = [this](int row) { return editButtonRect(row); },
                                           .tap = m_actions.tap,
                                           .edit = m_actions.editRole},
                                          kLookChange, kLookChange);
    setModel(m_model);
    setItemDelegate(m_delegate);
    layOutTiles();
}

void MemberGrid::render(MemberGridInputs inputs)
{
    // Stored first because mayEdit, called from the follow callback, reads the signed-in user from
    // here.
    m_inputs = std::move(inputs);
    // The hovered member stays hovered wherever its row moves, until the pointer moves.
    m_model->setRows(m_inputs.members);
    m_highlights->follow(m_inputs.selected ? std::optional<QString>(m_inputs.selected->id) : std::nullopt,
                         [this](const QString &id) {
                             const Member *member = m_model->rowAt(m_model->rowOf(id).value_or(-1));
                             return member && mayEdit(*member);
                         });
    // A new signed-in user can change the own-card mark and the editable state although no row and
    // no highlight changed, so the viewport is repainted every time.
    viewport()->update();
}

bool MemberGrid::mayEdit(const Member &member) const
{
    return canUpdateRole(member, m_inputs.signedIn);
}

QRect MemberGrid::cardRect(int row) const
{
    // An invalid cell gives an empty rectangle, which contains no point, so rowAt finds nothing
    // there.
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

int MemberGrid::rowAt(const QPoint &point) const
{
    // The view finds the cell, but a cell may be larger than its card: a point beside the card
    // counts as no row, -1.
    const QModelIndex index = indexAt(point);
    return index.isValid() && cardRect(index.row()).contains(point) ? index.row() : -1;
}

MemberCardLook MemberGrid::lookOf(const Member &member) const
{
    // The highlights supply the changing part by id; the permission and the own mark are worked
    // out afresh on each call.
    const RowHighlights::Look look = m_highlights->lookOf(member.id);
    return {.hover = look.hover,
            .selected = look.selected,
            .edit = look.edit,
            .editable = mayEdit(member),
            .editUnderPointer = look.editUnderPointer,
            .own = isOwnEntry(member, m_inputs.signedIn)};
}

} // namespace oz::people
