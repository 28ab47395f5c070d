/*
 * Joins a list model, a card delegate and the highlights into one tile grid. render puts the
 * companies into the model and tells the highlights which id is selected; the delegate then asks
 * the grid for each card's look while painting. Pointer hits use the same card and button geometry
 * as the painting, so what reacts is what is seen.
 */
#include "screens/people/client_grid.h"

#include "screens/people/client_card_delegate.h"
#include "screens/people/painted_frames.h"
#include "screens/people/row_highlights.h"
#include "screens/people/tile_grid.h"

namespace oz::people {
namespace {

constexpr TileGridShape kClientTiles{.maxTileWidth = ClientGrid::kMaxTileWidth, .tileHeight = ClientGrid::kTileHeight,
                                     .edge = ClientGrid::kEdge};

} // namespace

ClientGrid::ClientGrid(ClientViewActions actions, ScreenTheme theme, QWidget *parent)
    : TileGrid(QStringLiteral("clientGrid"), kClientTiles, theme, parent)
    , m_theme(std::move(theme))
    , m_model(new CompanyListModel([](const Company &company) { return company.id; },
                                   [](const Company &company) { return company.name; }, this))
{
    // The cell size is asked for at each size hint, so the cards follow the grid when its tiles
    // change width.
    m_delegate = new ClientCardDelegate([this](const Company &company) { return lookOf(company); }, [this] { return gridSize(); },
                                        m_theme, this);
    m_highlights = highlightsOver<Company>(this,
                                           {.model = m_model,
                                            .rowAt = [this](const QPoint &point) { return rowAt(point); },
                                            .editButton = [this](int row) { return editButtonRect(row); },
                                            .tap = std::move(actions.tap),
                                            .edit = std::move(actions.edit)},
                                           kLookChange, kLookChange);
    // Comes after the highlights are made, because painting a row asks m_highlights for its look.
    setModel(m_model);
    setItemDelegate(m_delegate);
    layOutTiles();
}

void ClientGrid::render(ClientGridInputs inputs)
{
    m_model->setRows(std::move(inputs.companies));
    // Follows the new rows, so the selected id is matched against the list now shown. No selection
    // is passed on as none.
    m_highlights->follow(inputs.selected ? std::optional<QString>(inputs.selected->id) : std::nullopt,
                         [](const QString &) { return true; });
    viewport()->update();
}

// An unknown row has no valid cell and gives an empty rectangle.
QRect ClientGrid::cardRect(int row) const
{
    const QRect cell = visualRect(m_model->index(row));
    return cell.isValid() ? cardInCell(cell) : QRect();
}

std::optional<QRect> ClientGrid::editButtonRect(int row) const
{
    // Checked first, as a button placed in the empty rectangle of a missing card would still have
    // a position.
    if (!m_model->rowAt(row))
        return std::nullopt;
    // The delegate passes the same avatar size when it paints the button, so both rectangles
    // agree; change them together.
    return cardEditButtonIn(cardRect(row), ClientCardDelegate::kAvatar);
}

int ClientGrid::rowAt(const QPoint &point) const
{
    const QModelIndex index = indexAt(point);
    // A cell includes the gap around its card. A point in that gap finds an index but lies outside
    // the card, so it counts as no row.
    return index.isValid() && cardRect(index.row()).contains(point) ? index.row() : -1;
}

RowHighlights::Look ClientGrid::lookOf(const Company &company) const
{
    return m_highlights->lookOf(company.id);
}

} // namespace oz::people
