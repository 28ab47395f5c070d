/*
 * Decides which optional columns fit and cuts a row into cells. The flags from memberTableColumns
 * go into MemberRowLayout::of, which hands out fixed widths from the right edge inwards and gives
 * the member cell the rest.
 */
#include "screens/people/member_table_layout.h"

#include "screens/people/icon_btn.h"

namespace oz::people {
namespace {

constexpr int kOpenTasksNeedsMoreThan = 760;
constexpr int kJoinedNeedsMoreThan = 600;
constexpr int kActionNeedsWindowMoreThan = 700;

} // namespace

MemberTableColumns memberTableColumns(int tableWidth, int windowWidth)
{
    // The comparisons are strict: a table exactly 760 wide has no open tasks column but still has
    // the join date.
    return {.openTasks = tableWidth > kOpenTasksNeedsMoreThan,
            .joined = tableWidth > kJoinedNeedsMoreThan,
            .action = windowWidth > kActionNeedsWindowMoreThan};
}

MemberRowLayout MemberRowLayout::of(const QRect &row, const MemberTableColumns &columns)
{
    MemberRowLayout layout;
    // QRect::right() is the last pixel inside, so the + 1 makes this an exclusive edge. A row at
    // 0, 800 wide, with all columns starts at 784; the cells then begin at 728, 608, 496 and 356,
    // leaving the member cell 340 wide from 16.
    int right = row.right() - kSideInset + 1;
    const auto takeFromRight = [&right, &row](int width) {
        right -= width;
        return QRect(right, row.top(), width, row.height());
    };
    if (columns.action) {
        layout.action = takeFromRight(kActionWidth);
        const int side = kIconBtnSide;
        layout.editButton = QRect(layout.action->right() - kCellPadding - side + 1,
                                  layout.action->top() + (layout.action->height() - side) / 2, side, side);
    }
    if (columns.joined)
        layout.joined = takeFromRight(kJoinedWidth);
    if (columns.openTasks)
        layout.openTasks = takeFromRight(kOpenTasksWidth);
    layout.role = takeFromRight(kRoleWidth);
    const int left = row.left() + kSideInset;
    // In a row too narrow for the fixed cells the member cell gets width 0, not a negative one.
    layout.member = QRect(left, row.top(), std::max(0, right - left), row.height());
    return layout;
}

} // namespace oz::people
