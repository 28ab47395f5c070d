/*
 * Turns a report section into flat statement lines, and such lines into CSV rows. Both the screen
 * view and the export read the same line list, so the choice to show compare figures is made once,
 * when the lines are built, and the export just follows what each line carries.
 */
#include "accounting/src/ui/screens/reports/statement_line.h"

namespace oz::accounting {

std::vector<StatementLine> statementSection(const ReportSection &section, bool compared)
{
    std::vector<StatementLine> lines;
    // Two more than the section's own lines, for the heading and the total: three accounts give
    // five lines.
    lines.reserve(section.lines.size() + 2);
    lines.push_back({.label = section.title, .kind = StatementLineKind::heading});
    for (const ReportLine &line : section.lines)
        lines.push_back({.label = line.label,
                         .amount = line.amount,
                         .compare = compared ? line.compare : std::nullopt,
                         .kind = StatementLineKind::line,
                         .account = line.account});
    lines.push_back({.label = QStringLiteral("Total ") + section.title.toLower(),
                     .amount = section.total,
                     .compare = compared ? section.compareTotal : std::nullopt,
                     .kind = StatementLineKind::total});
    return lines;
}

std::vector<AcCsvRow> statementCsv(const std::vector<StatementLine> &lines, const Money &money, const QStringList &headings)
{
    std::vector<AcCsvRow> rows;
    rows.reserve(lines.size() + 1);
    // The empty cell stands over the label column, so the first heading falls above the amounts.
    AcCsvRow first{QVariant()};
    for (const QString &heading : headings)
        first.emplace_back(heading);
    rows.push_back(std::move(first));
    for (const StatementLine &line : lines) {
        AcCsvRow row{line.label};
        if (line.kind != StatementLineKind::heading)
            row.emplace_back(money.editable(line.amount));
        // Rows differ in length: a heading has one cell, a line without a compare two, and a
        // compared line three.
        if (line.compare)
            row.emplace_back(money.editable(*line.compare));
        rows.push_back(std::move(row));
    }
    return rows;
}

} // namespace oz::accounting
