// buildJournalReport: filters, sorts and lays out the period's lines. Lines are never copied:
// entries and groups are ranges of pointers into the data, so a large period costs a few
// passes over its lines and one sort of its entries.
#include "accounting/src/domain/journal_report.h"

#include "accounting/src/data/dates.h"
#include "accounting/src/domain/day_text.h"
#include "core/wire/record_rules.h"

#include <QHash>

#include <algorithm>
#include <array>
#include <span>
#include <string_view>
#include <unordered_map>

namespace oz::accounting {
namespace {

using Line = const JournalReportLine *;
using Lines = std::vector<Line>;
using enum JournalColumn;

// Sits between the parts of project cells and group titles, for example "P1 · Harbour".
const QString kSeparator = QStringLiteral(" \u00b7 ");

// Signs a position so that an account's usual side is positive. Debit 500 and credit 200 give 300
// for an asset or expense account and -300 for the other types.
qint64 natural(AccountType type, qint64 debit, qint64 credit)
{
    return type == AccountType::asset || type == AccountType::expense ? saturatingSubtract(debit, credit)
                                                                      : saturatingSubtract(credit, debit);
}

// A missing text becomes the no-value cell, which stays distinct from a cell holding an empty
// string.
ReportCell optionalText(const std::optional<QString> &text)
{
    return text ? ReportCell(*text) : ReportCell();
}

// Covers the columns that one line can answer alone. Columns needing several lines or an opening
// position come back without a value, so summaryRows, activityRows and dataRow fill those in
// before falling back to this.
ReportCell cell(JournalColumn column, const JournalReportLine &line)
{
    switch (column) {
    case date: return line.date;
    case entry: return line.number;
    case narration: return line.memo;
    case source: return label(line.source);
    case status: return line.status();
    case account: return line.account();
    case accountCode: return line.accountCode;
    case accountName: return line.accountName;
    case accountType: return QString(label(line.accountType));
    case lineDescription: return optionalText(line.description);
    case contact: return optionalText(line.contactName);
    case project:
        // The code alone decides whether there is a cell; a project name without a code gives no
        // value.
        return line.projectCode ? ReportCell(*line.projectCode + kSeparator + line.projectName.value_or(QString()))
                                : ReportCell();
    case taxCode: return optionalText(line.taxCode);
    case tax: return line.tax;
    case debit: return line.debit;
    case credit: return line.credit;
    case postedBy: return optionalText(line.createdBy);
    case lineCount:
    case amount:
    case balance:
    case opening:
    case net:
    case closing: return {};
    }
    return {};
}

// Ids are hashed a few hundred thousand times per report: a plain byte hash of the UTF-16 text
// is several times cheaper than QHash's seeded one.
struct TextHash {
    // Hashes the UTF-16 units themselves, so a QString and a QStringView of equal text land on the
    // same slot. Both map types in this file rely on that.
    std::size_t operator()(QStringView text) const noexcept
    {
        return std::hash<std::u16string_view>{}(std::u16string_view(text.utf16(), std::size_t(text.size())));
    }
};

// Positions of items by a text of the data; the views point into lines that outlive the map.
using Positions = std::unordered_map<QStringView, std::size_t, TextHash>;

// The largest std::size_t, which no real position reaches, so it can mark "no group yet" and "no
// balance column".
constexpr std::size_t kNone = std::size_t(-1);

// The item of `key` in `items`, appended when the key is new; items keep the order of their keys' first use.
template<class Item, class Map>
Item &slot(std::vector<Item> &items, Map &positions, const typename Map::key_type &key)
{
    // `items.size()` is the position the item will have if the key turns out to be new; for a
    // known key, try_emplace ignores it and returns the stored position.
    const auto [found, added] = positions.try_emplace(key, items.size());
    if (added)
        items.emplace_back();
    // The reference holds only until the next append to `items`, which may move them.
    return items[found->second];
}

// One entry that passed the filters: its first line and the lines the filters kept.
struct Entry {
    // The entry's first line in the data, even when the line filters dropped that line. Code that
    // needs a line the report really shows must take `kept.front()`.
    Line first = nullptr;
    std::span<const Line> kept;
    int dayKey = 0;
};

// Works in stages: collectEntries filters, sortEntries orders the entries, build flattens them
// into m_lines, and one layout method per kind appends to m_rows. The layout methods read
// m_entries and m_lines as finished, so the stages cannot change places. An instance serves a
// single build, which appends to its members and moves the rows out.
class Builder
{
public:
    Builder(const JournalReportData &data, const JournalReportSpec &spec)
        : m_data(data), m_spec(spec), m_columns(spec.shownColumns()), m_needle(spec.search.trimmed().toLower())
    {
        // Only the general ledger carries a running balance. For other kinds m_balanceColumn stays
        // kNone, which no column index in dataRow equals.
        const auto at = std::find(m_columns.begin(), m_columns.end(), balance);
        if (at != m_columns.end() && spec.kind == JournalReportKind::generalLedger)
            m_balanceColumn = std::size_t(at - m_columns.begin());
    }

    JournalReport build()
    {
        collectEntries();
        sortEntries();
        // Flattening after the sort gives m_lines the report order, with each entry's lines still
        // together and in data order.
        for (const Entry &entry : m_entries)
            m_lines.insert(m_lines.end(), entry.kept.begin(), entry.kept.end());
        m_rows.reserve(m_lines.size() + 2);
        switch (m_spec.kind) {
        case JournalReportKind::detail: m_spec.grouping == DetailGrouping::none ? detailRows() : groupedRows(); break;
        case JournalReportKind::summary:
        case JournalReportKind::manualAudit:
        case JournalReportKind::reversals: summaryRows(); break;
        case JournalReportKind::generalLedger: ledgerRows(); break;
        case JournalReportKind::accountActivity: activityRows(); break;
        }
        // The counts come from the filtered entries and lines, not from the rows, so headers,
        // subtotals and accounts listed without movement do not change them.
        return {.spec = m_spec,
                .columns = m_columns,
                .rows = std::move(m_rows),
                .entryCount = int(m_entries.size()),
                .lineCount = int(m_lines.size())};
    }

private:
    // A counting sort by entry. For lines of entries A, A, B, A, `entryOfLine` is 0, 0, 1, 0 and
    // `sizes` is 3, 1, so the ranges start at 0 and 3 and `byEntry` holds the three A lines in
    // their original order, then B. No entry is split even if its lines arrive apart.
    void collectEntries()
    {
        // Lines by entry, entries in the order of their first line: the entry of each line,
        // then one pass that places every line in its entry's range.
        std::vector<std::size_t> entryOfLine(m_data.lines.size());
        std::vector<std::size_t> sizes;
        Positions positions;
        for (std::size_t at = 0; at < m_data.lines.size(); ++at) {
            const JournalReportLine &line = m_data.lines[at];
            // The lines of one entry usually arrive together.
            if (at > 0 && m_data.lines[at - 1].entryId == line.entryId) {
                entryOfLine[at] = entryOfLine[at - 1];
            } else {
                // An entry may turn up again after others; the lookup then returns its first
                // number, so its lines still join one range.
                const auto [found, added] = positions.try_emplace(line.entryId, sizes.size());
                if (added)
                    sizes.push_back(0);
                entryOfLine[at] = found->second;
            }
            ++sizes[entryOfLine[at]];
        }
        // `next` starts as the beginning of each entry's range and moves on by one with each line
        // placed there.
        std::vector<std::size_t> next(sizes.size());
        for (std::size_t entry = 1; entry < sizes.size(); ++entry)
            next[entry] = next[entry - 1] + sizes[entry - 1];
        Lines byEntry(m_data.lines.size());
        for (std::size_t at = 0; at < m_data.lines.size(); ++at)
            byEntry[next[entryOfLine[at]]++] = &m_data.lines[at];

        m_kept.reserve(byEntry.size()); // never grows, so the entries' spans stay valid
        std::size_t begin = 0;
        for (const std::size_t size : sizes) {
            const std::span<const Line> lines(byEntry.data() + begin, size);
            begin += size;
            // Filters on entry properties look at the first line only, which takes number, memo,
            // source, flags and poster to be the same on all lines of an entry. `front()` is valid
            // because an entry gets a size only together with a line.
            if (!entryPasses(*lines.front()))
                continue;
            const std::size_t keptBegin = m_kept.size();
            for (Line line : lines) {
                if (linePasses(*line))
                    m_kept.push_back(line);
            }
            // An entry that lost all its lines is left out and not counted. This also guarantees
            // that `kept` is never empty, which summaryRows needs for `kept.front()`.
            if (m_kept.size() == keptBegin)
                continue;
            // The day key is worked out once here, so that sorting by date compares plain
            // integers.
            m_entries.push_back({.first = lines.front(),
                                 .kept = std::span<const Line>(m_kept.data() + keptBegin, m_kept.size() - keptBegin),
                                 .dayKey = dayKey(lines.front()->date)});
        }
    }

    // Tests what belongs to the entry as a whole; a failure drops all of its lines.
    [[nodiscard]] bool entryPasses(const JournalReportLine &line) const
    {
        const bool reversing = line.isReversed || line.isReversal;
        // The reversals report turns the rule round: it keeps just reversed entries and reversals
        // and ignores `includeReversed`. For other kinds such entries go only when
        // `includeReversed` is off.
        if (m_spec.kind == JournalReportKind::reversals ? !reversing : !m_spec.includeReversed && reversing)
            return false;
        if (!m_spec.sources.empty() && !m_spec.sources.contains(line.source))
            return false;
        // A line without a poster differs from any requested one, so it fails this filter.
        if (m_spec.postedBy && line.createdBy != m_spec.postedBy)
            return false;
        // `m_needle` is already trimmed and in lower case, so the match ignores case; a search of
        // blanks alone lets everything through.
        return m_needle.isEmpty() || line.number.toLower().contains(m_needle) || line.memo.toLower().contains(m_needle);
    }

    // Judges lines one by one, so an entry can stay with only some of them. Amounts, counts and
    // totals then cover just those, and debits need not equal credits.
    [[nodiscard]] bool linePasses(const JournalReportLine &line) const
    {
        if (!m_spec.accountIds.empty() && !m_spec.accountIds.contains(line.accountId))
            return false;
        // Comparing optionals means that a line with no contact fails as soon as a contact is
        // asked for; the project test below works the same way.
        if (m_spec.contactId && line.contactId != m_spec.contactId)
            return false;
        return !m_spec.projectId || line.projectId == m_spec.projectId;
    }

    // The sorts are stable, so entries with equal keys keep the order of their first lines in the
    // data. That holds for `newest` too: days run backwards, but entries within one day do not.
    // Entry numbers compare as text, not as quantities.
    void sortEntries()
    {
        switch (m_spec.sort) {
        case JournalSort::oldest:
            std::stable_sort(m_entries.begin(), m_entries.end(),
                             [](const Entry &a, const Entry &b) { return a.dayKey < b.dayKey; });
            break;
        case JournalSort::newest:
            std::stable_sort(m_entries.begin(), m_entries.end(),
                             [](const Entry &a, const Entry &b) { return a.dayKey > b.dayKey; });
            break;
        case JournalSort::number:
            std::stable_sort(m_entries.begin(), m_entries.end(),
                             [](const Entry &a, const Entry &b) { return a.first->number < b.first->number; });
            break;
        }
    }

    // Per shown column: the value in `extra`, else the sum of debit, credit or tax, else none.
    [[nodiscard]] std::vector<ReportCell> sums(const Lines &lines,
                                               const std::vector<std::pair<JournalColumn, ReportCell>> &extra = {}) const
    {
        qint64 debits = 0;
        qint64 credits = 0;
        qint64 taxes = 0;
        for (Line line : lines) {
            debits = saturatingAdd(debits, line->debit);
            credits = saturatingAdd(credits, line->credit);
            taxes = saturatingAdd(taxes, line->tax);
        }
        std::vector<ReportCell> cells;
        cells.reserve(m_columns.size());
        for (JournalColumn column : m_columns) {
            // A given value wins over the computed sum. A pair whose column is not shown is simply
            // never asked for, so callers need not check.
            const auto given = std::find_if(extra.begin(), extra.end(), [column](const auto &e) { return e.first == column; });
            if (given != extra.end())
                cells.push_back(given->second);
            else if (column == debit)
                cells.emplace_back(debits);
            else if (column == credit)
                cells.emplace_back(credits);
            else if (column == tax)
                cells.emplace_back(taxes);
            else
                cells.emplace_back();
        }
        return cells;
    }

    // A row of cells with none but `value` in `column`.
    [[nodiscard]] std::vector<ReportCell> onlyIn(JournalColumn column, qint64 value) const
    {
        // Starts with no-value cells throughout. If `column` is not shown they all stay that way,
        // and the row still appears with its label.
        std::vector<ReportCell> cells(m_columns.size());
        const auto at = std::find(m_columns.begin(), m_columns.end(), column);
        if (at != m_columns.end())
            cells[std::size_t(at - m_columns.begin())] = value;
        return cells;
    }

    // The row of one line, made whole at once: its cells are built in the row's own room, in
    // report order, so that each row is touched once, while it is fresh in memory.
    void dataRow(const JournalReportLine &line, std::optional<qint64> balanceAfter = std::nullopt)
    {
        // `row` refers into m_rows, so nothing may append another row until this one is finished.
        ReportRow &row = m_rows.emplace_back();
        row.cells.reserve(m_columns.size());
        for (std::size_t column = 0; column < m_columns.size(); ++column) {
            // ledgerRows is the caller that passes a balance; for the others the cell comes from
            // the line alone.
            if (column == m_balanceColumn && balanceAfter)
                row.cells.emplace_back(*balanceAfter);
            else
                row.cells.push_back(cell(m_columns[column], line));
        }
        row.dimmed = line.isReversed || line.isReversal;
        row.entryId = line.entryId;
    }

    // The default of no cells suits group headers. Subtotal and total rows pass one cell per shown
    // column.
    void labelRow(ReportRowKind kind, QString text, std::vector<ReportCell> cells = {})
    {
        m_rows.push_back({.kind = kind, .cells = std::move(cells), .label = std::move(text)});
    }

    // Adds up the kept lines directly rather than the subtotals. A general ledger total therefore
    // has no balance cell, since no value is given for that column.
    void totalRow() { labelRow(ReportRowKind::total, QStringLiteral("Total"), sums(m_lines)); }

    void detailRows()
    {
        for (Line line : m_lines)
            dataRow(*line);
        totalRow();
    }

    struct Group {
        QString key;
        QString title;
        Lines lines;
    };

    // Lines with equal keys share a group. The account key puts the code first so that sorting by
    // key sorts by code, while the id keeps apart two accounts with the same code.
    [[nodiscard]] QString groupKey(const JournalReportLine &line) const
    {
        switch (m_spec.grouping) {
        case DetailGrouping::entry: return line.entryId;
        case DetailGrouping::account: return line.accountCode + line.accountId;
        case DetailGrouping::month:
        case DetailGrouping::none: break;
        }
        // Year first and a two-digit month, so March 2024 is "2024-03" and the same month of
        // another year is a different group. `none` does not get here, because build sends it to
        // detailRows.
        return QStringLiteral("%1-%2").arg(line.date.year()).arg(line.date.month(), 2, 10, QLatin1Char('0'));
    }

    [[nodiscard]] QString groupTitle(const JournalReportLine &line) const
    {
        static const std::array<const char *, 12> kMonths{"January", "February", "March",     "April",   "May",      "June",
                                                          "July",    "August",   "September", "October", "November", "December"};
        switch (m_spec.grouping) {
        case DetailGrouping::entry: return line.number + kSeparator + formatDay(line.date) + kSeparator + line.memo;
        case DetailGrouping::account: return line.account();
        case DetailGrouping::month:
        case DetailGrouping::none: break;
        }
        // The table index is the month less one and is not checked, so the line needs a valid
        // date, whose month is 1 to 12.
        return QString::fromLatin1(kMonths[std::size_t(line.date.month() - 1)]) + QLatin1Char(' ')
            + QString::number(line.date.year());
    }

    // Groups appear in the order their first line has in the report, so months follow the chosen
    // sort; account groups are put in code order afterwards. A month whose lines lie apart, as can
    // happen when sorting by number, still forms one group.
    void groupedRows()
    {
        std::vector<Group> groups;
        std::unordered_map<QString, std::size_t, TextHash> positions;
        for (Line line : m_lines) {
            QString key = groupKey(*line);
            Group &group = slot(groups, positions, key);
            // No lines yet means that the group was just created, as each group receives a line at
            // the end of the same pass. Moving `key` is fine because the map holds its own.
            if (group.lines.empty()) {
                group.key = std::move(key);
                group.title = groupTitle(*line);
            }
            group.lines.push_back(line);
        }
        // Room for the lines, a header and a subtotal per group, and the total.
        m_rows.reserve(m_lines.size() + 2 * groups.size() + 1);
        if (m_spec.grouping == DetailGrouping::account)
            std::stable_sort(groups.begin(), groups.end(), [](const Group &a, const Group &b) { return a.key < b.key; });
        for (const Group &group : groups) {
            labelRow(ReportRowKind::group, group.title);
            for (Line line : group.lines)
                dataRow(*line);
            labelRow(ReportRowKind::subtotal, QStringLiteral("Subtotal"), sums(group.lines));
        }
        totalRow();
    }

    // Gives one row per entry. The amount is the sum of the debits alone: an entry with debits 100
    // and 50 against a credit of 150 shows 150, not 300 or 0.
    void summaryRows()
    {
        qint64 total = 0;
        for (const Entry &entry : m_entries) {
            qint64 entryAmount = 0;
            for (Line line : entry.kept)
                entryAmount = saturatingAdd(entryAmount, line->debit);
            total = saturatingAdd(total, entryAmount);
            // Columns other than count and amount come from the first line that passed the
            // filters, so a line that was filtered out never supplies a cell.
            const JournalReportLine &first = *entry.kept.front();
            std::vector<ReportCell> cells;
            cells.reserve(m_columns.size());
            for (JournalColumn column : m_columns) {
                if (column == lineCount)
                    cells.emplace_back(qint64(entry.kept.size()));
                else if (column == amount)
                    cells.emplace_back(entryAmount);
                else
                    cells.push_back(cell(column, first));
            }
            m_rows.push_back({.kind = ReportRowKind::data,
                              .cells = std::move(cells),
                              .dimmed = first.isReversed || first.isReversal,
                              .entryId = first.entryId});
        }
        std::vector<ReportCell> cells;
        for (JournalColumn column : m_columns) {
            if (column == lineCount)
                cells.emplace_back(qint64(m_lines.size()));
            else if (column == amount)
                cells.emplace_back(total);
            else
                cells.emplace_back();
        }
        labelRow(ReportRowKind::total, QStringLiteral("Total"), std::move(cells));
    }

    [[nodiscard]] QHash<QString, DebitCredit> openingsById() const
    {
        QHash<QString, DebitCredit> openings;
        openings.reserve(qsizetype(m_data.openings.size()));
        // If an account is listed twice, its first position counts and later ones are ignored.
        for (const auto &[accountId, position] : m_data.openings)
            if (!openings.contains(accountId))
                openings.insert(accountId, position);
        return openings;
    }

    // The opening position of an account in its natural direction.
    [[nodiscard]] static qint64 openingOf(const QHash<QString, DebitCredit> &openings, const QString &accountId,
                                          AccountType type)
    {
        // QHash::value returns a default DebitCredit for an unknown id, which makes the opening 0.
        const DebitCredit position = openings.value(accountId);
        return natural(type, position.debit, position.credit);
    }

    // Numbers the accounts of the data's lines in the order of first use, in one pass over the
    // lines as they lie in memory, so that the reports find a line's account without hashing.
    void indexAccounts()
    {
        m_accountOfLine.resize(m_data.lines.size());
        for (std::size_t at = 0; at < m_data.lines.size(); ++at) {
            const auto [found, added] = m_accountPositions.try_emplace(m_data.lines[at].accountId, m_accountCount);
            if (added)
                ++m_accountCount;
            m_accountOfLine[at] = found->second;
        }
    }

    // Turns the pointer back into an index, so `line` must point into m_data.lines itself, not at
    // a copy, and indexAccounts must have run first.
    [[nodiscard]] std::size_t accountOf(Line line) const { return m_accountOfLine[std::size_t(line - m_data.lines.data())]; }

    // Gives each account with kept lines a header, its opening balance, its lines and a closing
    // balance. An account with an opening position but no kept line gets no section.
    void ledgerRows()
    {
        indexAccounts();
        std::vector<Lines> groups;
        std::vector<std::size_t> groupOfAccount(m_accountCount, kNone);
        for (Line line : m_lines) {
            // A reference into the table, so setting it below records the new group for the
            // account's later lines.
            std::size_t &group = groupOfAccount[accountOf(line)];
            if (group == kNone) {
                group = groups.size();
                groups.emplace_back();
            }
            groups[group].push_back(line);
        }
        // No group is empty, so `front()` is valid. Accounts with equal codes keep the order of
        // their first lines in the report.
        std::stable_sort(groups.begin(), groups.end(),
                         [](const Lines &a, const Lines &b) { return a.front()->accountCode < b.front()->accountCode; });
        m_rows.reserve(m_lines.size() + 3 * groups.size() + 1);
        const QHash<QString, DebitCredit> openings = openingsById();
        std::vector<qint64> balances;
        for (const Lines &group : groups) {
            const JournalReportLine &first = *group.front();
            labelRow(ReportRowKind::group, first.account());
            const qint64 openingBalance = openingOf(openings, first.accountId, first.accountType);
            labelRow(ReportRowKind::subtotal, QStringLiteral("Opening balance"), onlyIn(balance, openingBalance));
            // Balances build up from the oldest line, whichever way the rows run.
            balances.assign(group.size(), 0);
            qint64 running = openingBalance;
            const bool newestFirst = m_spec.sort == JournalSort::newest;
            for (std::size_t step = 0; step < group.size(); ++step) {
                // With newest first the sum runs from the last row up. Opening 100 and rows +30,
                // -20 give 80 for the lower row and then 110 for the upper one, so the top row
                // shows the closing balance. The other sorts add up in row order.
                const std::size_t at = newestFirst ? group.size() - 1 - step : step;
                running = saturatingAdd(running, natural(group[at]->accountType, group[at]->debit, group[at]->credit));
                balances[at] = running;
            }
            for (std::size_t at = 0; at < group.size(); ++at)
                dataRow(*group[at], balances[at]);
            // After the loop `running` holds the opening plus every movement in the group,
            // whichever direction it ran, so it is the closing balance under any sort.
            labelRow(ReportRowKind::subtotal, QStringLiteral("Closing balance"), sums(group, {{balance, running}}));
        }
        totalRow();
    }

    // Gives one row per account. Debits and credits come from the kept lines, but accounts without
    // any can be listed too, for their opening position or because the spec names them.
    void activityRows()
    {
        struct Activity {
            Line info = nullptr;
            bool listed = false;
            qint64 debits = 0;
            qint64 credits = 0;
        };
        indexAccounts();
        std::vector<Activity> accounts(m_accountCount);
        // Goes over all lines of the data, not only the kept ones, so an account whose lines were
        // filtered out still has a code, name and type to show. The last line of each account is
        // the one that stays.
        for (const JournalReportLine &line : m_data.lines)
            accounts[accountOf(&line)].info = &line;
        // Positions in `accounts`: those with kept lines first, then the others asked for.
        std::vector<std::size_t> listed;
        for (Line line : m_lines) {
            const std::size_t at = accountOf(line);
            Activity &activity = accounts[at];
            if (!activity.listed) {
                activity.listed = true;
                listed.push_back(at);
            }
            activity.debits = saturatingAdd(activity.debits, line->debit);
            activity.credits = saturatingAdd(activity.credits, line->credit);
        }
        // Lists an account once at most. An id with no line in the data is passed over, because
        // there would be no `info` to describe it.
        const auto addKnown = [&](const QString &accountId) {
            const auto known = m_accountPositions.find(accountId);
            if (known != m_accountPositions.end() && !accounts[known->second].listed) {
                accounts[known->second].listed = true;
                listed.push_back(known->second);
            }
        };
        // Without an account filter, accounts with an opening position join those with movement.
        // With a filter only the accounts asked for may join, so an opening cannot bring in an
        // unwanted one.
        if (m_spec.accountIds.empty()) {
            for (const auto &[accountId, position] : m_data.openings)
                addKnown(accountId);
        } else {
            for (const QString &accountId : m_spec.accountIds)
                addKnown(accountId);
        }
        std::stable_sort(listed.begin(), listed.end(), [&accounts](std::size_t a, std::size_t b) {
            return accounts[a].info->accountCode < accounts[b].info->accountCode;
        });

        const QHash<QString, DebitCredit> openings = openingsById();
        qint64 debits = 0;
        qint64 credits = 0;
        for (std::size_t at : listed) {
            const Activity *activity = &accounts[at];
            const JournalReportLine &info = *activity->info;
            const qint64 openingBalance = openingOf(openings, info.accountId, info.accountType);
            // Debits and credits are tested separately, not as a net: an account with 100 on each
            // side nets to 0 but had activity, so it stays. Skipped accounts would add nothing to
            // the totals.
            if (m_spec.hideZeroAccounts && openingBalance == 0 && activity->debits == 0 && activity->credits == 0)
                continue;
            debits = saturatingAdd(debits, activity->debits);
            credits = saturatingAdd(credits, activity->credits);
            // For an asset account with opening 1000, debits 300 and credits 500, the movement is
            // -200 and the closing cell below shows 800.
            const qint64 movement = natural(info.accountType, activity->debits, activity->credits);
            std::vector<ReportCell> cells;
            cells.reserve(m_columns.size());
            for (JournalColumn column : m_columns) {
                switch (column) {
                case opening: cells.emplace_back(openingBalance); break;
                case debit: cells.emplace_back(activity->debits); break;
                case credit: cells.emplace_back(activity->credits); break;
                case net: cells.emplace_back(movement); break;
                case closing: cells.emplace_back(saturatingAdd(openingBalance, movement)); break;
                default: cells.push_back(cell(column, info)); break;
                }
            }
            // The row stands for many entries, so it has no entry to open and is not dimmed.
            m_rows.push_back({.kind = ReportRowKind::data, .cells = std::move(cells)});
        }
        std::vector<ReportCell> cells;
        // Only debits and credits are totalled. Opening, net and closing are signed by account
        // type, so a sum across types would mix directions.
        for (JournalColumn column : m_columns)
            cells.push_back(column == debit ? ReportCell(debits) : column == credit ? ReportCell(credits) : ReportCell());
        labelRow(ReportRowKind::total, QStringLiteral("Total"), std::move(cells));
    }

    const JournalReportData &m_data;
    const JournalReportSpec &m_spec;
    const std::vector<JournalColumn> m_columns;
    const QString m_needle;
    // Where the general ledger's balance cell sits, if it is shown.
    std::size_t m_balanceColumn = kNone;
    // The data row of each line, kNone for lines without one.
    Positions m_accountPositions;
    // The account number of each line, by the line's index in m_data.lines; empty until
    // indexAccounts runs.
    std::vector<std::size_t> m_accountOfLine;
    std::size_t m_accountCount = 0;
    // Owns the storage that the `kept` spans of m_entries point into, so it must not grow or be
    // reordered once the entries are built. m_lines is a separate list for that reason.
    Lines m_kept;
    std::vector<Entry> m_entries;
    Lines m_lines;
    std::vector<ReportRow> m_rows;
};

} // namespace

// The builder holds references to both arguments but lives only for this call, and the report
// receives its own copy of the spec.
JournalReport buildJournalReport(const JournalReportData &data, const JournalReportSpec &spec)
{
    return Builder(data, spec).build();
}

} // namespace oz::accounting
