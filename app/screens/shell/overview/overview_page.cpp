#include "screens/shell/overview/overview_page.h"

#include "components/dashboard/dash_empty_state.h"
#include "components/dashboard/dash_error_state.h"
#include "components/dashboard/dash_icons.h"
#include "components/pull_to_refresh.h"
#include "components/screen_placeholder.h"
#include "core/theme/theme_tokens.h"
#include "providers/dashboard_provider.h"
#include "screens/shell/overview/overview_header.h"
#include "screens/shell/overview/overview_loading.h"

#include <QPainter>
#include <QScrollArea>
#include <QVBoxLayout>

namespace oz {

namespace {
constexpr int kOverviewNarrowWindow = 700;
constexpr int kOverviewMaxWidth = 1360;

QString overviewSectionTitle(OverviewSection section)
{
    switch (section) {
    case OverviewSection::admin:
        return QStringLiteral("Admin overview");
    case OverviewSection::design:
        return QStringLiteral("Design overview");
    case OverviewSection::production:
        return QStringLiteral("Production overview");
    case OverviewSection::accounts:
        return QStringLiteral("Accounts overview");
    case OverviewSection::minimal:
    case OverviewSection::none:
        break;
    }
    return QStringLiteral("Overview");
}
} // namespace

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
    : QWidget(parent), m_ref(std::move(ref)), m_theme(std::move(theme)), m_frame(new QVBoxLayout(this))
{
    setObjectName(QStringLiteral("overviewPage"));
    m_frame->setContentsMargins(0, 0, 0, 0);
    m_ref.watch(dashboardOverviewProvider, this, [this](const tk::AsyncValue<OverviewResponse> &value) { render(value); });
}

void OverviewPage::retry() { m_ref.invalidate(dashboardOverviewProvider); }

void OverviewPage::paintEvent(QPaintEvent *)
{
    // Painted, not a palette set once, so that a change of look repaints it in the new one.
    QPainter(this).fillRect(rect(), m_theme(colours::kPage));
}

void OverviewPage::render(const tk::AsyncValue<OverviewResponse> &value)
{
    // A request started by retry keeps the overview or the error on screen until it ends.
    if (value.isLoading()) {
        if (m_shown == Shown::nothing)
            showBody(new OverviewLoading(m_theme), Shown::loading);
        return;
    }
    if (value.hasError()) {
        showBody(new DashErrorState(value.errorMessage(), [this] { retry(); }, m_theme), Shown::error);
        return;
    }
    if (const OverviewResponse *response = value.value())
        showBody(buildContent(*response), Shown::content);
}

void OverviewPage::showBody(QWidget *body, Shown shown)
{
    delete m_body;
    m_body = body;
    m_shown = shown;
    m_frame->addWidget(body);
}

QWidget *OverviewPage::buildContent(const OverviewResponse &response)
{
    const bool narrow = window()->width() <= kOverviewNarrowWindow;
    auto *column = new QWidget;
    column->setObjectName(QStringLiteral("overviewContent"));
    column->setMaximumWidth(kOverviewMaxWidth);
    auto *stack = new QVBoxLayout(column);
    const int side = narrow ? 16 : 28;
    stack->setContentsMargins(side, narrow ? 12 : 24, side, narrow ? 24 : 28);
    stack->setSpacing(0);
    stack->addWidget(new OverviewHeader(response, narrow, m_theme));
    stack->addSpacing(narrow ? 14 : 22);
    stack->addWidget(buildRoleView(response), 1);

    auto *holder = new QWidget;
    auto *centre = new QHBoxLayout(holder);
    centre->setContentsMargins(0, 0, 0, 0);
    centre->addWidget(column, 1);
    auto *scroll = new QScrollArea;
    scroll->setObjectName(QStringLiteral("overviewScroll"));
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidgetResizable(true);
    scroll->setWidget(holder);
    scroll->viewport()->setAutoFillBackground(false);
    holder->setAutoFillBackground(false);
    // Pulling asks for a new overview; the one on screen stays until it has come.
    if (!narrow)
        new PullToRefresh(scroll, [this] { retry(); }, m_theme(colours::kPrimary), m_theme);
    return scroll;
}

QWidget *OverviewPage::buildRoleView(const OverviewResponse &response) const
{
    const OverviewSection section = overviewSectionOf(response);
    if (section == OverviewSection::none)
        return new DashEmptyState(QStringLiteral("No dashboard configured"), QStringLiteral("This role doesn't have an overview set up yet"),
                                  dashIcons::kDashboardCustomize, std::nullopt, m_theme);
    // The role views arrive with their own screens; until then each section shows its name.
    return new ScreenPlaceholder(overviewSectionTitle(section), m_theme);
}

} // namespace oz
