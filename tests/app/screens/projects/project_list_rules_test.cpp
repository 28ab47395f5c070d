/*
 * Tests the rules that decide which projects the list shows and in what order. A project passes
 * through a tab test and a test for search and priority, each checked alone first. projectSections
 * then combines them: it counts the matches for each tab, splits the shown projects into pinned
 * and others, and sorts both by priority. Projects are built from specs, and results are compared
 * as lists of ids.
 */
#include "screens/projects/project_list_rules.h"

#include "tests/app/screens/projects/project_fixtures.h"

#include <gtest/gtest.h>

namespace oz::test {
namespace {

using Counts = std::array<int, 3>; // Active, All, Completed

TEST(ProjectTabs, CompletionNeedsTasksAndAllOfThemDone)
{
    struct Case {
        const char *name;
        int tasks;
        int done;
        bool active;
        bool completed;
    };
    // Zero done out of zero tasks would look complete if just the two counts were compared, so a
    // project without tasks has to stay on the active tab.
    for (const Case &row : {Case{"no_tasks", 0, 0, true, false}, Case{"three_of_three", 3, 3, false, true},
                            Case{"two_of_three", 3, 2, true, false}}) {
        SCOPED_TRACE(row.name);
        const ProjectRow project = makeProject({.id = "p", .name = "P", .tasksCount = row.tasks, .tasksCompletedCount = row.done});
        EXPECT_EQ(matchesTab(*project, ProjectFilter::incomplete), row.active);
        EXPECT_TRUE(matchesTab(*project, ProjectFilter::all));
        EXPECT_EQ(matchesTab(*project, ProjectFilter::completed), row.completed);
    }
}

TEST(ProjectSearch, MatchesNamesAndClientNamesAsTyped)
{
    const ProjectRow project =
        makeProject({.id = "p", .name = "Window Wraps", .clients = {{"c1", "Acme Foods"}, {"c2", "Zenith"}}});
    struct Case {
        const char *name;
        QString search;
        bool matches;
    };
    // The text is compared without regard to case but isn't trimmed. Client names are searched as
    // one text joined by ", ", so "Foods, Zen" is found in "Acme Foods, Zenith". " Wraps" matches
    // inside "Window Wraps", while " Window" and "Zenith " fail because no space stands before the
    // first word or after the last.
    for (const Case &row : {Case{"empty", "", true}, Case{"any_case", "wINDOW", true}, Case{"client_alone", "zeni", true},
                            Case{"across_clients", "Foods, Zen", true}, Case{"leading_space_inside", " Wraps", true},
                            Case{"leading_space_at_start", " Window", false}, Case{"trailing_space", "Zenith ", false},
                            Case{"other", "banner", false}}) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(matchesSearchAndPriority(*project, row.search, PriorityChoice::any), row.matches);
    }
}

TEST(ProjectPriority, HighTakesTwoAndAboveAndNegativesPassOnlyAny)
{
    struct Case {
        int priority;
        bool any, high, normal, low;
    };
    // Low is exactly 0 and normal exactly 1, while high is open upwards, so 3 counts as high. A
    // project at -1 belongs to none of the three and appears just when no priority is chosen.
    for (const Case &row : {Case{-1, true, false, false, false}, Case{0, true, false, false, true}, Case{1, true, false, true, false},
                            Case{2, true, true, false, false}, Case{3, true, true, false, false}}) {
        SCOPED_TRACE(row.priority);
        const ProjectRow project = makeProject({.id = "p", .name = "P", .priority = row.priority});
        EXPECT_EQ(matchesSearchAndPriority(*project, {}, PriorityChoice::any), row.any);
        EXPECT_EQ(matchesSearchAndPriority(*project, {}, PriorityChoice::high), row.high);
        EXPECT_EQ(matchesSearchAndPriority(*project, {}, PriorityChoice::normal), row.normal);
        EXPECT_EQ(matchesSearchAndPriority(*project, {}, PriorityChoice::low), row.low);
    }
}

// Only b has all its tasks done; a, c and d have none and count as active. The client of c is
// called "Banner Bros", so a search for "banner" finds b by its own name and c by its client's.
std::vector<ProjectRow> sample()
{
    return makeProjects({{.id = "a", .name = "Alpha", .priority = 0},
                         {.id = "b", .name = "Banner", .priority = 2, .tasksCount = 3, .tasksCompletedCount = 3},
                         {.id = "c", .name = "Canopy", .priority = 1, .clients = {{"k", "Banner Bros"}}},
                         {.id = "d", .name = "Decals", .priority = 3}});
}

TEST(ProjectSections, CountsFollowSearchAndPriorityNeverTheTab)
{
    const std::vector<ProjectRow> projects = sample();
    struct Case {
        const char *name;
        ProjectQuery query;
        Counts counts;
        QStringList shown;
    };
    // An empty query means the active tab with no search and any priority. For "banner" the
    // matches are b and c, which gives 1 active, 2 in all and 1 completed. High matches b and d
    // with the same counts, but the active tab then shows just d. The first three cases change the
    // tab alone, and the counts stay at 3, 4, 1.
    for (const Case &row : {Case{"active", {}, {3, 4, 1}, {"d", "c", "a"}},
                            Case{"all_by_priority", {.tab = ProjectFilter::all}, {3, 4, 1}, {"d", "b", "c", "a"}},
                            Case{"completed", {.tab = ProjectFilter::completed}, {3, 4, 1}, {"b"}},
                            Case{"search", {.tab = ProjectFilter::all, .search = "banner"}, {1, 2, 1}, {"b", "c"}},
                            Case{"high", {.priority = PriorityChoice::high}, {1, 2, 1}, {"d"}}}) {
        SCOPED_TRACE(row.name);
        const ProjectSections sections = projectSections(projects, row.query, {});
        EXPECT_EQ(sections.tabCounts, row.counts);
        EXPECT_TRUE(sections.pinned.empty());
        EXPECT_EQ(idsOf(sections.others), row.shown);
    }
}

TEST(ProjectSections, PinnedAreSortedByPriorityAndUnknownPinsAreIgnored)
{
    // The order in which projects were pinned doesn't matter: a, d and b come out as d, b, a by
    // their priorities 3, 2 and 0. The id "gone" has no project and must add no row.
    const ProjectSections sections = projectSections(sample(), {.tab = ProjectFilter::all}, {"a", "gone", "d", "b"});
    EXPECT_EQ(idsOf(sections.pinned), (QStringList{"d", "b", "a"}));
    EXPECT_EQ(idsOf(sections.others), (QStringList{"c"}));
    // A pin doesn't get a project past the tab: a and d are active, so neither appears under
    // completed.
    const ProjectSections hidden = projectSections(sample(), {.tab = ProjectFilter::completed}, {"a", "d"});
    EXPECT_TRUE(hidden.pinned.empty()) << "no pinned project is shown";
}

TEST(ProjectSections, EqualPrioritiesKeepTheHostsOrder)
{
    const std::vector<ProjectRow> projects =
        makeProjects({{.id = "x", .name = "X", .priority = 1}, {.id = "y", .name = "Y", .priority = 1}, {.id = "z", .name = "Z", .priority = 1}});
    // With equal priorities the sort must be stable, or rows could change places between two
    // refreshes of the same data.
    EXPECT_EQ(idsOf(projectSections(projects, {}, {}).others), (QStringList{"x", "y", "z"}));
}

} // namespace
} // namespace oz::test
