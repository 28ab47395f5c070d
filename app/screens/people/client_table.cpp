/*
 * Joins a list model, a row delegate, a heading and the row highlights into one table. render
 * passes new companies to the model and the selection to the highlights, then asks for a repaint;
 * the delegate calls back into lookOf and m_columns while it paints. m_columns is the shared
 * state: heading, rows and edit button hit-testing all read it, so they change columns together.
 */
#include "screens/people/client_table.h"

#include "screens/people/client_row_delegate.h"
#include "screens/people/row_highlights.h"
#include "screens/people/table_heading.h"


namespace oz::people {
namespace {

// Headings go in from left to right, each with the cell its rows use. A heading with no sort field
// offers no sort; the edit slot gets an empty title.
std::vector<TableHeading::Heading> clientHeadingsIn(const QRect &row, const ClientTableColumns &columns)
{
    const ClientRowLayout cells = ClientRowLayout::of(row, columns);
    std::vector<TableHeading::Heading> shown{{QStringLiteral("CLIENT"), SortField::name, cells.client}};
    if (cells.contact)
        shown.push_back({QStringLiteral("CONTACT"), std::nullopt, *cells.contact});
    if (cells.industry)
        shown.push_back({QStringLiteral("INDUSTRY"), std::nullopt, *cells.industry});
    shown.push_back({QStringLiteral("STATUS"), std::nullopt, cells.status});
    if (cells.added)
        shown.push_back({QStringLiteral("ADDED"), SortField::joined, *cells.added});
    if (cells.edit)
        shown.push_back({QString(), std::nullopt, *cells.edit});
    return shown;
}

} // namespace

ClientTable::ClientTable(std::function<void(SortField)> sort, ClientViewActions actions, ScreenTheme theme, QWidget *parent)
    : PaintedTable(QStringLiteral("clientTable"), ClientRowDelegate::kRowHeight, std::move(theme), parent)
    , m_model(new CompanyListModel([](const Company &company) { return company.id; },
                                   [](const Company &company) { return company.name; }, this))
{
    // The callbacks read m_columns and m_highlights when they are called, not now, so m_highlights
    // has to be set before the first row is painted. m_theme is the base's copy; the theme
    // argument has already been moved from.
    m_delegate = new ClientRowDelegate([this](const Company &company) { return lookOf(company); }, [this] { return m_columns; },
                                       m_theme, this);
    m_heading = new TableHeading([this](const QRect &row) { return clientHeadingsIn(row, m_columns); },
                                 [sort = std::move(sort)](SortField field) {
                                     // The caller may pass an empty function, and calling one
                                     // would throw.
                                     if (sort)
                                         sort(field);
                                 },
                                 m_theme, this);
    m_highlights = highlightsOver<Company>(this,
                                           {.model = m_model,
                                            .rowAt = [this](const QPoint &point) { return indexAt(point).row(); },
                                            .editButton = [this](int row) { return editButtonRect(row); },
                                            .tap = std::move(actions.tap),
                                            .edit = std::move(actions.edit)},
                                           kFillChange, kEditFade);
    setHorizontalHeader(m_heading);
    setModel(m_model);
    setItemDelegate(m_delegate);
    // A table built without a parent is its own window, so both widths are its own here until
    // widthsChanged measures again.
    m_columns = clientTableColumns(width(), window()->width());
}

void ClientTable::render(ClientTableInputs inputs)
{
    m_inputs = std::move(inputs);
    m_heading->setSort(m_inputs.sortField, m_inputs.ascending);
    m_model->setRows(m_inputs.companies);
    // Every company may be edited, an inactive one too.
    m_highlights->follow(m_inputs.selected ? std::optional<QString>(m_inputs.selected->id) : std::nullopt,
                         [](const QString &) { return true; });
    viewport()->update();
}

RowHighlights::Look ClientTable::lookOf(const Company &company) const
{
    // Looked up by id, so a newer copy of the same company finds the same look.
    return m_highlights->lookOf(company.id);
}

std::optional<QRect> ClientTable::editButtonRect(int row) const
{
    // No rectangle comes back when the row has no band or when the edit slot is hidden.
    const std::optional<QRect> band = rowBand(row);
    return band ? ClientRowLayout::of(*band, m_columns).editButton : std::nullopt;
}

void ClientTable::widthsChanged()
{
    // Only a crossed threshold matters here: going from 700 to 800 wide keeps the same columns and
    // returns early, while a window going from 700 to 701 adds the edit slot even if the table's
    // own width stays the same.
    const ClientTableColumns columns = clientTableColumns(width(), window()->width());
    if (columns == m_columns)
        return;
    m_columns = columns;
    repaintColumns();
}

} // namespace oz::people
