// The people pages' shared kit: the responsive column rule over the employees and desk tables,
// the short date, and the colour tokens in both looks.
#include "core/theme/tone.h"
#include "screens/people/col_def.h"
#include "screens/people/people_format.h"
#include "screens/people/people_tokens.h"
#include "tests/app/core/testing/platform_look_scope.h"

#include <QStringList>

#include <gtest/gtest.h>

#include <limits>

namespace oz::test {
namespace {

using people::ColDef;
using people::colsForWidth;
using people::T;

// The employees table's optional columns and the room it keeps for the employee.
const std::vector<ColDef> &employeeColumns()
{
    // The fields run id, header, width, priority and sort key. The six widths add up to 716, and
    // with the 272 kept for the employee the full table needs 988, which is the first breakpoint
    // tested below. Changing a width here moves the breakpoints in the case list.
    static const std::vector<ColDef> columns{
        {"department", "DEPARTMENT", 140, 6, "department"}, {"role", "ROLE", 140, 4, "role"},
        {"status", "STATUS", 104, 9, "status"},             {"shift", "TODAY", 116, 5, "shift"},
        {"week", "THIS WEEK", 112, 3, "week"},              {"actions", "", 104, 10, std::nullopt},
    };
    return columns;
}
constexpr qreal kEmployeeReserve = 272;

// The attendance desk's, and its room.
const std::vector<ColDef> &deskColumns()
{
    // These widths add up to 748, so with the desk's reserve of 252 the full table needs 1000. No
    // column here has a sort key.
    static const std::vector<ColDef> columns{
        {"status", "STATUS", 124, 9, {}}, {"since", "SINCE", 96, 6, {}},   {"worked", "WORKED TODAY", 112, 5, {}},
        {"break", "BREAK", 96, 3, {}},    {"week", "THIS WEEK", 104, 2, {}}, {"alerts", "ALERTS", 84, 4, {}},
        {"action", "", 132, 10, {}},
    };
    return columns;
}
constexpr qreal kDeskReserve = 252;

// Turns columns into their headers so a case can be read as a list. The button column has an empty
// header in both tables and is written as "action", whatever its id.
QStringList headersOf(const std::vector<ColDef> &columns)
{
    QStringList headers;
    for (const ColDef &column : columns)
        headers << (column.header.isEmpty() ? QStringLiteral("action") : column.header);
    return headers;
}

// One width and the headers expected at it. The table is picked by name in the loop, where a name
// other than "employees" means the desk.
struct WidthCase {
    const char *table;
    qreal width;
    QStringList shown;
};

// Each breakpoint from both sides: the width needed keeps the column, one point less drops it.
TEST(ColsForWidth, EachTableDropsItsColumnsAtItsBreakpoints)
{
    // The widths follow from dropping the lowest priority first. For the employees, 988 less THIS
    // WEEK (112) is 876, less ROLE (140) is 736, less TODAY (116) is 620. For the desk, 1000 less
    // THIS WEEK (104) is 896, less BREAK (96) is 800, less ALERTS (84) is 716, less WORKED TODAY
    // (112) is 604.
    const std::vector<WidthCase> cases{
        {"employees", 988, {"DEPARTMENT", "ROLE", "STATUS", "TODAY", "THIS WEEK", "action"}},
        {"employees", 987, {"DEPARTMENT", "ROLE", "STATUS", "TODAY", "action"}},
        {"employees", 876, {"DEPARTMENT", "ROLE", "STATUS", "TODAY", "action"}},
        {"employees", 875, {"DEPARTMENT", "STATUS", "TODAY", "action"}},
        {"employees", 736, {"DEPARTMENT", "STATUS", "TODAY", "action"}},
        {"employees", 735, {"DEPARTMENT", "STATUS", "action"}},
        {"employees", 620, {"DEPARTMENT", "STATUS", "action"}},
        {"employees", 619, {"STATUS", "action"}},
        {"desk", 1000, {"STATUS", "SINCE", "WORKED TODAY", "BREAK", "THIS WEEK", "ALERTS", "action"}},
        {"desk", 999, {"STATUS", "SINCE", "WORKED TODAY", "BREAK", "ALERTS", "action"}},
        {"desk", 896, {"STATUS", "SINCE", "WORKED TODAY", "BREAK", "ALERTS", "action"}},
        {"desk", 895, {"STATUS", "SINCE", "WORKED TODAY", "ALERTS", "action"}},
        {"desk", 800, {"STATUS", "SINCE", "WORKED TODAY", "ALERTS", "action"}},
        {"desk", 799, {"STATUS", "SINCE", "WORKED TODAY", "action"}},
        {"desk", 716, {"STATUS", "SINCE", "WORKED TODAY", "action"}},
        {"desk", 715, {"STATUS", "SINCE", "action"}},
        {"desk", 604, {"STATUS", "SINCE", "action"}},
        {"desk", 603, {"STATUS", "action"}},
        // Declared order, not priority order.
        {"desk", 900, {"STATUS", "SINCE", "WORKED TODAY", "BREAK", "ALERTS", "action"}},
    };
    for (const WidthCase &c : cases) {
        const bool employees = QLatin1String(c.table) == QLatin1String("employees");
        const std::vector<ColDef> kept = colsForWidth(c.width, employees ? employeeColumns() : deskColumns(),
                                                      employees ? kEmployeeReserve : kDeskReserve);
        // The lists are compared in order, so a rule that returned the right columns sorted by
        // priority would fail too.
        EXPECT_EQ(headersOf(kept), c.shown) << c.table << " at " << c.width;
    }
}

TEST(ColsForWidth, AnUnboundedTableKeepsAllAndTheHighPrioritiesAlwaysStay)
{
    // Infinity stands for a table laid out without a width limit; the rule has to compare against
    // it without dropping a column.
    const qreal unbounded = std::numeric_limits<qreal>::infinity();
    EXPECT_EQ(colsForWidth(unbounded, deskColumns(), kDeskReserve), deskColumns());
    EXPECT_EQ(colsForWidth(unbounded, employeeColumns(), kEmployeeReserve), employeeColumns());
    // STATUS, the button and the reserve need 508, so at width 0 they do not fit. They stay all
    // the same, since priorities 9 and 10 are beyond what the rule may drop.
    EXPECT_EQ(headersOf(colsForWidth(0, deskColumns(), kDeskReserve)), (QStringList{"STATUS", "action"}));
    // A negative width gives the same two columns instead of an empty list.
    EXPECT_EQ(headersOf(colsForWidth(-50, employeeColumns(), kEmployeeReserve)), (QStringList{"STATUS", "action"}));
    // The kept columns carry their sort keys along. Department comes first because the declared
    // order holds, and the button column at the end has no key, so it offers nothing to sort by.
    const std::vector<ColDef> sortKeys = colsForWidth(unbounded, employeeColumns(), kEmployeeReserve);
    EXPECT_EQ(sortKeys.front().sortKey, "department");
    EXPECT_EQ(sortKeys.back().sortKey, std::nullopt);
}

TEST(PeopleFormat, TheShortDateReadsTheCalendarFieldsTheValueCarries)
{
    struct Case {
        const char *iso;
        const char *shown;
        const char *longShown;
    };
    // The day is written without a leading zero, in the short and the long form alike.
    const std::vector<Case> cases{
        {"2026-01-05T09:30:00", "Jan 5, 2026", "January 5, 2026"},
        {"2024-12-25T00:00:00", "Dec 25, 2024", "December 25, 2024"},
        {"2025-03-07T12:00:00", "Mar 7, 2025", "March 7, 2025"},
        // A UTC moment late in its day stays on its UTC day, whatever the local zone.
        {"2026-01-05T23:59:00Z", "Jan 5, 2026", "January 5, 2026"},
        {"2026-01-05T00:01:00Z", "Jan 5, 2026", "January 5, 2026"},
    };
    for (const Case &c : cases) {
        const std::optional<DateTime> value = DateTime::parse(c.iso);
        // Stops the test at a value that fails to parse, because the next lines dereference it.
        ASSERT_TRUE(value) << c.iso;
        EXPECT_EQ(people::fmtDate(*value), c.shown) << c.iso;
        EXPECT_EQ(people::longDate(*value), c.longShown) << c.iso;
    }
}

TEST(PeopleFormat, NamesShowCapitalisedAndInitialsTakeTwoWords)
{
    // Only the first letter of the whole name is raised, not that of each word, and an empty name
    // gets a placeholder.
    EXPECT_EQ(people::shownName(QStringLiteral("north print crew")), "North print crew");
    EXPECT_EQ(people::shownName(QString()), "Unnamed");
    // The third word adds nothing: "north print crew" gives N and P.
    EXPECT_EQ(people::initials(QStringLiteral("north print crew")), "NP");
    // Leading and doubled spaces do not count as words, so the initials come from "ada" and
    // "lovelace".
    EXPECT_EQ(people::initials(QStringLiteral("  ada   lovelace ")), "AL");
    EXPECT_EQ(people::initials(QStringLiteral("cy")), "C");
    // Blank text has no word to take a letter from and ends in the same "?" as an empty name.
    EXPECT_EQ(people::initials(QStringLiteral("   ")), "?");
    EXPECT_EQ(people::initials(QString()), "?");
}

// Every token, light and dark: the light value as it stands, and in the dark look what tone
// makes of it (alpha kept); the shadow is the same in both.
TEST(PeopleTokens, EachTokenIsItsLightValueThroughToneAtEachRead)
{
    using Accessor = QColor (T::*)() const;
    // Pointers to the accessors let one loop call them all. The values are written as alpha, red,
    // green, blue, and all are opaque, which the alpha check in the dark pass relies on.
    const std::vector<std::pair<Accessor, QRgb>> tokens{
        {&T::white, 0xFFFFFFFF},   {&T::slate50, 0xFFF8FAFC},  {&T::slate100, 0xFFF1F5F9},    {&T::slate200, 0xFFE2E8F0},
        {&T::slate300, 0xFFCBD5E1}, {&T::slate400, 0xFF94A3B8}, {&T::slate500, 0xFF64748B},    {&T::slate600, 0xFF475569},
        {&T::ink, 0xFF0F172A},     {&T::ink2, 0xFF1E293B},     {&T::ink3, 0xFF334155},        {&T::blue, 0xFF2563EB},
        {&T::blue50, 0xFFEFF6FF},  {&T::blue100, 0xFFDBEAFE},  {&T::green, 0xFF10B981},       {&T::green50, 0xFFECFDF5},
        {&T::greenText, 0xFF166534}, {&T::red, 0xFFEF4444},    {&T::red50, 0xFFFEE2E2},       {&T::amber, 0xFFF59E0B},
        {&T::amber50, 0xFFFEF3C7}, {&T::amber700, 0xFFB45309}, {&T::purple, 0xFF8B5CF6},      {&T::purple50, 0xFFF3E8FF},
        {&T::colDivider, 0xFFEDF0F3}, {&T::hoverBorder, 0xFFBDC5CF}, {&T::hoverBg, 0xFFFAFAFB},
    };
    PlatformLookScope look(false);
    // The same object serves both looks. Were the colours fixed when it is built, the dark pass
    // would still read light values and fail.
    const T t; // the application's theme, read at each use
    // Taken before the look changes, so that the comparison at the end sets a light shadow against
    // a dark one.
    const SoftShadow lightShadow = T::shadowSm();
    for (const auto &[token, light] : tokens)
        EXPECT_EQ((t.*token)(), QColor::fromRgba(light)) << std::hex << light;

    // Switches the look in the middle of the test without building a new token object.
    look.set(true);
    int changed = 0;
    for (const auto &[token, light] : tokens) {
        const QColor dark = (t.*token)();
        EXPECT_EQ(dark, tone(QColor::fromRgba(light))) << std::hex << light;
        EXPECT_EQ(dark.alpha(), 255);
        // Counts the tokens whose dark value differs from the light one. Comparing with tone alone
        // would not notice a colour that tone leaves unchanged.
        changed += dark != QColor::fromRgba(light) ? 1 : 0;
    }
    EXPECT_EQ(changed, int(tokens.size())) << "every token has a dark value of its own";
    // The tokens above are opaque, so a half-transparent colour is put through the same path to
    // show that the alpha byte 0x80 survives it.
    EXPECT_EQ(t.toned(0x801E293B).alpha(), 0x80) << "a translucent colour keeps its alpha";

    const SoftShadow darkShadow = T::shadowSm();
    EXPECT_EQ(darkShadow.colour, lightShadow.colour);
    // The expected colour is built from the same float alpha of 0.02, so both sides round alike.
    EXPECT_EQ(darkShadow.colour, QColor::fromRgbF(0, 0, 0, 0.02f));
    EXPECT_EQ(darkShadow.offset, QPointF(0, 1));
    EXPECT_EQ(darkShadow.blur, 2);
    EXPECT_EQ(darkShadow.spread, 0);
}

} // namespace
} // namespace oz::test
