#pragma once
// The lines of a financial statement as the statement view shows them and the CSV export
// writes them: headings, ordinary lines, subtotals and the final figure.
#include "accounting/src/data/schema/account.h"
#include "accounting/src/domain/money.h"
#include "accounting/src/domain/financial_statements.h"
#include "accounting/src/ui/kit/ac_csv.h"

#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

namespace oz::accounting {

enum class StatementLineKind { heading, line, total, grand };

struct StatementLine {
    QString label;
    qint64 amount = 0;
    std::optional<qint64> compare;
    StatementLineKind kind = StatementLineKind::line;
    // The account whose ledger a click opens.
    std::optional<Account> account;
};

// The heading, the lines and "Total " and the title in lower case; compare figures only when
// `compared`.
[[nodiscard]] std::vector<StatementLine> statementSection(const ReportSection &section, bool compared);

// A first row of an empty cell and the headings, then a row per line: its label, then the
// editable amount unless it is a heading, then the compare where the line has one.
[[nodiscard]] std::vector<AcCsvRow> statementCsv(const std::vector<StatementLine> &lines, const Money &money, const QStringList &headings);

} // namespace oz::accounting
