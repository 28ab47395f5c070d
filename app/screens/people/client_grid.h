#pragma once
// The clients directory's grid: one painted card per company in tiles at most 280 wide and 156
// high, 14 apart, 20 in from the edges, as many columns as fit; cards are painted as they come
// into view. The edit button shows while a card is hovered or selected. Cards are kept by
// company id, so their looks follow their companies through a new order.
#include "components/screen_theme.h"
#include "screens/people/client_table.h"

#include "screens/people/tile_grid.h"

#include <chrono>
#include <optional>
#include <vector>

namespace oz::people {

class ClientCardDelegate;

struct ClientGridInputs {
    std::vector<Company> companies;
    std::optional<Company> selected;
};

class ClientGrid final : public TileGrid
{
    Q_OBJECT
public:
    static constexpr std::chrono::milliseconds kLookChange{120};
    static constexpr int kMaxTileWidth = 280;
    static constexpr int kTileHeight = 156;
    static constexpr int kEdge = 20;

    explicit ClientGrid(ClientViewActions actions, ScreenTheme theme = ScreenTheme::current(), QWidget *parent = nullptr);

    void render(ClientGridInputs inputs);

    [[nodiscard]] CompanyListModel *companyModel() const { return m_model; }
    // The card of the company at `row`, in the viewport.
    [[nodiscard]] QRect cardRect(int row) const;
    [[nodiscard]] std::optional<QRect> editButtonRect(int row) const;
    [[nodiscard]] RowHighlights::Look lookOf(const Company &company) const;

private:
    [[nodiscard]] int rowAt(const QPoint &point) const;

    ScreenTheme m_theme;
    CompanyListModel *m_model;
    ClientCardDelegate *m_delegate;
    RowHighlights *m_highlights;
};

} // namespace oz::people
