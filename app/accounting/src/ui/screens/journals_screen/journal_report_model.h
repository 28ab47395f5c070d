#pragma once
// The rows of one built journal report as a list model. A report is rebuilt whole whenever its
// spec or lines change, so the model shares the built report and resets to the next one: no
// row is copied, and a report of 100,000 rows is shown in constant time. The delegate reads a
// row with rowAt; the shown text of a row is its first cell (or label), for accessibility.
#include "accounting/src/domain/journal_report.h"
#include "accounting/src/domain/money.h"

#include <QAbstractListModel>

#include <memory>

namespace oz::accounting {

class JournalReportModel final : public QAbstractListModel
{
public:
    explicit JournalReportModel(QObject *parent = nullptr);

    void setReport(std::shared_ptr<const JournalReport> report, Money money);

    [[nodiscard]] const std::vector<JournalColumn> &columns() const;
    [[nodiscard]] const Money &money() const { return m_money; }
    // Nullptr past the end.
    [[nodiscard]] const ReportRow *rowAt(int row) const;
    // The text of cell `column` of `row`: a group row's label stands in its first column.
    [[nodiscard]] QString cellText(const ReportRow &row, int column) const;

    [[nodiscard]] int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    [[nodiscard]] QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;

private:
    std::shared_ptr<const JournalReport> m_report;
    Money m_money;
};

} // namespace oz::accounting
