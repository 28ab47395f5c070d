/*
 * Shows one project's details as cards, or a notice when there is no such project. The constructor
 * builds both views into a stack, then watches the project, the companies, the phase of the task
 * load and the project's logs. The first three are stored in members and followed by render(),
 * which fills the cards and picks the view; the logs go straight to the progress card. Last of all
 * it launches a reload of the tasks, whose outcome comes back through the watched phase and not
 * through the coroutine.
 */
#include "screens/projects/project_screen.h"

#include "components/plain_label.h"
#include "components/role_button.h"
#include "components/surface_card.h"
#include "core/app_routes/app_routes.h"
#include "core/args/project_args.h"
#include "core/args/route_names.h"
#include "core/theme/app_fonts.h"
#include "core/theme/theme_tokens.h"
#include "notifiers/await_keeping_failure.h"
#include "providers/client_companies_provider.h"
#include "providers/progress_log_provider.h"
#include "providers/project_provider.h"
#include "providers/task_provider.h"
#include "screens/projects/page_parts.h"
#include "screens/projects/project_info_card.h"
#include "screens/projects/project_overall_progress_card.h"

#include <toolkit/async/launch.h>

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QScrollArea>
#include <QStackedWidget>
#include <QVBoxLayout>

namespace oz {
namespace {

constexpr QRgb kProjectDetailsCaption = 0xFF9CA3AF;
constexpr int kProjectCardInset = 4;
constexpr int kProjectPageWidth = 800;

} // namespace

// The parameters have been moved from by the time the cards are made, so their initialisers read
// the members. That requires m_projectId and m_theme to be declared before the widgets in the
// class. The tap callback captures the page and reads the id when it runs, which is fine because
// the card lives inside the page.
ProjectScreen::ProjectScreen(tk::Ref ref, QString projectId, ScreenTheme theme, QWidget *parent)
    : QWidget(parent)
    , m_ref(std::move(ref))
    , m_projectId(std::move(projectId))
    , m_theme(std::move(theme))
    , m_name(plainLineLabel(QStringLiteral("projectName"), QString(), AppFonts::ui(22, 700), m_theme, colours::kInk))
    , m_body(new QStackedWidget)
    , m_info(new ProjectInfoCard(m_theme))
    , m_progress(new ProjectOverallProgressCard(
          {.onTap = [this] { (void)AppRoutes::navigateTo(this, routes::kProjectProgress, ProjectArgs{m_projectId}); },
           .inset = QMargins(kProjectCardInset, 0, kProjectCardInset, 0),
           .projectId = m_projectId},
          m_theme))
    , m_descriptionCard(new SurfaceCard(radius::k12, m_theme))
    , m_description(plainParagraph(QStringLiteral("descriptionText"), QString(), type::body(), m_theme, colours::kInk))
    , m_missing(new QWidget)
{
    setObjectName(QStringLiteral("projectScreen"));

    // Its menu offers nothing yet: the mark stands as the page's, greyed.
    auto *more = new RoleButton(QStringLiteral("moreButton"), QStringLiteral("⋮"), ButtonRole::ghost, m_theme);
    more->setLabelFont(AppFonts::ui(20, 700));
    more->setAccessibleName(QStringLiteral("More"));
    more->setEnabled(false);
    auto *titles = new QVBoxLayout;
    titles->setSpacing(space::k2);
    titles->addWidget(m_name);
    titles->addWidget(plainLineLabel(QStringLiteral("projectCaption"), QStringLiteral("Project Details"), type::bodySmall(), m_theme,
                                     kProjectDetailsCaption));
    auto *header = new QWidget;
    header->setObjectName(QStringLiteral("header"));
    auto *headerRow = new QHBoxLayout(header);
    headerRow->setContentsMargins(space::k16, space::k12, space::k16, space::k12);
    headerRow->setSpacing(space::k8);
    headerRow->addWidget(pageBackButton(this, m_theme), 0, Qt::AlignTop);
    headerRow->addLayout(titles, 1);
    headerRow->addWidget(more, 0, Qt::AlignTop);

    m_descriptionCard->setObjectName(QStringLiteral("descriptionCard"));
    auto *descriptionColumn = new QVBoxLayout(m_descriptionCard);
    descriptionColumn->setContentsMargins(space::k16, space::k16, space::k16, space::k16);
    descriptionColumn->setSpacing(space::k8);
    descriptionColumn->addWidget(plainLineLabel(QStringLiteral("descriptionTitle"), QStringLiteral("Description"), type::heading(), m_theme,
                                                colours::kInk));
    // Lets the user mark and copy the text with the mouse.
    m_description->setTextInteractionFlags(Qt::TextSelectableByMouse);
    descriptionColumn->addWidget(m_description);

    auto *cards = new QWidget;
    auto *cardColumn = new QVBoxLayout(cards);
    cardColumn->setContentsMargins(space::k16, space::k8, space::k16, space::k20);
    cardColumn->setSpacing(space::k16);
    cardColumn->addWidget(m_info);
    cardColumn->addWidget(m_progress);
    cardColumn->addWidget(m_descriptionCard);
    // Takes up the spare height, so that the cards stay at the top at their natural size, also
    // when the description card is hidden.
    cardColumn->addStretch(1);

    m_missing->setObjectName(QStringLiteral("missingNotice"));
    auto *missingColumn = new QVBoxLayout(m_missing);
    missingColumn->setContentsMargins(space::k24, space::k32, space::k24, space::k24);
    QLabel *missingText = plainLabel(QStringLiteral("missingText"), QStringLiteral("This project no longer exists"), type::body(), m_theme,
                                     colours::kInkMuted);
    missingColumn->addWidget(missingText);
    missingColumn->addStretch(1);

    // The cards must be added first, because render() returns to them by index 0. They are centred
    // within a page width of 800 and scroll under the header, which stays outside the stack.
    m_body->addWidget(pageScroll(QStringLiteral("projectScroll"), pageCentred(cards, kProjectPageWidth)));
    m_body->addWidget(m_missing);

    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->addWidget(header);
    column->addWidget(m_body, 1);

    // The watches come after the widgets, as their callbacks write to them. A project that is
    // removed arrives here as an empty row and brings up the notice.
    m_ref.watch(projectByIdProvider(m_projectId), this, [this](const ProjectRow &project) {
        m_project = project;
        render();
    });
    // Follows the one field of the state that the info rows need. The project and the companies
    // may arrive in either order, and each arrival builds the rows again from both.
    m_ref.select(clientCompaniesProvider, &ClientCompaniesState::companies, this, [this](const std::vector<Company> &companies) {
        m_companies = companies;
        render();
    });
    m_ref.select(taskNotifierProvider, &TaskState::allPhase, this, [this](const LoadPhase &phase) {
        m_tasksPhase = phase;
        render();
    });
    // Bypasses render(), since the logs concern the progress card alone. The card therefore keeps
    // up even while the notice is in front.
    m_ref.watch(progressLogsByProjectProviderSimple(m_projectId), this,
                [this](const std::vector<ProgressLog> &logs) { m_progress->setLogs(logs); });
    // Started last, when the watches are already in place to receive what the load changes. The
    // coroutine is tied to the page passed as its first argument.
    tk::launch(this, reloadTasks());
}

// Asks the task holder to load all tasks again each time the page is opened. The page is usable
// meanwhile, as nothing waits for this coroutine.
QCoro::Task<> ProjectScreen::reloadTasks()
{
    // A failed load is the task holder's phase, which the page follows; the project stays as it is.
    auto loading = awaitKeepingFailure(this, m_ref.notifier(taskNotifierProvider).loadAll());
    co_await loading;
}

// Can run before a project has been delivered; the page then shows the notice with an empty name.
// The name is cleared because the header sits outside the stack and would otherwise keep the old
// one above the notice.
void ProjectScreen::render()
{
    if (!m_project) {
        m_name->setText(QString());
        m_body->setCurrentWidget(m_missing);
        return;
    }
    m_name->setText(m_project->name);
    m_info->setRows(projectInfoRows(*m_project, m_companies));
    // A missing description and an empty one are treated alike: the text is cleared and the whole
    // card hidden, so no heading stands over nothing.
    const QString description = m_project->description.value_or(QString());
    m_description->setText(description);
    m_descriptionCard->setVisible(!description.isEmpty());
    // Needed on each pass, because an earlier one may have switched to the notice; a project that
    // turns up later gets its cards back.
    m_body->setCurrentIndex(0);
}

void ProjectScreen::paintEvent(QPaintEvent *)
{
    // The colour is asked of the theme at each paint, not stored.
    QPainter(this).fillRect(rect(), m_theme(colours::kPage));
}

} // namespace oz
