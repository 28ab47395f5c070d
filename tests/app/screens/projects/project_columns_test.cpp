/*
 * Checks which columns the projects table keeps at a given width, comparing the column labels from
 * colsForWidth, order included, with a written-out list for each width.
 */
#include "screens/projects/project_columns.h"

#include <QStringList>

#include <gtest/gtest.h>

namespace oz::test {
namespace {

QStringList keptAt(int width)
{
    QStringList labels;
    // The actions column is told by its key, so the expected lists don't depend on the label it
    // carries.
    for (const ColDef &column : colsForWidth(width))
        labels.append(column.key == ProjectColumnKey::actions ? QStringLiteral("actions") : column.label);
    return labels;
}

TEST(ProjectColumns, DropByRankAsTheTableNarrows)
{
    struct Case {
        int width;
        QStringList kept;
    };
    // Widths stand in pairs around each limit: 872 still has STATUS and 871 has not, then 752 and
    // 751 for PRIORITY, 656 and 655 for DUE. PROGRESS and actions stay even at width 0.
    for (const Case &row : {Case{1280, {"PRIORITY", "PROGRESS", "DUE", "STATUS", "actions"}},
                            Case{872, {"PRIORITY", "PROGRESS", "DUE", "STATUS", "actions"}},
                            Case{871, {"PRIORITY", "PROGRESS", "DUE", "actions"}},
                            Case{752, {"PRIORITY", "PROGRESS", "DUE", "actions"}},
                            Case{751, {"PROGRESS", "DUE", "actions"}},
                            Case{656, {"PROGRESS", "DUE", "actions"}},
                            Case{655, {"PROGRESS", "actions"}},
                            Case{300, {"PROGRESS", "actions"}},
                            Case{0, {"PROGRESS", "actions"}}}) {
        SCOPED_TRACE(row.width);
        EXPECT_EQ(keptAt(row.width), row.kept);
    }
}

} // namespace
} // namespace oz::test
