#pragma once
// The members directory's table: the heading row over one painted row per member, built as
// rows scroll into view. It draws the members it is given in their order, marks the selected
// one, and reports taps, sort requests and edit-role requests; it decides nothing about which
// members show or in which order. Its columns follow its own width, and the action column (the
// edit button, only for members whose role the signed-in user may change) the window's. Rows
// are kept by member id, so a row's hover and selected looks follow its member through a new
// order.
#include "components/row_list_model.h"
#include "components/screen_theme.h"
#include "core/models/member.h"
#include "core/models/user.h"
#include "screens/people/member_table_layout.h"
#include "screens/people/sort_field.h"

#include "screens/people/painted_table.h"

#include <chrono>
#include <functional>
#include <optional>
#include <vector>

namespace oz::people {

class RowHighlights;
class MemberRowDelegate;
class TableHeading;
struct MemberRowLook;

using MemberListModel = RowListModel<Member, QString>;

struct MemberTableActions {
    std::function<void(SortField)> sort;
    std::function<void(const Member &)> tap;
    std::function<void(const Member &)> editRole;
};

struct MemberTableInputs {
    std::vector<Member> members;
    SortField sortField = SortField::name;
    bool ascending = true;
    std::optional<Member> selected;
    std::optional<User> signedIn;
};

class MemberTable final : public PaintedTable
{
    Q_OBJECT
public:
    static constexpr std::chrono::milliseconds kEditFade{120};
    static constexpr std::chrono::milliseconds kFillChange{50};

    explicit MemberTable(MemberTableActions actions, ScreenTheme theme = ScreenTheme::current(), QWidget *parent = nullptr);

    void render(MemberTableInputs inputs);

    [[nodiscard]] MemberListModel *memberModel() const { return m_model; }
    [[nodiscard]] TableHeading *heading() const { return m_heading; }
    [[nodiscard]] MemberTableColumns columns() const;
    // How the row of `member` looks now.
    [[nodiscard]] MemberRowLook lookOf(const Member &member) const;
    // Where the edit button of the row at `row` is, in the viewport; none without the action column.
    [[nodiscard]] std::optional<QRect> editButtonRect(int row) const;

protected:
    void widthsChanged() override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    [[nodiscard]] bool mayEdit(const Member &member) const;

    MemberTableActions m_actions;
    MemberTableInputs m_inputs;
    MemberListModel *m_model;
    MemberRowDelegate *m_delegate;
    TableHeading *m_heading;
    RowHighlights *m_highlights;
    MemberTableColumns m_columns;
};

} // namespace oz::people
