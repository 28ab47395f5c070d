/*
 * Swaps whole reports in under a model reset and answers lookups by row and column, with null or
 * empty text for what is out of range or while no report is set.
 */
#include "accounting/src/ui/screens/journals_screen/journal_report_model.h"

#include "accounting/src/domain/journal_report_text.h"

namespace oz::accounting {

JournalReportModel::JournalReportModel(QObject *parent) : QAbstractListModel(parent), m_money(QStringLiteral("AED"), 2) {}

void JournalReportModel::setReport(std::shared_ptr<const JournalReport> report, Money money)
{
    // The rows and the money that formats them change inside one reset, so a view never sees one
    // without the other.
    beginResetModel();
    m_report = std::move(report);
    m_money = std::move(money);
    endResetModel();
}

const std::vector<JournalColumn> &JournalReportModel::columns() const
{
    // The method returns a reference, so the empty case needs a list that outlives the call.
    static const std::vector<JournalColumn> none;
    return m_report ? m_report->columns : none;
}

const ReportRow *JournalReportModel::rowAt(int row) const
{
    if (!m_report || row < 0 || row >= int(m_report->rows.size()))
        return nullptr;
    return &m_report->rows[std::size_t(row)];
}

QString JournalReportModel::cellText(const ReportRow &row, int column) const
{
    if (column < 0 || column >= int(columns().size()))
        return {};
    return journalRowCellText(row, std::size_t(column), columns()[std::size_t(column)], m_money);
}

int JournalReportModel::rowCount(const QModelIndex &parent) const
{
    // A flat list: a valid parent is itself a row and has no children.
    return parent.isValid() || !m_report ? 0 : int(m_report->rows.size());
}

QVariant JournalReportModel::data(const QModelIndex &index, int role) const
{
    const ReportRow *row = rowAt(index.row());
    if (!row || (role != Qt::DisplayRole && role != Qt::AccessibleTextRole))
        return {};
    return cellText(*row, 0);
}

} // namespace oz::accounting
