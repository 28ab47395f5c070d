#pragma once
// The costing page of one accounting project: its revenue, costs, profit and margin against its
// budgets, its amounts by account, its details and every posting tagged with it; from here the
// project is edited, a cost is recorded for it as a new bill, or it is invoiced. Every figure is
// the server's; a project not (or no longer) among the books leaves the page blank.
//
//   pushAcPage(this, new ProjectDetailScreen(ref, projectId));
#include "accounting/src/data/schema/project.h"
#include "accounting/src/providers/lookups.h"
#include "accounting/src/ui/kit/ac_links.h"
#include "components/role_button.h"

#include <toolkit/state/ref.h>

#include <QWidget>

#include <optional>

class QVBoxLayout;

namespace oz::accounting {

class AcAsync;
class AcKpiStrip;
class AcPageHeader;
class Money;
class ProjectBudgetRow;
struct ProjectFigures;
struct ProjectLedgerRow;
template<class Row>
class AcTable;

class ProjectDetailScreen final : public QWidget
{
    Q_OBJECT
public:
    ProjectDetailScreen(tk::Ref ref, QString projectId, QWidget *parent = nullptr);
    ~ProjectDetailScreen() override;

    [[nodiscard]] const QString &projectId() const { return m_projectId; }
    [[nodiscard]] bool showsProject() const { return m_shown.has_value(); }
    [[nodiscard]] AcPageHeader *header() const { return m_header; }
    [[nodiscard]] AcKpiStrip *figures() const { return m_figures; }
    // The left pane's panels as last rendered.
    [[nodiscard]] QWidget *panels() const { return m_panels; }
    [[nodiscard]] AcAsync *postings() const { return m_postings; }
    [[nodiscard]] AcTable<ProjectLedgerRow> *postingsTable() const { return m_table; }

    void edit();
    void addCost();
    void invoice();
    // What "Add cost" and "Invoice project" open: a bill, and an invoice to the project's only
    // customer (to no one when it has several or none), both for this project.
    [[nodiscard]] AcNewDocument costDocument() const;
    [[nodiscard]] AcNewDocument invoiceDocument() const;

private:
    void render();
    void renderPostings();
    [[nodiscard]] QWidget *makePanels(const Project &project, const ProjectFigures &figures, const Money &money);

    tk::Ref m_ref;
    QString m_projectId;
    Lookups m_lookups;
    std::optional<Project> m_shown;
    std::optional<QString> m_shownCustomers;
    QWidget *m_body = nullptr;
    QVBoxLayout *m_headerSlot = nullptr;
    QVBoxLayout *m_panelSlot = nullptr;
    AcPageHeader *m_header = nullptr;
    AcKpiStrip *m_figures = nullptr;
    QWidget *m_panels = nullptr;
    AcAsync *m_postings = nullptr;
    AcTable<ProjectLedgerRow> *m_table = nullptr;
};

} // namespace oz::accounting
