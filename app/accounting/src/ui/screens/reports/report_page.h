#pragma once
// One page for every financial report: its header holds the report's controls (figures basis,
// comparison, period or day) and "Export", and the report's body stands in the frame below.
// The page keeps the report's settings for as long as it is open; each change builds the
// page again, and the providers the report reads deliver the figures for the new settings.
// After its first frame it asks for the navigation pane to be collapsed, and withdraws that
// when it is taken out of view.
#include "accounting/src/ui/kit/ac_button.h"
#include "accounting/src/ui/kit/ac_csv.h"
#include "accounting/src/ui/kit/ac_page_header.h"
#include "accounting/src/ui/screens/reports/financial_report.h"
#include "accounting/src/ui/screens/reports/report_builder.h"
#include "accounting/src/ui/screens/reports/report_page_state.h"

#include <toolkit/state/ref.h>

#include <QPointer>
#include <QWidget>

#include <memory>
#include <optional>
#include <vector>

class QVBoxLayout;

namespace oz::accounting {

class ReportFrame;
struct MonthlyComparison;

class ReportPage final : public QWidget
{
    Q_OBJECT
public:
    ReportPage(tk::Ref ref, FinancialReport report, QWidget *parent = nullptr);
    ~ReportPage() override;

    [[nodiscard]] FinancialReport report() const { return m_report; }
    [[nodiscard]] const ReportPageState &state() const { return m_state; }
    [[nodiscard]] QString periodText() const { return m_periodText; }
    [[nodiscard]] AcPageHeader *header() const { return m_header; }
    [[nodiscard]] ReportFrame *frame() const { return m_frame; }
    [[nodiscard]] RoleButton *exportButton() const { return m_export; }
    [[nodiscard]] const std::optional<std::vector<AcCsvRow>> &csvRows() const { return m_rows; }

protected:
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    void render();
    void renderLater();
    [[nodiscard]] std::vector<QWidget *> controls(const MonthlyComparison *comparison);

    tk::Ref m_ref;
    FinancialReport m_report;
    ReportPageState m_state;
    std::unique_ptr<ReportReads> m_reads;
    std::optional<std::vector<AcCsvRow>> m_rows;
    QString m_periodText;
    bool m_renderQueued = false;
    bool m_suggested = false;
    QVBoxLayout *m_headerSlot = nullptr;
    QPointer<AcPageHeader> m_header;
    QPointer<RoleButton> m_export;
    ReportFrame *m_frame = nullptr;
};

} // namespace oz::accounting
