#pragma once
// One journal report: the lines of the report's period fetched from the server once per fetch
// (never watched), built into rows locally and shown as a table whose data rows open their
// journal entries. "Refresh" fetches again; "Export" writes the rows as CSV and "Print" opens
// them as a PDF, both named after the report's title and period; "Edit report" reopens the
// builder on it. A failed fetch shows why and keeps Export and Print disabled.
#include "accounting/src/domain/journal_report.h"
#include "accounting/src/domain/money.h"
#include "components/role_button.h"
#include "components/wrap_row.h"

#include <toolkit/state/async_value.h>
#include <toolkit/state/ref.h>

#include <QCoro/QCoroTask>
#include <QStringList>
#include <QWidget>

#include <memory>

class QVBoxLayout;

namespace oz::accounting {

class AcAsync;
class AcPageHeader;
class JournalReportTable;
class Lookups;

class JournalReportScreen final : public QWidget
{
    Q_OBJECT
public:
    JournalReportScreen(tk::Ref ref, JournalReportSpec spec, QWidget *parent = nullptr);
    ~JournalReportScreen() override;

    [[nodiscard]] const JournalReportSpec &spec() const { return m_spec; }
    // Nothing while the lines load or after a failed fetch.
    [[nodiscard]] const std::shared_ptr<const JournalReport> &report() const { return m_report; }
    [[nodiscard]] AcPageHeader *header() const { return m_header; }
    [[nodiscard]] const QString &subtitle() const { return m_subtitle; }
    [[nodiscard]] RoleButton *exportButton() const { return m_export; }
    [[nodiscard]] RoleButton *printButton() const { return m_print; }
    [[nodiscard]] JournalReportTable *table() const { return m_table; }
    [[nodiscard]] AcAsync *body() const { return m_body; }
    [[nodiscard]] bool fetching() const { return m_data.isLoading(); }
    // The report of the current spec is being built on a worker thread.
    [[nodiscard]] bool building() const { return m_building; }
    [[nodiscard]] QStringList filters() const;
    [[nodiscard]] QString suggestedFileName() const;

    // Fetches the period's lines again.
    void refresh();
    // Shows `spec`; fetches only when its period differs from the one shown.
    void setSpec(const JournalReportSpec &spec);

private:
    using SharedReportData = std::shared_ptr<const JournalReportData>;

    QCoro::Task<> fetch();
    QCoro::Task<> build(int buildId, SharedReportData data, JournalReportSpec spec);
    QCoro::Task<> edit();
    void rebuild();
    void render();
    [[nodiscard]] QWidget *reportView();
    void exportReport();
    QCoro::Task<> printReport();

    tk::Ref m_ref;
    JournalReportSpec m_spec;
    Money m_money;
    std::unique_ptr<Lookups> m_lookups;
    tk::AsyncValue<SharedReportData> m_data = tk::AsyncValue<SharedReportData>::loading();
    int m_fetchId = 0;
    int m_buildId = 0;
    bool m_building = false;
    std::shared_ptr<const JournalReport> m_report;
    QString m_subtitle;
    QVBoxLayout *m_headerSlot = nullptr;
    AcPageHeader *m_header = nullptr;
    RoleButton *m_export = nullptr;
    RoleButton *m_print = nullptr;
    QVBoxLayout *m_badgeSlot = nullptr;
    WrapRow *m_badges = nullptr;
    AcAsync *m_body = nullptr;
    JournalReportTable *m_table = nullptr;
};

// Asks for a report with the builder and, unless it was cancelled, opens its page; completes when
// the user leaves the page.
[[nodiscard]] QCoro::Task<> runJournalReport(QWidget *context);

} // namespace oz::accounting
