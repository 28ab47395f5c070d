/*
 * Keeps the reports page in step with its inputs: holder updates and top-bar choices are stored in
 * members, recompute turns those members into a report, and showFace swaps or updates the one
 * content widget below the top bar. m_computed counts the reports made and m_shownReport holds the
 * number on screen, so showFace can tell a new report from a repeated call. Choices made before
 * the stock is loaded are only stored and take effect with the first report.
 */
#include "screens/reports/desktop_reports_screen.h"

#include "core/theme/theme_tokens.h"
#include "providers/material_provider.h"
#include "providers/project_provider.h"
#include "screens/reports/reports_body.h"
#include "screens/reports/reports_message.h"
#include "screens/reports/reports_skeleton.h"
#include "screens/reports/reports_topbar.h"

#include <toolkit/async/launch.h>

#include <QPainter>
#include <QTimer>
#include <QVBoxLayout>

#include <exception>

namespace oz {

DesktopReportsScreen::DesktopReportsScreen(tk::Ref ref, ScreenTheme theme, QWidget *parent)
    : QWidget(parent)
    , m_ref(std::move(ref))
    , m_theme(std::move(theme))
    , m_topbar(new ReportsTopbar({.period = [this](ConsumptionPeriod period) { choosePeriod(period); },
                                  .material = [this](const QString &materialId) { chooseMaterial(materialId); },
                                  .project = [this](const QString &projectId) { chooseProject(projectId); }},
                                 m_theme))
{
    setObjectName(QStringLiteral("desktopReportsScreen"));
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->addWidget(m_topbar);
    showFace();
    // New held data moves the top bar's lists only; the report waits for a choice.
    m_ref.watch(materialNotifierProvider, this, [this](const MaterialState &state) { onMaterials(state); });
    m_ref.watch(projectNotifierProvider, this, [this](const ProjectState &state) {
        m_projects = state.projects;
        renderTopbar();
    });
    // The first load starts once the build that makes the page is over, so that its first frame
    // shows the placeholder.
    QTimer::singleShot(0, this, [this] { loadStock(); });
}

DesktopReportsScreen::~DesktopReportsScreen() = default;

QRgb DesktopReportsScreen::matColor(const QString &materialId) const
{
    return materialColourIn(m_materials, materialId);
}

QString DesktopReportsScreen::matName(const QString &materialId) const
{
    return materialNameIn(m_materials, materialId);
}

QString DesktopReportsScreen::matUnit(const QString &materialId) const
{
    return materialUnitIn(m_materials, materialId);
}

// Each function reads m_materials when it is called, so a view that repaints picks up a newer list
// without being handed new look-ups.
MaterialLookups DesktopReportsScreen::lookups() const
{
    // The views that keep them live no longer than the page.
    return {.colour = [this](const QString &id) { return matColor(id); },
            .name = [this](const QString &id) { return matName(id); },
            .unit = [this](const QString &id) { return matUnit(id); }};
}

QString DesktopReportsScreen::projectName(const QString &projectId) const
{
    // Asked of the provider at the time of the call rather than searched for in m_projects.
    const ProjectRow project = m_ref.read(projectByIdProvider(projectId));
    return project ? project->name : kUnknownProjectName;
}

void DesktopReportsScreen::choosePeriod(ConsumptionPeriod period)
{
    m_period = period;
    // The top bar is rendered before recompute, which may return early or keep the old report; the
    // bar shows the new choice either way.
    renderTopbar();
    recompute();
}

void DesktopReportsScreen::chooseMaterial(const QString &materialId)
{
    m_materialFilter = materialId;
    renderTopbar();
    recompute();
}

void DesktopReportsScreen::chooseProject(const QString &projectId)
{
    m_projectFilter = projectId;
    renderTopbar();
    recompute();
}

// Serves both the first load and "Try again". Nothing is returned here: the outcome reaches the
// page as a new state in onMaterials.
void DesktopReportsScreen::loadStock()
{
    MaterialNotifier &materials = m_ref.notifier(materialNotifierProvider);
    tk::launch(&materials, materials.loadStock());
}

void DesktopReportsScreen::onMaterials(const MaterialState &state)
{
    // Must be worked out before m_stock is overwritten below. Only the step into loaded computes a
    // report; a later update that finds the phase still loaded just refreshes the lists, while a
    // reload that passes through another phase computes again.
    const bool stockArrived = state.stockPhase.kind == LoadPhase::Kind::loaded && m_stock.kind != LoadPhase::Kind::loaded;
    m_materials = state.materials;
    m_transactions = state.transactions;
    m_stock = state.stockPhase;
    renderTopbar();
    if (stockArrived)
        recompute();
    else
        showFace();
}

void DesktopReportsScreen::recompute()
{
    if (m_stock.kind != LoadPhase::Kind::loaded)
        return;
    try {
        m_report = computeReports(m_materials, m_projects, m_transactions, m_materialFilter, m_projectFilter, m_period);
        // Counted only after computeReports has returned, so when it throws both the old report
        // and its number stay.
        ++m_computed;
    } catch (const std::exception &) {
        // The report on screen stays as it was.
        return;
    }
    showFace();
}

void DesktopReportsScreen::renderTopbar()
{
    m_topbar->render({.period = m_period,
                      .materialFilter = m_materialFilter,
                      .projectFilter = m_projectFilter,
                      .materials = m_materials,
                      .projects = m_projects});
}

DesktopReportsScreen::Face DesktopReportsScreen::faceNow() const
{
    // The order matters: a failure wins over a report computed earlier, and a pending load shows
    // the placeholder even when one exists.
    if (m_stock.isFailed())
        return Face::loadError;
    if (m_stock.isPending() || m_computed == 0)
        return Face::skeleton;
    // Either a non-zero total or one material summary is enough for the body; the empty view needs
    // both to be missing.
    return m_report.totalQty != 0 || !m_report.materials.empty() ? Face::body : Face::empty;
}

void DesktopReportsScreen::showFace()
{
    const Face face = faceNow();
    // The placeholder and the error do not depend on a report, so they count as up to date. For
    // the other two faces the numbers decide: with m_shownReport 1 and m_computed 2, the call goes
    // on although the face is unchanged.
    const bool sameReport = face == Face::skeleton || face == Face::loadError || m_shownReport == m_computed;
    if (m_content && face == m_face && sameReport)
        return;
    const std::vector<MaterialModel> &materials = m_materials;
    // A new report updates the body in place, which keeps its switches and open rows.
    if (auto *body = qobject_cast<ReportsBody *>(m_content.data()); body && face == Face::body) {
        m_shownReport = m_computed;
        body->setReport(m_report, m_period, materials);
        return;
    }
    m_face = face;
    m_shownReport = m_computed;
    // Deleting the widget also takes it out of the layout and clears the QPointer; on the first
    // call the pointer is null and nothing happens.
    delete m_content;
    switch (face) {
    case Face::skeleton:
        m_content = new ReportsSkeleton(m_theme);
        break;
    case Face::body:
        m_content = new ReportsBody(m_report, m_period, materials, lookups(),
                                    [this](const QString &projectId) { return projectName(projectId); }, m_theme);
        break;
    case Face::empty:
        m_content = new ReportsMessage(QStringLiteral("emptyReports"), ReportsMessage::emptyReports(m_period), m_theme);
        break;
    case Face::loadError:
        m_content = new ReportsMessage(QStringLiteral("reportsLoadError"),
                                       ReportsMessage::loadFailed(m_stock.message, [this] { loadStock(); }), m_theme);
        break;
    }
    // The cast holds because the constructor installs a QVBoxLayout. Adding the widget makes the
    // page its parent, and the stretch of 1 gives it the height the top bar leaves.
    static_cast<QVBoxLayout *>(layout())->addWidget(m_content, 1);
}

void DesktopReportsScreen::paintEvent(QPaintEvent *)
{
    QPainter(this).fillRect(rect(), m_theme(colours::kPage));
}

} // namespace oz
