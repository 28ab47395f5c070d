#pragma once
// Where the clients table puts its columns: the client column takes what the others leave; the
// contact needs a table more than 640 wide, the industry one more than 820 wide, the date added
// one more than 960 wide, and the edit slot a window more than 700 wide; the status always
// shows. The heading row and every row use this one layout, so their columns line up and
// painting and hit-testing agree.
#include <QRect>

#include <optional>

namespace oz::people {

struct ClientTableColumns {
    bool contact = true;
    bool industry = true;
    bool added = true;
    bool edit = true;

    friend bool operator==(const ClientTableColumns &, const ClientTableColumns &) = default;
};

[[nodiscard]] ClientTableColumns clientTableColumns(int tableWidth, int windowWidth);

struct ClientRowLayout {
    static constexpr int kSideInset = 16;
    static constexpr int kContactWidth = 200;
    static constexpr int kIndustryWidth = 150;
    static constexpr int kStatusWidth = 104;
    static constexpr int kAddedWidth = 120;
    static constexpr int kEditWidth = 48;
    static constexpr int kCellPadding = 8;

    QRect client;
    std::optional<QRect> contact;
    std::optional<QRect> industry;
    QRect status;
    std::optional<QRect> added;
    std::optional<QRect> edit;
    // The edit button at the edit slot's right edge.
    std::optional<QRect> editButton;

    // The cells of a row (or of the heading row) that fills `row`.
    [[nodiscard]] static ClientRowLayout of(const QRect &row, const ClientTableColumns &columns);
    // Inside a cell: 8 in from each side.
    [[nodiscard]] static QRect content(const QRect &cell) { return cell.adjusted(kCellPadding, 0, -kCellPadding, 0); }
};

} // namespace oz::people
