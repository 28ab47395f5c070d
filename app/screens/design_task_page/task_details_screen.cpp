/*
 * Builds the task details page and keeps it in step with the task, project and member providers.
 * The constructor makes all the widgets first, then registers the watches and launches the loading
 * of members and artworks. Each watch stores what it receives and calls render(), which redraws
 * from the stored state, so the data may arrive in any order. The artwork list has its own redraw,
 * used by render() too. A stack switches between a notice for a task that is not loaded and the
 * page's content.
 */
#include "screens/design_task_page/task_details_screen.h"

#include "components/app_icon.h"
#include "components/entrance_effect.h"
#include "components/motion_curves.h"
#include "components/plain_label.h"
#include "components/role_button.h"
#include "components/keep_toned.h"
#include "components/slim_scroll_area.h"
#include "components/form_kit/form_icon.h"
#include "core/theme/app_fonts.h"
#include "core/wire/date_time_format.h"
#include "core/models/task_component_helper.h"
#include "core/theme/record_colors.h"
#include "core/theme/theme_tokens.h"
#include "notifiers/member_notifier.h"
#include "notifiers/project_notifier.h"
#include "providers/member_provider.h"
#include "providers/project_provider.h"
#include "providers/task_provider.h"
#include "screens/design_task_page/advance_stage_popup.h"
#include "components/pill_switch.h"
#include "screens/design_task_page/task_details_cards.h"
#include "screens/design_task_page/task_details_rules.h"

#include <toolkit/async/launch.h>
#include <toolkit/navigation/navigator.h>

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QScrollArea>
#include <QStackedWidget>
#include <QVBoxLayout>

namespace oz {
namespace {

// The members answer the assignee's name; without them it reads "Unassigned".
QCoro::Task<> loadMembers(tk::Ref ref)
{
    (void)co_await ref.notifier(memberNotifierProvider).members();
}

// These are page indices in the stack, so the faces must be inserted in this order, without gaps.
enum TaskDetailsFace { kTaskDetailsMissing, kTaskDetailsShown };

// The content's entrance: it slides in from 5 % of its width to the right on an ease-out-cubic
// curve while it fades in over the last 80 % of the time on an ease-out one, painted as an
// effect and removed at the end.
void playTaskDetailsEntrance(QWidget *content)
{
    EntranceEffect::play(content, std::chrono::milliseconds(TaskDetailsScreen::kEntranceMs),
                         [](QPainter &painter, const QPixmap &picture, QPointF at, qreal progress) {
                             // The width is taken in device-independent pixels, so the distance is
                             // the same on a high-density screen: content 1000 wide starts 50 to
                             // the right.
                             const qreal slide = (1 - motion::easeOutCubic(progress)) * 0.05 * picture.deviceIndependentSize().width();
                             // The fade multiplies the opacity the painter already has, so an
                             // outer fade is kept. The interval maps progress 0.2 to 0 and 1.0 to
                             // 1; progress 0.6 is halfway, before easing.
                             painter.setOpacity(painter.opacity() * motion::easeOut(motion::interval(progress, 0.2, 1.0)));
                             painter.drawPixmap(at + QPointF(slide, 0), picture);
                         });
}

QString taskDetailsBadgeStyle(const QColor &colour)
{
    // The names are written with their alpha part, since the default form of name() drops it and
    // the faint background would turn solid.
    return QStringLiteral("color: %1; background: %2; border-radius: 10px; padding: 2px 10px;")
        .arg(colour.name(QColor::HexArgb), faded(colour, 0.1).name(QColor::HexArgb));
}

} // namespace

// The order matters: buildBody() sets m_content, which the entrance needs, and both builders must
// have run before the watches, whose callbacks end in render() and write to the widgets made
// there.
TaskDetailsScreen::TaskDetailsScreen(tk::Ref ref, int taskId, ScreenTheme theme, QWidget *parent)
    : QWidget(parent)
    , m_ref(std::move(ref))
    , m_taskId(taskId)
    , m_theme(std::move(theme))
    , m_faces(new QStackedWidget)
{
    setObjectName(QStringLiteral("taskDetailsScreen"));

    auto *missing = plainLabel(QStringLiteral("missingText"), QStringLiteral("This task is not among the loaded tasks"), type::heading(),
                               m_theme, colours::kInkMuted);
    missing->setAlignment(Qt::AlignCenter);
    m_faces->insertWidget(kTaskDetailsMissing, missing);
    m_faces->insertWidget(kTaskDetailsShown, buildBody());

    auto *page = new QVBoxLayout(this);
    page->setContentsMargins(0, 0, 0, 0);
    page->setSpacing(0);
    page->addWidget(buildHeader());
    page->addWidget(m_faces, 1);
    playTaskDetailsEntrance(m_content);

    // The row is empty while the task is not loaded. An open card gets the new copy before the
    // page redraws, so the stage it offers follows the task; it needs a whole task, so an empty
    // row is not passed on.
    m_ref.watch(taskByIdProviderSimple(m_taskId), this, [this](const TaskRow &task) {
        m_task = task;
        if (m_popup && m_task)
            m_popup->setTask(*m_task);
        render();
    });
    // The whole state is kept, because which project to show depends on the task, which may arrive
    // later or change; render() does the lookup.
    m_ref.watch(projectNotifierProvider, this, [this](const ProjectState &state) {
        m_projects = state;
        render();
    });
    m_ref.watch(memberNotifierProvider, this, [this](const MemberState &state) {
        m_members = state.members;
        render();
    });
    tk::launch(this, loadMembers(m_ref));
    // The files may come before the task: they are held in m_artworks, and render() draws them
    // again once there is a task.
    tk::launch(this, loadArtworks());
}

// Makes the bar with the back button, the titles and the two stage buttons. The texts start empty;
// render() fills them and decides which button is seen.
QWidget *TaskDetailsScreen::buildHeader()
{
    auto *header = new QWidget;
    header->setObjectName(QStringLiteral("header"));
    // Asks Qt to draw the style sheet's background and border for this bare QWidget.
    header->setAttribute(Qt::WA_StyledBackground);
    keepStyleSheet(header, [this] {
        // The #header selector confines the rules to the bar; without it the border and background
        // would pass to the widgets inside. The colours are read within the function, so a later
        // call gives the tones of that moment.
        return QStringLiteral("#header { background: %1; border-bottom: 1px solid %2; }")
            .arg(m_theme(colours::kSurface).name(QColor::HexArgb), m_theme(colours::kBorder).name(QColor::HexArgb));
    });
    auto *row = new QHBoxLayout(header);
    row->setContentsMargins(space::k24, space::k20, space::k40, space::k20);
    row->setSpacing(space::k16);

    auto *back = new RoleButton(QStringLiteral("back"), QString(), ButtonRole::ghost, m_theme);
    back->setKitIcon(AppIcon::ArrowBack);
    back->setRound(true);
    back->setToolTip(QStringLiteral("Back to project"));
    connect(back, &QAbstractButton::clicked, this, [this] {
        // The navigator is looked up at the click, not while the page is being built and has no
        // place in a window yet. Without one the click does nothing.
        if (tk::Navigator *navigator = tk::Navigator::of(this))
            navigator->popIfTop(this);
    });
    row->addWidget(back, 0, Qt::AlignTop);

    auto *titles = new QVBoxLayout;
    titles->setSpacing(space::k6);
    m_name = plainParagraph(QStringLiteral("taskName"), QString(), AppFonts::ui(26, 700), m_theme, colours::kInk);
    titles->addWidget(m_name);
    auto *projectRow = new QHBoxLayout;
    projectRow->setSpacing(space::k8);
    auto *folder = new QLabel;
    folder->setFixedSize(16, 16);
    // A pixmap has its colour baked in, so a new tone needs a new picture, not just a repaint.
    keepToned(folder, [this, folder] { folder->setPixmap(appIcon(AppIcon::FolderOpen, m_theme(colours::kInkMuted), 16).pixmap(16, 16)); });
    m_project = plainLineLabel(QStringLiteral("projectName"), QString(), type::body(), m_theme, colours::kInkMuted);
    m_badge = new QLabel;
    m_badge->setObjectName(QStringLiteral("statusBadge"));
    // Keeps a stage label from being read as rich text.
    m_badge->setTextFormat(Qt::PlainText);
    m_badge->setFont(type::badge());
    // The badge's colour depends on both theme and status, so it is set here for the tone and in
    // render() for the task. The check covers the time before a task has arrived.
    keepToned(m_badge, [this] {
        if (m_task)
            m_badge->setStyleSheet(taskDetailsBadgeStyle(m_theme.tone(toQColor(m_task->componentHelper().color))));
    });
    projectRow->addWidget(folder);
    projectRow->addWidget(m_project);
    projectRow->addSpacing(space::k8);
    projectRow->addWidget(m_badge);
    projectRow->addStretch(1);
    titles->addLayout(projectRow);
    row->addLayout(titles, 1);

    // Both buttons are always made, but at most one is visible: advancing is offered while pending
    // or designing, approval while waiting for approval.
    m_approve = new RoleButton(QStringLiteral("approveDesign"), QStringLiteral("Approve Deisgn Stage"), ButtonRole::outlined, m_theme);
    m_approve->setKitIcon(FormIcon::Check);
    m_advance = new RoleButton(QStringLiteral("advanceStage"), QStringLiteral("Advance Stage"), ButtonRole::primary, m_theme);
    m_advance->setKitIcon(AppIcon::ArrowForward, IconPlace::trailing);
    connect(m_approve, &QAbstractButton::clicked, this, [this] { approveDesign(); });
    connect(m_advance, &QAbstractButton::clicked, this, [this] { advance(); });
    row->addWidget(m_approve, 0, Qt::AlignVCenter);
    row->addWidget(m_advance, 0, Qt::AlignVCenter);
    return header;
}

// Makes the scrolling content and stores the labels and layouts that render() and renderArtworks()
// fill. The left column holds the details, description and artworks, the right one the settings
// and timeline, sharing the width two to one.
QWidget *TaskDetailsScreen::buildBody()
{
    auto *body = new QWidget;
    auto *columns = new QHBoxLayout(body);
    columns->setContentsMargins(space::k40, space::k40, space::k40, space::k40);
    columns->setSpacing(space::k24);
    auto *left = new QVBoxLayout;
    left->setSpacing(space::k24);
    auto *right = new QVBoxLayout;
    right->setSpacing(space::k24);
    columns->addLayout(left, 2);
    columns->addLayout(right, 1);

    const DetailsCard info = detailsCard(QStringLiteral("taskInfoCard"), QStringLiteral("Task Details"), m_theme);
    m_assignee = addDetailsRow(info.body, QStringLiteral("assignee"), QStringLiteral("Assignee"), m_theme);
    m_created = addDetailsRow(info.body, QStringLiteral("created"), QStringLiteral("Created"), m_theme);
    m_artworkCount = addDetailsRow(info.body, QStringLiteral("totalArtworks"), QStringLiteral("Total Artworks"), m_theme);
    left->addWidget(info.card);

    const DetailsCard description = detailsCard(QStringLiteral("descriptionCard"), QStringLiteral("Description"), m_theme);
    m_description = plainParagraph(QStringLiteral("description"), QString(), type::body(), m_theme, colours::kInkSoft);
    m_description->setTextInteractionFlags(Qt::TextSelectableByMouse);
    description.body->addWidget(m_description);
    left->addWidget(description.card);

    const DetailsCard artworks = detailsCard(QStringLiteral("artworksSection"), QStringLiteral("Artworks"), m_theme);
    m_artworkBadge = new QLabel;
    m_artworkBadge->setObjectName(QStringLiteral("artworkBadge"));
    m_artworkBadge->setFont(type::badge());
    // This colour depends on the theme alone, so unlike the status badge it needs no restyling in
    // render().
    keepToned(m_artworkBadge, [this] { m_artworkBadge->setStyleSheet(taskDetailsBadgeStyle(m_theme(colours::kPrimary))); });
    artworks.titleRow->addWidget(m_artworkBadge);
    // The stretch holds the title and count at the left and pushes "Upload" to the right edge.
    artworks.titleRow->addStretch(1);
    m_upload = new RoleButton(QStringLiteral("upload"), QStringLiteral("Upload"), ButtonRole::tonal, m_theme);
    m_upload->setButtonSize(ButtonSize::small);
    m_upload->setKitIcon(AppIcon::FolderOpen);
    connect(m_upload, &QAbstractButton::clicked, this, [this] { pickArtworks(); });
    artworks.titleRow->addWidget(m_upload);
    // The empty notice and the list both sit in the card for good; renderArtworks() shows one and
    // hides the other, so neither is rebuilt when the first file arrives.
    auto *empty = new QWidget;
    empty->setObjectName(QStringLiteral("artworksEmpty"));
    auto *emptyColumn = new QVBoxLayout(empty);
    emptyColumn->setContentsMargins(0, space::k24, 0, space::k24);
    emptyColumn->setSpacing(space::k8);
    auto *cloud = new QLabel;
    cloud->setFixedSize(48, 48);
    keepToned(cloud, [this, cloud] { cloud->setPixmap(appIcon(AppIcon::FolderOpen, m_theme(colours::kInkFaint), 48).pixmap(48, 48)); });
    emptyColumn->addWidget(cloud, 0, Qt::AlignHCenter);
    QLabel *none = plainLabel(QStringLiteral("emptyTitle"), QStringLiteral("No artworks yet"), type::heading(), m_theme, colours::kInk);
    QLabel *hint = plainLabel(QStringLiteral("emptyHint"), QStringLiteral("Upload your first artwork to get started"), type::bodySmall(),
                              m_theme, colours::kInkMuted);
    none->setAlignment(Qt::AlignHCenter);
    hint->setAlignment(Qt::AlignHCenter);
    emptyColumn->addWidget(none);
    emptyColumn->addWidget(hint);
    auto *list = new QWidget;
    list->setObjectName(QStringLiteral("artworksList"));
    m_artworkList = new QVBoxLayout(list);
    m_artworkList->setContentsMargins(0, 0, 0, 0);
    m_artworkList->setSpacing(space::k8);
    m_artworksEmpty = empty;
    m_artworksShown = list;
    artworks.body->addWidget(empty);
    artworks.body->addWidget(list);
    left->addWidget(artworks.card);
    // Takes up spare height, so the cards keep their natural size at the top when the other column
    // is taller.
    left->addStretch(1);

    const DetailsCard settings = detailsCard(QStringLiteral("settingsCard"), QStringLiteral("Settings"), m_theme);
    auto *autoRow = new QHBoxLayout;
    auto *autoTexts = new QVBoxLayout;
    autoTexts->setSpacing(space::k2);
    autoTexts->addWidget(plainLineLabel(QStringLiteral("autoAdvanceLabel"), QStringLiteral("Auto-advance"), AppFonts::ui(14, 600), m_theme, colours::kInk));
    autoTexts->addWidget(plainParagraph(QStringLiteral("autoAdvanceHint"), QStringLiteral("Automatically move to next stage"), type::caption(),
                                        m_theme, colours::kInkMuted));
    autoRow->addLayout(autoTexts, 1);
    // Kept for this opening only: nothing reads it yet.
    m_autoAdvance = new PillSwitch(QStringLiteral("autoAdvance"), m_theme);
    autoRow->addWidget(m_autoAdvance, 0, Qt::AlignVCenter);
    settings.body->addLayout(autoRow);
    right->addWidget(settings.card);

    const DetailsCard activity = detailsCard(QStringLiteral("activityCard"), QStringLiteral("Activity Timeline"), m_theme);
    // The timeline is the card's whole body layout, and render() empties it from the first item
    // on. Anything else added to this body would be deleted with the entries.
    m_timeline = activity.body;
    right->addWidget(activity.card);
    right->addStretch(1);

    auto *scroll = new QScrollArea;
    scroll->setObjectName(QStringLiteral("content"));
    scroll->setWidget(body);
    // The body follows the viewport's width, which matters because the horizontal bar is switched
    // off: a wider body would be cut with no way to scroll to it.
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll->viewport()->setAutoFillBackground(false);
    // Must come after setWidget(), which turns the body's background filling on. With both fills
    // off, the page colour from paintEvent() shows through.
    body->setAutoFillBackground(false);
    keepSlimScrollBar(scroll, m_theme, QMargins(0, 4, 4, 4));
    m_content = scroll;
    return m_content;
}

void TaskDetailsScreen::paintEvent(QPaintEvent *)
{
    // Paints the page colour under the header and the content; the scroll area is left unfilled
    // and relies on it.
    QPainter(this).fillRect(rect(), m_theme(colours::kPage));
}

// Redraws the page from the stored task, projects, members, artworks and m_moving. It can be
// called at any time after the constructor has built the widgets, and repeated calls give the same
// page. The watches and setMoving() all go through it.
void TaskDetailsScreen::render()
{
    m_faces->setCurrentIndex(m_task ? kTaskDetailsShown : kTaskDetailsMissing);
    m_advance->setVisible(m_task && offersAdvanceStage(m_task->status()));
    m_approve->setVisible(m_task && offersDesignApproval(m_task->status()));
    // Set before the early return below, so the buttons follow m_moving even when there is no
    // task.
    m_advance->setEnabled(!m_moving);
    m_approve->setEnabled(!m_moving);
    // Only the header needs clearing, because it stays in view; the old texts in the body are
    // hidden behind the other face and are written anew when a task returns.
    if (!m_task) {
        m_name->setText(QString());
        m_project->setText(QString());
        m_badge->hide();
        return;
    }
    const Task &task = *m_task;
    m_name->setText(task.name);
    const ProjectRow project = m_projects.projectById(task.projectId);
    // A project that is not loaded leaves the bare "Project: " until the project watch brings it
    // and redraws.
    m_project->setText(QStringLiteral("Project: ") + (project ? project->name : QString()));
    m_badge->setText(task.componentHelper().label);
    m_badge->setStyleSheet(taskDetailsBadgeStyle(m_theme.tone(toQColor(task.componentHelper().color))));
    m_badge->show();

    m_assignee->setText(assigneeName(task, m_members));
    m_created->setText(localMonthDayYear(taskCreatedOn(task)));
    m_description->setText(task.description);

    // takeAt() hands over the item but not its widget, so both are deleted; freeing the item alone
    // would leave the old entry on screen. It returns null on an empty layout, which ends the
    // loop.
    while (QLayoutItem *item = m_timeline->takeAt(0)) {
        delete item->widget();
        delete item;
    }
    for (const TaskTimelineEntry &entry : taskTimeline(task))
        m_timeline->addWidget(timelineItem(entry, m_theme));
    renderArtworks();
}

// Called by render() and by loadArtworks() when new files have come, so an upload refreshes the
// list without redrawing the rest. It reads just m_artworks and needs no task.
void TaskDetailsScreen::renderArtworks()
{
    const QString count = QString::number(m_artworks.size());
    // The same count goes to the details row and to the badge beside the section title, which
    // keeps the two in agreement.
    m_artworkCount->setText(count);
    m_artworkBadge->setText(count);
    m_artworksEmpty->setVisible(m_artworks.empty());
    m_artworksShown->setVisible(!m_artworks.empty());
    // The old rows go first, since the loop below appends one for each file; without this a second
    // call would list three files as six.
    while (QLayoutItem *item = m_artworkList->takeAt(0)) {
        delete item->widget();
        delete item;
    }
    for (const TaskAttachment &file : m_artworks) {
        QLabel *row = plainLineLabel(QStringLiteral("artwork"), file.fileName, type::body(), m_theme, colours::kInk);
        m_artworkList->addWidget(row);
    }
}

// runMove() calls this with true before it sends anything and with false at its end. The flag
// makes advance() and approveDesign() return early, and the redraw greys their buttons out
// meanwhile.
void TaskDetailsScreen::setMoving(bool moving)
{
    m_moving = moving;
    render();
}

} // namespace oz
