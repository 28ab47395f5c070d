/*
 * Checks the rules the materials list is built on, without opening a screen. Table-driven cases
 * pin down the stock state, the number format and the columns kept at a given width. The
 * VisibleMaterials fixture then puts one small list through filtering, sorting, counting and type
 * options. The last tests walk MaterialsViewState through its drawer modes; its methods return the
 * next state, so each result is assigned back or held before the next check. Materials come from
 * materialOf, which parses them from JSON.
 */
#include "screens/materials/material_list_rules.h"

#include "screens/materials/materials_view_state.h"
#include "tests/app/screens/materials/material_test_data.h"

#include <gtest/gtest.h>

namespace oz::test {
namespace {

// Reads through name(), which gives the display form: the spec's "ink cyan" comes back as "Ink
// cyan". That is why expected lists start with capitals while the specs do not.
QStringList namesOf(const std::vector<MaterialModel> &materials)
{
    QStringList names;
    for (const MaterialModel &material : materials)
        names << material.name();
    return names;
}

TEST(StockOf, FollowsTheStockAgainstTheMinimum)
{
    // Two edges matter here. A stock equal to its minimum (5 of 5) is still ok, so low means
    // strictly below. Zero or less is out whatever the minimum: 0 with minimum 0 is not below it,
    // yet must be out, so the zero check has to win over the comparison.
    const struct {
        const char *name;
        double stock;
        double minimum;
        Stock expected;
    } rows[] = {
        {"equal_to_minimum", 5, 5, Stock::ok},
        {"empty_without_minimum", 0, 0, Stock::out},
        {"negative", -1, 0, Stock::out},
        {"empty_with_minimum", 0, 3, Stock::out},
        {"below_minimum", 0.5, 1, Stock::low},
        {"above_minimum", 8, 2, Stock::ok},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(stockOf(materialOf({.id = "m1", .name = "vinyl", .stock = row.stock, .minimum = row.minimum})), row.expected);
    }
}

TEST(FmtStock, WholeValuesHaveNoDecimalsAndOthersTwo)
{
    // 2.5 keeps its trailing zero as "2.50" and 1.333 is cut to "1.33", while 1250000 must come
    // out with neither grouping marks nor an exponent.
    const struct {
        double value;
        const char *expected;
    } rows[] = {{12.0, "12"}, {2.5, "2.50"}, {1.333, "1.33"}, {-3.0, "-3"}, {0.0, "0"}, {-0.25, "-0.25"}, {1250000, "1250000"}};
    for (const auto &row : rows) {
        SCOPED_TRACE(row.expected);
        EXPECT_EQ(fmtStock(row.value), QString::fromLatin1(row.expected));
    }
}

TEST(MaterialColsForWidth, DropsTheLowestPrioritiesFirstAndNeverStockOrStatus)
{
    using enum MaterialColumnId;
    // Each pair of neighbouring widths holds the two sides of one breakpoint: updated goes below
    // 990, type below 870, min below 730 and actions below 620. With the drawer open, 1400 - 480 =
    // 920 falls between 870 and 989, so updated is the one column lost.
    const struct {
        int width;
        std::vector<MaterialColumnId> expected;
    } rows[] = {
        {990, {type, stock, min, status, updated, actions}},
        {989, {type, stock, min, status, actions}},
        {870, {type, stock, min, status, actions}},
        {869, {stock, min, status, actions}},
        {730, {stock, min, status, actions}},
        {729, {stock, status, actions}},
        {620, {stock, status, actions}},
        {619, {stock, status}},
        {0, {stock, status}},
        // A 1,400-point area with the 480-point drawer open.
        {1400 - 480, {type, stock, min, status, actions}},
        {1400, {type, stock, min, status, updated, actions}},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.width);
        std::vector<MaterialColumnId> ids;
        // Order counts as well as presence: the ids are collected as returned and compared as a
        // sequence.
        for (const MaterialColumn &column : materialColsForWidth(row.width))
            ids.push_back(column.id);
        EXPECT_EQ(ids, row.expected);
    }
}

class VisibleMaterials : public testing::Test
{
protected:
    // The four records differ in every sortable field, so each key gives one definite order. By
    // stockOf, a and d are ok, b is out and c is low. "vinyl" appears in the name of a but in the
    // description of c, which lets one search reach both fields.
    std::vector<MaterialModel> materials{
        materialOf({.id = "a", .name = "vinyl gloss", .stock = 12, .minimum = 2, .type = "running_meter", .updated = "2024-03-05T10:00:00Z"}),
        materialOf({.id = "b", .name = "banner", .stock = 0, .minimum = 3, .type = "square_meter", .description = "Frontlit PVC",
                    .updated = "2024-01-01T10:00:00Z"}),
        materialOf({.id = "c", .name = "ink cyan", .stock = 0.5, .minimum = 1, .type = "liters", .description = "For the vinyl printer",
                    .updated = "2024-02-01T10:00:00Z"}),
        materialOf({.id = "d", .name = "eyelets", .stock = 400, .minimum = 0, .type = "item_quantity", .updated = "2024-04-01T10:00:00Z"}),
    };
};

TEST_F(VisibleMaterials, SearchIsTrimmedCaseBlindAndReadsDescriptions)
{
    // The default sort applies here too: Ink cyan precedes Vinyl gloss although the fixture lists
    // them the other way round.
    EXPECT_EQ(namesOf(visibleMaterials(materials, {.search = QStringLiteral("  vinyl ")}, {})), (QStringList{"Ink cyan", "Vinyl gloss"}));
    EXPECT_EQ(namesOf(visibleMaterials(materials, {.search = QStringLiteral("PVC")}, {})), QStringList{"Banner"});
    // Blanks alone filter nothing and do not count as a filter.
    EXPECT_EQ(visibleMaterials(materials, {.search = QStringLiteral("   ")}, {}).size(), materials.size());
    EXPECT_FALSE(isFiltered({.search = QStringLiteral("   ")}));
    EXPECT_TRUE(isFiltered({.search = QStringLiteral(" x ")}));
    // One criterion is enough to count as filtered; the others are left unset.
    EXPECT_TRUE(isFiltered({.stock = Stock::low}));
    EXPECT_TRUE(isFiltered({.type = MeasureType::liters}));
}

TEST_F(VisibleMaterials, StockAndTypeFiltersHoldTogether)
{
    EXPECT_EQ(namesOf(visibleMaterials(materials, {.stock = Stock::low}, {})), QStringList{"Ink cyan"});
    EXPECT_EQ(namesOf(visibleMaterials(materials, {.stock = Stock::out, .type = MeasureType::square_meter}, {})), QStringList{"Banner"});
    // Ink cyan is measured in liters but low, and Banner is out but in square meters. Each filter
    // alone matches a material, and together they match none, so the criteria are joined with
    // "and".
    EXPECT_TRUE(visibleMaterials(materials, {.stock = Stock::out, .type = MeasureType::liters}, {}).empty());
}

TEST_F(VisibleMaterials, SortsByEachKeyBothWays)
{
    using enum MaterialSortKey;
    // The type row follows the alphabet of the type keys: item_quantity, liters, running_meter,
    // square_meter. This differs from the order typeOptions returns for the same materials. The
    // min row runs 3, 2, 1, 0 because its flag is false.
    const struct {
        const char *name;
        MaterialSort sort;
        QStringList expected;
    } rows[] = {
        {"name", {name, true}, {"Banner", "Eyelets", "Ink cyan", "Vinyl gloss"}},
        {"name_descending", {name, false}, {"Vinyl gloss", "Ink cyan", "Eyelets", "Banner"}},
        {"type", {type, true}, {"Eyelets", "Ink cyan", "Vinyl gloss", "Banner"}},
        {"stock", {stock, true}, {"Banner", "Ink cyan", "Vinyl gloss", "Eyelets"}},
        {"min_descending", {min, false}, {"Banner", "Vinyl gloss", "Ink cyan", "Eyelets"}},
        {"updated", {updated, true}, {"Banner", "Ink cyan", "Vinyl gloss", "Eyelets"}},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(namesOf(visibleMaterials(materials, {}, row.sort)), row.expected);
    }
}

TEST_F(VisibleMaterials, StatusAscendingListsOutThenLowThenInStock)
{
    std::vector<Stock> states;
    for (const MaterialModel &material : visibleMaterials(materials, {}, {MaterialSortKey::status, true}))
        states.push_back(stockOf(material));
    // is_sorted compares the enum's underlying values, so this holds while Stock orders out before
    // low before ok. Reordering the enumerators would break the check even if the list looked the
    // same. The two ends are checked as well, since a list of equal states would also count as
    // sorted.
    EXPECT_TRUE(std::is_sorted(states.begin(), states.end()));
    EXPECT_EQ(states.front(), Stock::out);
    EXPECT_EQ(states.back(), Stock::ok);
}

TEST_F(VisibleMaterials, TabCountsAndTypeOptionsIgnoreTheFilters)
{
    // The three states add up to the total: 2 + 1 + 1 = 4. Both functions take just the list, so a
    // filter has no way to change the tabs or the choices offered.
    EXPECT_EQ(stockCounts(materials), (StockCounts{.all = 4, .ok = 2, .low = 1, .out = 1}));
    EXPECT_EQ(typeOptions(materials),
              (std::vector<MeasureType>{MeasureType::running_meter, MeasureType::item_quantity, MeasureType::liters, MeasureType::square_meter}));
    EXPECT_TRUE(typeOptions({}).empty());
}

TEST(SortedBy, TheSameKeyFlipsAndAnotherStartsAscending)
{
    EXPECT_EQ(sortedBy({MaterialSortKey::name, true}, MaterialSortKey::name), (MaterialSort{MaterialSortKey::name, false}));
    EXPECT_EQ(sortedBy({MaterialSortKey::name, false}, MaterialSortKey::name), (MaterialSort{MaterialSortKey::name, true}));
    // The descending flag of the old key is not carried over: name descending followed by stock
    // gives stock ascending.
    EXPECT_EQ(sortedBy({MaterialSortKey::name, false}, MaterialSortKey::stock), (MaterialSort{MaterialSortKey::stock, true}));
}

TEST(MaterialsViewState, DrawerModesAndTheirKeys)
{
    const MaterialModel vinyl = materialOf({.id = "m7", .name = "vinyl"});
    MaterialsViewState state;
    EXPECT_EQ(state.drawerMode(), DrawerMode::closed);
    EXPECT_EQ(state.panelKey(), QString());
    state = state.selectMaterial(vinyl);
    EXPECT_EQ(state.panelKey(), QStringLiteral("m7"));
    state = state.editMaterial(vinyl);
    // Details and edit form of the same material need different keys, "m7" and "edit_m7", so that
    // switching between them counts as a change of panel.
    EXPECT_EQ(state.panelKey(), QStringLiteral("edit_m7"));
    // Creating while a material is selected clears the selection.
    state = state.openCreate();
    EXPECT_EQ(state.panelKey(), QStringLiteral("create"));
    EXPECT_FALSE(state.selected);
    EXPECT_FALSE(state.editing);
}

TEST(MaterialsViewState, BackGoesFromTheEditFormToTheDetailsThenCloses)
{
    const MaterialModel vinyl = materialOf({.id = "m7", .name = "vinyl"});
    // The edit form is opened on a fresh state, with no selectMaterial before it. Going back must
    // still reach the details, so editMaterial alone has to leave enough behind for them.
    const MaterialsViewState editing = MaterialsViewState().editMaterial(vinyl);
    const std::optional<MaterialsViewState> details = editing.back();
    ASSERT_TRUE(details);
    EXPECT_EQ(details->drawerMode(), DrawerMode::details);
    const std::optional<MaterialsViewState> closed = details->back();
    ASSERT_TRUE(closed);
    EXPECT_EQ(closed->drawerMode(), DrawerMode::closed);
    // An empty optional means there was nothing left to go back from. It differs from a returned
    // state whose drawer is closed, which is what leaving the details or the create form gives.
    EXPECT_FALSE(closed->back());
    EXPECT_EQ(MaterialsViewState().openCreate().back()->drawerMode(), DrawerMode::closed);
}

TEST(MaterialsViewState, ClearingKeepsTheSortAndTheSelectionFollowsReloads)
{
    MaterialsViewState state;
    state.filters = {.search = QStringLiteral("x"), .stock = Stock::low, .type = MeasureType::liters};
    // The first call picks stock ascending and the second flips it to descending. Clearing the
    // filters afterwards must leave that {stock, false} in place.
    state = state.onSort(MaterialSortKey::stock).onSort(MaterialSortKey::stock);
    state = state.clearFilters();
    EXPECT_EQ(state.filters, MaterialFilters{});
    EXPECT_EQ(state.sort, (MaterialSort{MaterialSortKey::stock, false}));

    state = state.selectMaterial(materialOf({.id = "m1", .name = "vinyl", .stock = 3}));
    // keptCurrent takes the reloaded list and matches by id: m1 was selected with a stock of 3,
    // and the fresh m1 brings 9.
    state = state.keptCurrent({materialOf({.id = "m1", .name = "vinyl", .stock = 9})});
    EXPECT_EQ(state.selected->currentStock, 9);
    // A material that left the list stays with its last values.
    state = state.keptCurrent({materialOf({.id = "m2", .name = "banner"})});
    EXPECT_EQ(state.selected->currentStock, 9);
}

} // namespace
} // namespace oz::test
