/*
 * Decides which columns fit and cuts a row into cells. The fixed-width cells are taken one after
 * another from the right edge, and the client cell gets the rest.
 */
#include "screens/people/client_table_layout.h"

#include "screens/people/icon_btn.h"

namespace oz::people {
namespace {

constexpr int kContactNeedsMoreThan = 640;
constexpr int kIndustryNeedsMoreThan = 820;
constexpr int kAddedNeedsMoreThan = 960;
constexpr int kClientEditNeedsWindowMoreThan = 700;

} // namespace

// The limits are exclusive: a table 820 wide shows the contact but not the industry, and at 821 it
// shows both.
ClientTableColumns clientTableColumns(int tableWidth, int windowWidth)
{
    return {.contact = tableWidth > kContactNeedsMoreThan,
            .industry = tableWidth > kIndustryNeedsMoreThan,
            .added = tableWidth > kAddedNeedsMoreThan,
            .edit = windowWidth > kClientEditNeedsWindowMoreThan};
}

ClientRowLayout ClientRowLayout::of(const QRect &row, const ClientTableColumns &columns)
{
    ClientRowLayout layout;
    // One past the last usable pixel. A row 1000 wide at x 0 starts at 984; with all columns shown
    // 622 is taken, which leaves the client 16 to 361, 346 wide.
    int right = row.right() - kSideInset + 1;
    // Each call moves the shared edge left, so the order of the calls below is the column order
    // from right to left.
    const auto takeFromRight = [&right, &row](int width) {
        right -= width;
        return QRect(right, row.top(), width, row.height());
    };
    if (columns.edit) {
        layout.edit = takeFromRight(kEditWidth);
        const int side = kIconBtnSide;
        layout.editButton = QRect(layout.edit->right() - kCellPadding - side + 1,
                                  layout.edit->top() + (layout.edit->height() - side) / 2, side, side);
    }
    if (columns.added)
        layout.added = takeFromRight(kAddedWidth);
    layout.status = takeFromRight(kStatusWidth);
    if (columns.industry)
        layout.industry = takeFromRight(kIndustryWidth);
    if (columns.contact)
        layout.contact = takeFromRight(kContactWidth);
    const int left = row.left() + kSideInset;
    // The other cells do not shrink, so in a very narrow row the client's width stops at 0.
    layout.client = QRect(left, row.top(), std::max(0, right - left), row.height());
    return layout;
}

} // namespace oz::people
