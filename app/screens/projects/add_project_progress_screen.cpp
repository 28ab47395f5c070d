/*
 * Builds the page that adds a stage to a project's timeline, and runs its save. Each field reports
 * a pick to a choose method, which keeps the value in a member and writes it back to the field;
 * the description stays in its text area until Save. validateAndSave then checks these values,
 * sends them as one log, and closes the page once the server has answered. setSaving brackets the
 * request: its flag turns away a second save, and the busy overlay follows it.
 */
#include "screens/projects/add_project_progress_screen.h"

#include "components/app_icon.h"
#include "components/busy_overlay.h"
#include "components/form_kit/modal_dropdown.h"
#include "components/form_kit/modal_field.h"
#include "components/form_kit/modal_textarea.h"
#include "components/plain_label.h"
#include "components/role_button.h"
#include "components/toast/app_toast.h"
#include "core/models/progress_log.h"
#include "core/theme/app_fonts.h"
#include "core/theme/theme_tokens.h"
#include "providers/progress_log_provider.h"
#include "providers/project_provider.h"
#include "screens/projects/picked_date_field.h"
#include "screens/projects/page_parts.h"
#include "screens/projects/progress_log_rules.h"

#include <toolkit/async/context_destroyed.h>
#include <toolkit/async/guarded.h>
#include <toolkit/async/guarded_call.h>
#include <toolkit/async/launch.h>
#include <toolkit/navigation/navigator.h>

#include <QDebug>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QScrollArea>
#include <QVBoxLayout>

namespace oz {
namespace {

constexpr int kAddProgressHeaderHeight = 71;
// The server's answer when the project's previous stage already is the one asked for.
constexpr int kAlreadyLogged = 209;

// E has to be named by the caller, because it appears nowhere in the parameters. The items keep
// the order of the values passed in.
template<typename E>
std::vector<ModalDropdownItem<E>> itemsOf(const auto &values)
{
    std::vector<ModalDropdownItem<E>> items;
    for (E value : values)
        items.push_back({value, capitalizedName(value)});
    return items;
}

// A project that is not there gives an empty status instead of a null dereference, so the page can
// still be built.
QString statusOfProject(const ProjectRow &project)
{
    return project ? project->status : QString();
}

} // namespace

// The initialisers lean on the order of the members in the class: m_ref and m_projectId must be
// set before m_statuses reads the project through them, and m_theme and m_statuses before the
// fields that take them. The parameters are moved from, so the later initialisers use the members.
AddProjectProgressScreen::AddProjectProgressScreen(tk::Ref ref, QString projectId, bool isReadMode, ScreenTheme theme, QWidget *parent)
    : QWidget(parent)
    , m_ref(std::move(ref))
    , m_projectId(std::move(projectId))
    , m_theme(std::move(theme))
    // Worked out once: a stage the project takes while the page is open stays offered.
    , m_statuses(offeredStatuses(statusOfProject(m_ref.read(projectByIdProvider(m_projectId)))))
    , m_statusField(new ModalDropdown<Status>({.items = itemsOf<Status>(m_statuses), .onChanged = [this](std::optional<Status> status) {
                                                   // An empty report is dropped, so a stage once chosen
                                                   // stays chosen until another replaces it.
                                                   if (status)
                                                       chooseStatus(*status);
                                               }},
                                              m_theme))
    , m_description(new ModalTextarea(QStringLiteral("Enter update description"), m_theme))
    , m_descriptionError(plainParagraph(QStringLiteral("descriptionError"), QString(), type::caption(), m_theme, colours::kDanger))
    , m_deadlineField(new PickedDateField({.onPicked = [this](QDate day) { chooseDeadline(day); }}, m_theme))
    , m_issueField(new ModalDropdown<ProgressIssue>({.value = ProgressIssue::none,
                                                     .items = itemsOf<ProgressIssue>(enumValues<ProgressIssue>()),
                                                     .onChanged =
                                                         [this](std::optional<ProgressIssue> issue) {
                                                             if (issue)
                                                                 chooseIssue(*issue);
                                                         }},
                                                    m_theme))
    , m_save(new RoleButton(QStringLiteral("saveButton"), QStringLiteral("Save"), ButtonRole::primary, m_theme))
{
    // No caller opens the form to read only; it is the editable form either way.
    Q_UNUSED(isReadMode);
    setObjectName(QStringLiteral("addProjectProgressScreen"));
    m_statusField->setObjectName(QStringLiteral("statusField"));
    m_statusField->setPlaceholderText(QStringLiteral("Select updated status"));
    m_issueField->setObjectName(QStringLiteral("issueField"));
    m_description->setObjectName(QStringLiteral("descriptionField"));
    m_description->setVisibleLines(4);
    m_descriptionError->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // Hidden until validateAndSave has a message for it; a hidden label takes no room in the
    // column.
    m_descriptionError->hide();
    m_save->setButtonSize(ButtonSize::large);
    m_save->setFullWidth(true);
    connect(m_save, &QAbstractButton::clicked, this, [this] { tk::launch(this, validateAndSave()); });

    RoleButton *back = pageBackButton(this, m_theme);
    auto *titles = new QVBoxLayout;
    titles->setSpacing(space::k2);
    // This stretch and its twin after the loop share the spare height, which centres the two lines
    // in the fixed-height header.
    titles->addStretch(1);
    for (QLabel *line : {plainLabel(QStringLiteral("title"), QStringLiteral("Add Project Progress"), AppFonts::ui(18, 700), m_theme, colours::kInk),
                         plainLabel(QStringLiteral("subtitle"), QStringLiteral("Track the progress of your project"), type::bodySmall(), m_theme,
                                    colours::kInkMuted)}) {
        line->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        titles->addWidget(line);
    }
    titles->addStretch(1);
    // Made without a parent: adding it to the page's column below hands its ownership to the page.
    auto *header = new QWidget;
    header->setObjectName(QStringLiteral("header"));
    header->setFixedHeight(kAddProgressHeaderHeight);
    auto *headerRow = new QHBoxLayout(header);
    headerRow->setContentsMargins(space::k16, 0, space::k16, 0);
    headerRow->setSpacing(space::k8);
    headerRow->addWidget(back);
    headerRow->addLayout(titles, 1);

    // The text area and its message share one widget because the field around them takes a single
    // child.
    auto *description = new QWidget;
    auto *descriptionColumn = new QVBoxLayout(description);
    descriptionColumn->setContentsMargins(0, 0, 0, 0);
    descriptionColumn->setSpacing(space::k6);
    descriptionColumn->addWidget(m_description);
    descriptionColumn->addWidget(m_descriptionError);

    auto *form = new QWidget;
    auto *fields = new QVBoxLayout(form);
    fields->setContentsMargins(space::k20, space::k12, space::k20, space::k20);
    fields->setSpacing(space::k20);
    fields->addWidget(new ModalField({.label = QStringLiteral("Timeline Status*"), .child = m_statusField}, m_theme));
    fields->addWidget(new ModalField({.label = QStringLiteral("Description"), .child = description}, m_theme));
    fields->addWidget(new ModalField({.label = QStringLiteral("Deadline"), .child = m_deadlineField}, m_theme));
    fields->addWidget(new ModalField({.label = QStringLiteral("Issues"), .child = m_issueField}, m_theme));
    fields->addStretch(1);
    QScrollArea *scroll = pageScroll(QStringLiteral("formScroll"), form);

    // The footer lies outside the scroll area, so Save stays in view however far the form is
    // scrolled.
    auto *footer = new QHBoxLayout;
    footer->setContentsMargins(space::k20, space::k8, space::k20, space::k20);
    footer->addWidget(m_save);

    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->addWidget(header);
    column->addWidget(scroll, 1);
    column->addLayout(footer);
}

void AddProjectProgressScreen::chooseStatus(Status status)
{
    // The member is what a save sends and the field is what the user sees, so both are set
    // together. Setting one alone would let the page save something other than it shows.
    m_status = status;
    m_statusField->setValue(status);
}

void AddProjectProgressScreen::chooseIssue(ProgressIssue issue)
{
    m_issue = issue;
    m_issueField->setValue(issue);
}

void AddProjectProgressScreen::chooseDeadline(QDate day)
{
    // Until this is called the log goes out without a due date.
    m_deadline = day;
    m_deadlineField->setDate(day);
}

// Checks the form, sends the log and closes the page. Every way out after setSaving(true) has to
// pass through setSaving(false), or the overlay stays up and later clicks on Save are ignored.
QCoro::Task<> AddProjectProgressScreen::validateAndSave()
{
    // A click that arrives while a request is under way ends here, so one form does not send two
    // logs.
    if (m_saving)
        co_return;
    const QString description = m_description->toPlainText();
    // The namespace is spelled out because the class has a descriptionError() of its own, which
    // would hide the free function here.
    const std::optional<QString> error = oz::descriptionError(description);
    // Passing text empties and hides the label, which clears the message left by an earlier
    // attempt.
    m_descriptionError->setText(error.value_or(QString()));
    m_descriptionError->setVisible(error.has_value());
    // Both are told at once: the field's error and the missing stage.
    if (!m_status) {
        AppToast::warning(QStringLiteral("Please select a timeline status."));
        co_return;
    }
    // No toast here, since the message already stands under the field.
    if (error)
        co_return;

    setSaving(true);
    // A deadline picked as 5 March 2030 becomes year 2030, month 3, day 5 in local time, with no
    // time of day given. Without a pick the due date stays empty.
    const std::optional<DateTime> dueDate =
        m_deadline ? std::optional<DateTime>(DateTime::local({.year = m_deadline->year(), .month = m_deadline->month(), .day = m_deadline->day()}))
                   : std::nullopt;
    qDebug().noquote() << savingLine(*m_status, description, m_issue, dueDate);
    // Built before the wait, so the server and the project notifier get the same values whatever
    // happens to the fields in between. The stage can be dereferenced because its absence returned
    // above.
    const ProgressLog log = ProgressLog::create(
        {.description = description, .dueDate = dueDate, .issue = m_issue, .projectId = m_projectId, .status = *m_status});
    auto creating = m_ref.notifier(progressLogNotifierProvider).createProgressLog(log, m_projectId);
    // The exception is not looked at: whatever went wrong, the user reads the same message.
    const tk::ErrorHandler onFailure = [](std::exception_ptr) {
        AppToast::error(QStringLiteral("Failed to add Timeline"));
    };
    // An empty result stands for a failed call. What follows touches members of the page, which is
    // why the wait is tied to the page through guarded.
    const std::optional<int> status = co_await tk::guardedCall(tk::guarded(this, std::move(creating)), onFailure);
    if (!status) {
        // The page stays open with its input, and clearing the flag lets Save be tried again.
        setSaving(false);
        co_return;
    }
    // An answer of 209 leaves the project as it is; other answers pass the log on to the project
    // notifier. Both branches go on to close the page.
    if (*status == kAlreadyLogged)
        AppToast::warning(QStringLiteral("Previous Timeline already corresponds to the new Timeline requested"));
    else
        m_ref.notifier(projectNotifierProvider).createProgressLog(log);
    setSaving(false);
    // The page is popped just when it is on top, so a page opened over it during the wait is not
    // closed in its place.
    if (tk::Navigator *navigator = tk::Navigator::of(this))
        navigator->popIfTop(this);
}

// m_busy is a QPointer and turns null when the overlay is destroyed. Testing it keeps a second
// overlay from being stacked on the first, and keeps dismiss from reaching one that is gone.
void AddProjectProgressScreen::setSaving(bool saving)
{
    m_saving = saving;
    if (saving && !m_busy)
        m_busy = BusyOverlay::show(this);
    else if (!saving && m_busy)
        m_busy->dismiss();
}

void AddProjectProgressScreen::paintEvent(QPaintEvent *)
{
    // A white page: its fields have the page's ground of the other pages.
    QPainter(this).fillRect(rect(), m_theme(colours::kSurface));
}

} // namespace oz
