#pragma once
// The members directory's grid: one painted card per member in tiles at most 260 wide and 150
// high, 14 apart, 20 in from the edges, as many columns as fit; cards are painted as they come
// into view. A card shows the avatar, the name ("YOU" on the user's own card), the e-mail, the
// role badge and the join date, and an edit button (only for members whose role the signed-in
// user may change) while it is hovered or selected. Cards are kept by member id, so their
// looks follow their members through a new order.
#include "components/row_list_model.h"
#include "components/screen_theme.h"
#include "core/models/member.h"
#include "core/models/user.h"

#include "screens/people/tile_grid.h"

#include <chrono>
#include <functional>
#include <optional>
#include <vector>

namespace oz::people {

class MemberCardDelegate;
class RowHighlights;
struct MemberCardLook;

struct MemberGridActions {
    std::function<void(const Member &)> tap;
    std::function<void(const Member &)> editRole;
};

struct MemberGridInputs {
    std::vector<Member> members;
    std::optional<Member> selected;
    std::optional<User> signedIn;
};

class MemberGrid final : public TileGrid
{
    Q_OBJECT
public:
    static constexpr std::chrono::milliseconds kLookChange{120};
    static constexpr int kMaxTileWidth = 260;
    static constexpr int kTileHeight = 150;
    static constexpr int kEdge = 20;

    explicit MemberGrid(MemberGridActions actions, ScreenTheme theme = ScreenTheme::current(), QWidget *parent = nullptr);

    void render(MemberGridInputs inputs);

    [[nodiscard]] RowListModel<Member, QString> *memberModel() const { return m_model; }
    // The card of the member at `row`, in the viewport.
    [[nodiscard]] QRect cardRect(int row) const;
    // Its edit button, none for a member whose role the signed-in user may not change.
    [[nodiscard]] std::optional<QRect> editButtonRect(int row) const;
    [[nodiscard]] MemberCardLook lookOf(const Member &member) const;

private:
    [[nodiscard]] int rowAt(const QPoint &point) const;
    [[nodiscard]] bool mayEdit(const Member &member) const;

    MemberGridActions m_actions;
    ScreenTheme m_theme;
    MemberGridInputs m_inputs;
    RowListModel<Member, QString> *m_model;
    MemberCardDelegate *m_delegate;
    RowHighlights *m_highlights;
};

} // namespace oz::people
