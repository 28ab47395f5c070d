/*
 * Turns the states of the overview provider into one of three faces in a stacked layout. Each
 * state arrives in render, which picks the face; an answer goes on to renderContent, which fills
 * the header and the role view, then shows the content and fits it to the window. The role view is
 * rebuilt when the section changes, while the scroll area, header and margins around it stay.
 * retry only invalidates the provider, and its result comes back through the same render.
 */
#include "screens/shell/overview/overview_page.h"

#include "components/dashboard/dash_empty_state.h"
#include "components/dashboard/dash_error_state.h"
#include "components/dashboard/dash_icons.h"
#include "components/pull_to_refresh.h"
#include "core/theme/theme_tokens.h"
#include "providers/dashboard_provider.h"
#include "screens/shell/overview/accounts/accounts_overview_view.h"
#include "screens/shell/overview/admin/admin_overview_view.h"
#include "screens/shell/overview/design/design_overview_view.h"
#include "screens/shell/overview/minimal/minimal_overview_view.h"
#include "screens/shell/overview/production/production_overview_view.h"
#include "screens/shell/overview/overview_header.h"
#include "screens/shell/overview/overview_loading.h"

#include <QPainter>
#include <QScrollArea>
#include <QStackedLayout>
#include <QVBoxLayout>

namespace oz {

namespace {
constexpr int kOverviewMaxWidth = 1360;
// Between the header and the role view at desktop width.
constexpr int kWideGap = 22;
} // namespace

// The first section present wins: a reply with both admin and design counts as admin.
OverviewSection overviewSectionOf(const OverviewResponse &response)
{
    if (response.admin)
        return OverviewSection::admin;
    if (response.design)
        return OverviewSection::design;
    if (response.production)
        return OverviewSection::production;
    if (response.accounts)
        return OverviewSection::accounts;
    if (response.minimal)
        return OverviewSection::minimal;
    return OverviewSection::none;
}

OverviewPage::OverviewPage(tk::Ref ref, ScreenTheme theme, QWidget *parent)
    : QWidget(parent), m_ref(std::move(ref)), m_theme(std::move(theme)), m_faces(new QStackedLayout(this))
{
    setObjectName(QStringLiteral("overviewPage"));
    m_faces->setContentsMargins(0, 0, 0, 0);
    // render puts its faces into m_faces, so that layout has to exist before the watch begins.
    m_ref.watch(dashboardOverviewProvider, this, [this](const tk::AsyncValue<OverviewResponse> &value) { render(value); });
}

QWidget *OverviewPage::body() const
{
    return m_shown == Shown::nothing ? nullptr : m_faces->currentWidget();
}

void OverviewPage::retry() { m_ref.invalidate(dashboardOverviewProvider); }

void OverviewPage::paintEvent(QPaintEvent *)
{
    // Painted, not a palette set once, so that a change of look repaints it in the new one.
    QPainter(this).fillRect(rect(), m_theme(colours::kPage));
}

void OverviewPage::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    followWidth();
}

// Narrow or wide goes by the window and not by the page, and the page may have got another window
// since its last resize, so the width is read again here.
void OverviewPage::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    followWidth();
}

void OverviewPage::render(const tk::AsyncValue<OverviewResponse> &value)
{
    // A request started by retry keeps the overview or the error on screen until it ends.
    if (value.isLoading()) {
        // True only before the first face; afterwards m_shown never returns to nothing, so the
        // loading face does not come back.
        if (m_shown == Shown::nothing) {
            m_loading = new OverviewLoading(m_theme);
            showFace(m_loading, Shown::loading);
        }
        return;
    }
    if (value.hasError()) {
        if (m_error)
            m_error->setMessage(value.errorMessage());
        else
            m_error = new DashErrorState(value.errorMessage(), [this] { retry(); }, m_theme);
        // An error also takes the place of an overview already shown. The content's widgets stay
        // in the stack, and the next answer fills them and brings them back.
        showFace(m_error, Shown::error);
        return;
    }
    if (const OverviewResponse *response = value.value())
        renderContent(*response);
}

void OverviewPage::showFace(QWidget *face, Shown shown)
{
    // A face joins the stack the first time it is shown; adding it twice would give it two
    // entries.
    if (m_faces->indexOf(face) < 0)
        m_faces->addWidget(face);
    m_faces->setCurrentWidget(face);
    m_shown = shown;
}

void OverviewPage::renderContent(const OverviewResponse &response)
{
    if (!m_content)
        buildContent();
    m_header->setResponse(response);
    const OverviewSection section = overviewSectionOf(response);
    // A view is made again only for another role; an answer of the same role renders in place.
    if (m_section != section) {
        QWidget *view = buildRoleView(section);
        // The new view takes the old one's slot in the column before the old one is deleted;
        // deleting first would empty the slot and leave nothing to replace.
        if (m_roleView)
            m_column->replaceWidget(m_roleView, view);
        else
            m_column->addWidget(view, 1);
        delete m_roleView;
        m_roleView = view;
        // Null for the empty state, which is a plain widget; the calls through m_role are skipped
        // for it.
        m_role = dynamic_cast<OverviewRoleView *>(view);
        // followWidth returns early while the width class is unchanged, so a view made later has
        // to be told the current one here.
        if (m_role)
            m_role->setNarrow(m_narrow);
        m_section = section;
    }
    if (m_role)
        m_role->render(response);
    showFace(m_content, Shown::content);
    // The first answer creates the content after earlier resize and show events found none to lay
    // out, so the width is applied now.
    followWidth();
}

void OverviewPage::buildContent()
{
    auto *column = new QWidget;
    column->setObjectName(QStringLiteral("overviewContent"));
    column->setMaximumWidth(kOverviewMaxWidth);
    m_column = new QVBoxLayout(column);
    m_column->setSpacing(0);
    m_header = new OverviewHeader(m_theme);
    m_gap = new QWidget;
    m_column->addWidget(m_header);
    m_column->addWidget(m_gap);

    // The column stops growing at 1360 points and the holder takes the rest: 1600 points of room
    // leave 120 on each side.
    auto *holder = new QWidget;
    auto *centre = new QHBoxLayout(holder);
    centre->setContentsMargins(0, 0, 0, 0);
    centre->addWidget(column, 1);
    m_content = new QScrollArea;
    m_content->setObjectName(QStringLiteral("overviewScroll"));
    m_content->setFrameShape(QFrame::NoFrame);
    m_content->setWidgetResizable(true);
    m_content->setWidget(holder);
    m_content->viewport()->setAutoFillBackground(false);
    // QScrollArea::setWidget turns this fill on, so it is switched off only after that call. With
    // holder and viewport unfilled, the page colour from paintEvent shows through.
    holder->setAutoFillBackground(false);
    // Pulling asks for a new overview; the one on screen stays until it has come. In a narrow
    // window the page is the phone's Overview tab, which is pulled the same way.
    (void)new PullToRefresh(m_content, [this] { retry(); }, m_theme(colours::kPrimary), m_theme);
}

void OverviewPage::followWidth()
{
    if (!m_content)
        return;
    // A window of exactly 700 points is narrow, one of 701 wide.
    const bool narrow = window()->width() <= kNarrowWindow;
    // m_narrow starts as false, so without m_widthApplied a window that is wide from the start
    // would never get its margins and gap.
    if (m_widthApplied && narrow == m_narrow)
        return;
    m_widthApplied = true;
    m_narrow = narrow;
    m_header->setNarrow(narrow);
    if (m_role)
        m_role->setNarrow(narrow);
    const int side = narrow ? space::k16 : space::k28;
    m_column->setContentsMargins(side, narrow ? space::k12 : space::k24, side, narrow ? space::k24 : space::k28);
    m_gap->setFixedHeight(narrow ? space::k14 : kWideGap);
}

QWidget *OverviewPage::buildRoleView(OverviewSection section) const
{
    switch (section) {
    case OverviewSection::admin:
        return new AdminOverviewView(m_theme);
    case OverviewSection::design:
        return new DesignOverviewView(m_theme);
    case OverviewSection::production:
        return new ProductionOverviewView(m_theme);
    case OverviewSection::accounts:
        return new AccountsOverviewView(m_theme);
    case OverviewSection::minimal:
        return new MinimalOverviewView(m_theme);
    case OverviewSection::none:
        break;
    }
    return dashEmptyState(QStringLiteral("No dashboard configured"), QStringLiteral("This role doesn't have an overview set up yet"),
                              dashIcons::kDashboardCustomize, std::nullopt, m_theme);
}

} // namespace oz
