#pragma once
// Where the members table puts its columns: the member column takes what the others leave; the
// open tasks need a table more than 760 wide, the join date one more than 600 wide, and the
// action column (the edit button) a window more than 700 wide. The heading row and every row
// use this one layout, so their columns line up and painting and hit-testing agree.
#include <QRect>

#include <optional>

namespace oz::people {

struct MemberTableColumns {
    bool openTasks = true;
    bool joined = true;
    bool action = true;

    friend bool operator==(const MemberTableColumns &, const MemberTableColumns &) = default;
};

[[nodiscard]] MemberTableColumns memberTableColumns(int tableWidth, int windowWidth);

struct MemberRowLayout {
    static constexpr int kSideInset = 16;
    static constexpr int kRoleWidth = 140;
    static constexpr int kOpenTasksWidth = 112;
    static constexpr int kJoinedWidth = 120;
    static constexpr int kActionWidth = 56;
    static constexpr int kCellPadding = 8;

    QRect member;
    QRect role;
    std::optional<QRect> openTasks;
    std::optional<QRect> joined;
    std::optional<QRect> action;
    // The edit button at the action cell's right edge.
    std::optional<QRect> editButton;

    // The cells of a row (or of the heading row) that fills `row`.
    [[nodiscard]] static MemberRowLayout of(const QRect &row, const MemberTableColumns &columns);
    // Inside a cell: 8 in from each side.
    [[nodiscard]] static QRect content(const QRect &cell) { return cell.adjusted(kCellPadding, 0, -kCellPadding, 0); }
};

} // namespace oz::people
