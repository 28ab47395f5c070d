/*
 * Shows one stage of a project: its status, description, deadline, reported issue and the tasks
 * filed under its log. The constructor builds the fixed parts from its own copy of the log, then
 * subscribes to the task state. render() fills in the parts that change: the issue box, the task
 * count, the task cards and the issue button. It runs from the task subscription and from the two
 * issue dialogs, which first change m_hasIssues and m_issueText. Dialog callbacks hold a guarded
 * pointer to the page, as they may run after it is gone. The issue button floats over the page
 * outside its layout, so it is placed by hand on resize and after rendering.
 */
#include "screens/projects/progress_log_screen.h"

#include "components/app_icon.h"
#include "components/plain_label.h"
#include "components/role_button.h"
#include "components/status_circle.h"
#include "core/theme/app_fonts.h"
#include "core/theme/theme_tokens.h"
#include "providers/task_provider.h"
#include "screens/projects/progress_log_dialogs.h"
#include "screens/projects/page_parts.h"
#include "screens/projects/progress_log_rules.h"
#include "screens/projects/project_icons.h"
#include "screens/projects/status_badge.h"
#include "components/surface_card.h"

#include <toolkit/navigation/navigator.h>

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QScrollArea>
#include <QVBoxLayout>

namespace oz {
namespace {

// Empty room below the last task card, because the floating issue button lies over the bottom of
// the scroll area.
constexpr int kStageTrailingRoom = 80;

// Without wrap the text becomes a single-line label, with wrap a paragraph. The theme and the
// colour change places in the calls below.
QLabel *stageText(const QString &name, const QString &value, const QFont &font, QRgb colour, const ScreenTheme &theme, bool wrap = false)
{
    return wrap ? plainParagraph(name, value, font, theme, colour) : plainLineLabel(name, value, font, theme, colour);
}

// A dot of `side` across, or a small check badge.
class StageMark final : public QWidget
{
public:
    // The side is fixed here, and paintEvent takes the circle's diameter from the widget's width,
    // so the size is held in one place.
    StageMark(QRgb colour, int side, bool check, ScreenTheme theme) : m_colour(colour), m_check(check), m_theme(std::move(theme))
    {
        setFixedSize(side, side);
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        paintStatusCircle(painter, QRectF(rect()),
                          {.diameter = width(), .fill = m_colour, .mark = m_check ? StatusMark::check : StatusMark::none}, m_theme);
    }

private:
    // Kept as the raw colour; the theme is handed to paintStatusCircle along with it.
    QRgb m_colour;
    bool m_check;
    ScreenTheme m_theme;
};

// The card's layout must stay a QVBoxLayout: the constructor casts layout() back to that type
// without a check, for both the status card and the detail card.
SurfaceCard *stageCard(const ScreenTheme &theme)
{
    auto *surface = new SurfaceCard(radius::k16, theme);
    auto *column = new QVBoxLayout(surface);
    column->setContentsMargins(space::k20, space::k20, space::k20, space::k20);
    column->setSpacing(space::k16);
    return surface;
}

// A muted value is drawn in the faint ink, which marks placeholder text such as a missing
// description or deadline. The value wraps, while its label stays on one line.
QWidget *stageDetailRow(const QString &label, const QString &value, bool muted, const ScreenTheme &theme)
{
    auto *row = new QWidget;
    auto *column = new QVBoxLayout(row);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(space::k4);
    column->addWidget(stageText(QStringLiteral("detailLabel"), label, type::label(), colours::kInkMuted, theme));
    column->addWidget(stageText(QStringLiteral("detail:") + label, value, type::body(), muted ? colours::kInkFaint : colours::kInk, theme, true));
    return row;
}

// The light red box of a reported issue, naming the log's own issue.
class StageIssueBox final : public QWidget
{
public:
    StageIssueBox(ProgressIssue issue, ScreenTheme theme) : m_theme(std::move(theme))
    {
        // ProgressLogScreen::issueBox() finds the box by this object name, so the two strings must
        // stay equal.
        setObjectName(QStringLiteral("issueBox"));
        auto *icon = new QLabel;
        icon->setPixmap(lineDrawingIcon(projectIcons::kWarning, m_theme(colours::kDanger), 18).pixmap(18, 18));
        auto *heading = new QHBoxLayout;
        heading->setSpacing(space::k8);
        heading->addWidget(icon);
        // The stretch gives the heading all the width the icon leaves.
        heading->addWidget(stageText(QStringLiteral("issueHeading"), QStringLiteral("Issue Reported"), type::heading(), colours::kDangerInk, m_theme), 1);
        auto *column = new QVBoxLayout(this);
        column->setContentsMargins(space::k14, space::k12, space::k14, space::k12);
        column->setSpacing(space::k6);
        column->addLayout(heading);
        column->addWidget(stageText(QStringLiteral("issueName"), nameText(issue), type::body(), colours::kDangerInk, m_theme, true));
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(QPen(m_theme(colours::kDanger), 1));
        painter.setBrush(m_theme(colours::kDangerSoft));
        // The pen is centred on the path, so moving in by half a pixel keeps the whole 1-pixel
        // border inside the widget.
        painter.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), radius::k12, radius::k12);
    }

private:
    ScreenTheme m_theme;
};

// A task counts as done once it has a completion date. Done tasks get the blue dot, a struck and
// fainter name, and a check badge at the right.
QWidget *stageTaskCard(const Task &task, const ScreenTheme &theme)
{
    const bool done = task.dateCompleted.has_value();
    auto *surface = new SurfaceCard(radius::k12, theme);
    surface->setObjectName(QStringLiteral("taskCard"));
    auto *row = new QHBoxLayout(surface);
    row->setContentsMargins(space::k16, space::k14, space::k16, space::k14);
    row->setSpacing(space::k12);
    // The dot stands level with the name's first line.
    auto *dot = new QVBoxLayout;
    dot->setContentsMargins(0, space::k6, 0, 0);
    dot->addWidget(new StageMark(done ? kJobDoneDot : kJobOpenDot, 10, false, theme));
    // The stretch takes up the remaining height, so the dot stays at the top when the description
    // makes the card taller.
    dot->addStretch();
    row->addLayout(dot);
    auto *lines = new QVBoxLayout;
    lines->setSpacing(space::k4);
    QFont nameFont = AppFonts::ui(15, 600);
    // The strike has to be in the font before the label is made, since stageText receives the
    // finished font.
    nameFont.setStrikeOut(done);
    lines->addWidget(stageText(done ? QStringLiteral("doneTask") : QStringLiteral("openTask"), task.name, nameFont,
                          done ? colours::kInkFaint : colours::kInk, theme));
    if (!task.description.isEmpty()) {
        QLabel *description = stageText(QStringLiteral("taskDescription"), task.description, type::bodySmall(), colours::kInkMuted, theme, true);
        // Limits the description to two lines of the label's own font: a line spacing of 18 gives
        // a height of 36, and text beyond that is cut off.
        description->setMaximumHeight(description->fontMetrics().lineSpacing() * 2);
        lines->addWidget(description);
    }
    row->addLayout(lines, 1);
    if (done)
        row->addWidget(new StageMark(kJobDoneDot, 20, true, theme), 0, Qt::AlignTop);
    return surface;
}

} // namespace

// Members are initialised in the order the header declares them, which the list relies on: m_log
// comes before the issue and description values read from it, m_theme before the widgets that use
// it, and m_details before m_detailRows, which is its layout. The log and theme parameters are
// moved from, so the body uses the members. m_issueButton gets the page as its parent directly
// because no layout will adopt it.
ProgressLogScreen::ProgressLogScreen(tk::Ref ref, ProgressLog log, ScreenTheme theme, QWidget *parent)
    : QWidget(parent)
    , m_ref(std::move(ref))
    , m_log(std::move(log))
    , m_theme(std::move(theme))
    , m_hasIssues(m_log.hasIssues())
    , m_issueText(nameText(m_log.issue))
    , m_descriptionText(m_log.description.value_or(QString()))
    , m_details(stageCard(m_theme))
    , m_detailRows(static_cast<QVBoxLayout *>(m_details->layout()))
    , m_count(stageText(QStringLiteral("taskCount"), QString(), type::label(), colours::kPrimary, m_theme))
    , m_taskCards(new QWidget)
    , m_edit(new RoleButton(QStringLiteral("editButton"), QString(), ButtonRole::ghost, m_theme))
    , m_issueButton(new RoleButton(QStringLiteral("issueButton"), QString(), ButtonRole::primary, m_theme, this))
{
    setObjectName(QStringLiteral("progressLogScreen"));
    // The marker and the badge come from the same look, so the status card cannot show two
    // different states.
    const ProgressStatusLook look = progressStatusLook(m_log.progressStatus(), ProgressPage::stage);
    m_badge = new StatusBadge(look.badge, look.badgeColour, m_theme);

    RoleButton *back = pageBackButton(this, m_theme);
    m_edit->setKitIcon(AppIcon::Description);
    m_edit->setToolTip(QStringLiteral("Edit details"));
    m_edit->setAccessibleName(QStringLiteral("Edit details"));
    connect(m_edit, &QAbstractButton::clicked, this, [this] {
        // The dialog opens with m_descriptionText rather than the log's description, so a second
        // edit in the same visit starts from the text entered before. The QPointer turns null when
        // the page is destroyed, and the edit is then dropped.
        showEditDetailsDialog(this, m_descriptionText, [page = QPointer(this)](QString text) {
            if (page)
                page->m_descriptionText = std::move(text);
        }, m_theme);
    });
    connect(m_issueButton, &QAbstractButton::clicked, this, &ProgressLogScreen::toggleIssueState);

    auto *titles = new QVBoxLayout;
    titles->setSpacing(space::k2);
    titles->addWidget(stageText(QStringLiteral("title"), stageTitle(m_log.status), type::title(), colours::kInk, m_theme));
    titles->addWidget(stageText(QStringLiteral("subtitle"), QStringLiteral("Progress Details"), type::bodySmall(), colours::kInkMuted, m_theme));
    auto *header = new QHBoxLayout;
    header->setContentsMargins(space::k16, space::k12, space::k16, space::k8);
    header->setSpacing(space::k8);
    header->addWidget(back, 0, Qt::AlignTop);
    header->addLayout(titles, 1);
    header->addWidget(m_edit, 0, Qt::AlignTop);

    SurfaceCard *status = stageCard(m_theme);
    status->setObjectName(QStringLiteral("statusCard"));
    auto *statusRow = new QHBoxLayout;
    statusRow->setSpacing(space::k16);
    statusRow->addWidget(new StatusCircle(look.marker, m_theme));
    auto *statusTexts = new QVBoxLayout;
    statusTexts->setSpacing(space::k6);
    statusTexts->addWidget(stageText(QStringLiteral("stageName"), stageTitle(m_log.status), AppFonts::ui(18, 700), colours::kInk, m_theme));
    statusTexts->addWidget(m_badge);
    statusRow->addLayout(statusTexts);
    statusRow->addStretch(1);
    // The cast relies on stageCard() having installed a QVBoxLayout.
    static_cast<QVBoxLayout *>(status->layout())->addLayout(statusRow);

    m_details->setObjectName(QStringLiteral("detailCard"));
    // A missing description and an empty one are treated alike: both show the placeholder in the
    // faint ink.
    const bool described = m_log.description && !m_log.description->isEmpty();
    m_detailRows->addWidget(stageDetailRow(QStringLiteral("Description"), described ? *m_log.description : QStringLiteral("No description provided"),
                                      !described, m_theme));
    // This is the last fixed row; render() appends the issue box below it when there is one.
    m_detailRows->addWidget(stageDetailRow(QStringLiteral("Deadline"), stageDeadline(m_log.dueDate), !m_log.dueDate, m_theme));

    m_count->setContentsMargins(space::k8, space::k2, space::k8, space::k2);
    auto *tasksHeading = new QHBoxLayout;
    tasksHeading->setSpacing(space::k8);
    tasksHeading->addWidget(stageText(QStringLiteral("tasksHeading"), QStringLiteral("Tasks"), AppFonts::ui(16, 700), colours::kInk, m_theme));
    tasksHeading->addWidget(m_count);
    tasksHeading->addStretch();
    // The new layout installs itself on m_taskCards, so the layout() calls here and in render()
    // have something to return.
    new QVBoxLayout(m_taskCards);
    m_taskCards->layout()->setContentsMargins(0, 0, 0, 0);
    m_taskCards->layout()->setSpacing(space::k10);

    auto *body = new QWidget;
    auto *column = new QVBoxLayout(body);
    column->setContentsMargins(space::k16, space::k8, space::k16, 0);
    column->setSpacing(space::k16);
    column->addWidget(status);
    column->addWidget(m_details);
    column->addLayout(tasksHeading);
    column->addWidget(m_taskCards);
    column->addSpacing(kStageTrailingRoom);
    // The stretch takes the spare height when there are few tasks, so the cards keep to the top.
    column->addStretch(1);
    QScrollArea *scroll = pageScroll(QStringLiteral("progressLogScroll"), body);

    // The header stays outside the scroll area and so remains in view while the body scrolls. The
    // issue button is left out of this layout on purpose: it overlaps the body.
    auto *page = new QVBoxLayout(this);
    page->setContentsMargins(0, 0, 0, 0);
    page->setSpacing(0);
    page->addLayout(header);
    page->addWidget(scroll, 1);

    m_issueButton->setButtonSize(ButtonSize::medium);
    // Set up last, because the callback runs render(), which needs the card layouts and buttons
    // prepared above. The constructor does not call render() itself. The tasks are narrowed to
    // this log before they are stored, so m_tasks holds no other stage's tasks.
    m_ref.watch(taskNotifierProvider, this, [this](const TaskState &state) {
        m_tasks = tasksOfLog(state.tasks, m_log.id);
        render();
    });
}

// Searches the detail card's children by name instead of keeping a pointer, so the result cannot
// dangle after render() deletes the box.
QWidget *ProgressLogScreen::issueBox() const
{
    return m_details->findChild<QWidget *>(QStringLiteral("issueBox"));
}

void ProgressLogScreen::toggleIssueState()
{
    // Both dialogs receive a callback that may run after this page has been destroyed; the guarded
    // pointer lets it return without touching the page.
    const QPointer<ProgressLogScreen> page(this);
    // The flag is changed inside the callbacks, not here, so opening a dialog alone alters nothing
    // on the page.
    if (m_hasIssues) {
        showResolveIssueDialog(this, [page] {
            if (!page)
                return;
            page->m_hasIssues = false;
            page->m_issueText.clear();
            page->render();
        }, m_theme);
        return;
    }
    showReportIssueDialog(this, [page](QString typed) {
        if (!page)
            return;
        page->m_hasIssues = true;
        // The typed text is kept for issueText(); the box that render() adds names the issue
        // stored in the log.
        page->m_issueText = std::move(typed);
        page->render();
    }, m_theme);
}

// Brings the changing widgets in line with m_hasIssues and m_tasks. It can run any number of
// times: the issue box is added or removed only when its presence differs from the flag, and the
// task cards are rebuilt from nothing.
void ProgressLogScreen::render()
{
    // Deleting the box at once also takes it out of its parent and layout, so the next issueBox()
    // call returns nullptr. A deferred delete would leave it to be found until the event loop ran.
    QWidget *box = issueBox();
    if (m_hasIssues && !box)
        m_detailRows->addWidget(new StageIssueBox(m_log.issue, m_theme));
    else if (!m_hasIssues && box)
        delete box;

    m_count->setText(QStringLiteral("%1 tasks").arg(m_tasks.size()));
    // Limited to direct children, since deleting a card deletes the widgets inside it; a recursive
    // list would hold those too and delete them twice. The layout is not a widget and survives for
    // the new cards.
    qDeleteAll(m_taskCards->findChildren<QWidget *>(Qt::FindDirectChildrenOnly));
    for (const TaskRow &task : m_tasks)
        m_taskCards->layout()->addWidget(stageTaskCard(*task, m_theme));

    if (m_hasIssues) {
        m_issueButton->setLabel(QStringLiteral("Mark as Resolved"));
        m_issueButton->setRole(ButtonRole::primary);
        m_issueButton->setAccent(colours::kSuccess);
        m_issueButton->setKitIcon(FormIcon::Check);
    } else {
        m_issueButton->setLabel(QStringLiteral("Report Issue"));
        m_issueButton->setRole(ButtonRole::destructive);
        m_issueButton->setKitIcon(FormIcon::Error);
    }
    // The scroll area joined the page after this button was created and would otherwise cover it.
    m_issueButton->raise();
    // The label has just changed and with it possibly the size hint, so the button is placed again
    // even though the page kept its size.
    placeIssueButton();
}

void ProgressLogScreen::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    placeIssueButton();
}

// Measures from the bottom right corner using the button's current size hint. On a page 400 wide,
// a button 160 wide with a gap of 24 starts at 400 - 160 - 24 = 216.
void ProgressLogScreen::placeIssueButton()
{
    const QSize button = m_issueButton->sizeHint();
    m_issueButton->setGeometry(width() - button.width() - space::k24, height() - button.height() - space::k24, button.width(), button.height());
}

void ProgressLogScreen::paintEvent(QPaintEvent *)
{
    QPainter(this).fillRect(rect(), m_theme(colours::kPage));
}

} // namespace oz
