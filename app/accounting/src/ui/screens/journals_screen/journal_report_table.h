#pragma once
// The table of a built journal report on its page: a fixed header over the rows, which scroll
// below it as a list view over JournalReportModel painted by JournalReportDelegate (no widget
// per row; all rows one height). The table takes the whole width it is offered, or, offered
// less than its columns need, keeps that width and scrolls sideways. A row of an entry is lit
// under the pointer and opens the entry on a click; other rows do not react.
#include "accounting/src/domain/journal_report.h"
#include "accounting/src/domain/money.h"

#include <QWidget>

#include <functional>
#include <memory>

class QListView;
class QScrollArea;

namespace oz::accounting {

class JournalReportDelegate;
class JournalReportModel;

class JournalReportTable final : public QWidget
{
public:
    // `openEntry` gets the entry id of a clicked row.
    explicit JournalReportTable(std::function<void(const QString &)> openEntry, QWidget *parent = nullptr);
    ~JournalReportTable() override;

    void setReport(std::shared_ptr<const JournalReport> report, Money money);

    [[nodiscard]] int minimumTableWidth() const;

    [[nodiscard]] QWidget *header() const { return m_header; }
    [[nodiscard]] QListView *body() const { return m_body; }
    // Where `row` is in the body's viewport (empty while it is out of view).
    [[nodiscard]] QRect rowRect(int row) const;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void setHovered(int row);
    [[nodiscard]] int rowAt(QPoint position) const;

    std::function<void(const QString &)> m_openEntry;
    JournalReportModel *m_model;
    QScrollArea *m_sideways;
    QWidget *m_frame;
    QWidget *m_header;
    QListView *m_body;
    JournalReportDelegate *m_delegate;
};

} // namespace oz::accounting
