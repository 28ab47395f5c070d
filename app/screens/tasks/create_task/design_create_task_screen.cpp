/*
 * Holds the state of a task form and shows it in one of two frames. Edits go through small
 * setters, and render() derives labels, errors and the saving look from the members. submit()
 * validates, sets m_saving, builds the task and launches create(), which either returns the form
 * to editing or calls m_onDone. Separately, event() and eventFilter() track the window and lead to
 * applyLayout(), which swaps frames around the same sections. The widgets must be built before the
 * first render(), as it uses most of them unchecked.
 */
#include "screens/tasks/create_task/design_create_task_screen.h"

#include "components/form_kit/date_field.h"
#include "components/haptics.h"
#include "components/keep_toned.h"
#include "components/plain_label.h"
#include "components/priority_meta.h"
#include "components/role_button.h"
#include "components/slim_scroll_area.h"
#include "components/toast/app_toast.h"
#include "core/models/task.h"
#include "core/theme/record_colors.h"
#include "core/theme/theme_tokens.h"
#include "providers/project_provider.h"
#include "providers/session_provider.h"
#include "screens/tasks/create_task/create_task_phone_bar.h"
#include "screens/tasks/create_task/form_picker.h"
#include "screens/tasks/create_task/icon_box.h"
#include "screens/tasks/create_task/name_field.h"
#include "screens/tasks/create_task/picker_labels.h"
#include "screens/tasks/create_task/print_specs_section.h"
#include "screens/tasks/create_task/prop_cell.h"
#include "screens/tasks/create_task/quote_fields.h"

#include <toolkit/async/guarded.h>
#include <toolkit/async/guarded_call.h>
#include <toolkit/async/launch.h>
#include <toolkit/async/unhandled_error.h>

#include <QDebug>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QScrollArea>
#include <QTimer>
#include <QVBoxLayout>
#include <QVariantAnimation>

namespace oz {
namespace {

constexpr int kHeaderHeight = 52;
constexpr int kPanelMargin = 20;
constexpr int kSectionGap = 16;

// The request, apart from the view: a failure is printed even when the view has gone.
QCoro::Task<int> createLogged(ProjectNotifier &projects, Task task)
{
    try {
        auto creating = projects.createTask(std::move(task));
        const int id = co_await std::move(creating);
        co_return id;
    } catch (...) {
        qWarning().noquote() << "Failed to create task: " + tk::describeError(std::current_exception());
        // Rethrown after logging so that create(), if it is still waiting, can tell the user as
        // well.
        throw;
    }
}

} // namespace

DesignCreateTaskScreen::DesignCreateTaskScreen(tk::Ref ref, std::optional<QString> projectId, std::function<void()> onDone,
                                               ScreenTheme theme, QWidget *parent)
    : QWidget(parent)
    , m_ref(std::move(ref))
    , m_onDone(std::move(onDone))
    , m_theme(std::move(theme))
    , m_spin(new QVariantAnimation(this))
{
    setObjectName(QStringLiteral("create_task_panel"));
    // A click on an empty part of the form gives the form itself the focus, so Escape and the
    // create shortcut still reach keyPressEvent().
    setFocusPolicy(Qt::ClickFocus);
    // The preselected project as the list holds it now; later changes of the list leave it.
    if (projectId && !projectId->isEmpty())
        m_project = m_ref.read(projectByIdProvider(*projectId));
    // The order matters: the scroll area below takes m_sections, and the watch on the current user
    // can lead to render(), which touches widgets of both the sections and the footer.
    buildSections();
    m_panelHeader = buildPanelHeader();
    m_panelFooter = buildPanelFooter();
    m_scroll = new QScrollArea;
    m_scroll->setObjectName(QStringLiteral("createTaskScroll"));
    m_scroll->setWidgetResizable(true);
    m_scroll->setFrameShape(QFrame::NoFrame);
    m_scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_scroll->viewport()->setAutoFillBackground(false);
    m_scroll->setWidget(m_sections);
    keepSlimScrollBar(m_scroll, m_theme);
    m_frame = new QVBoxLayout(this);
    m_frame->setContentsMargins(0, 0, 0, 0);
    m_frame->setSpacing(0);
    m_frame->addWidget(m_panelHeader);
    m_frame->addWidget(m_scroll, 1);
    m_frame->addWidget(m_panelFooter);

    m_spin->setStartValue(0.0);
    m_spin->setEndValue(1.0);
    m_spin->setDuration(1000);
    m_spin->setLoopCount(-1);
    // One loop is one full turn of the icon. With the default linear easing, 250 ms into the 1000
    // ms loop the value is 0.25, a quarter turn.
    connect(m_spin, &QVariantAnimation::valueChanged, this, [this](const QVariant &turn) { m_create->setIconTurn(turn.toDouble()); });

    // Only the list is replaced. The picker's choices are read from m_projects when asked for, and
    // m_project keeps the row already chosen even if the new list no longer has it.
    m_ref.watch(projectNotifierProvider, this, [this](const ProjectState &state) { m_projects = state.projects; });
    // With nobody signed in the answer is false, so the right to quote goes away with the user.
    m_ref.watch(currentUserProvider, this, [this](const CurrentUserState &state) { setCanQuote(state.user && state.user->canPriceQuotes()); });
    render();
}

DesignCreateTaskScreen::~DesignCreateTaskScreen() = default;

void DesignCreateTaskScreen::buildSections()
{
    m_sections = new QWidget;
    m_sections->setObjectName(QStringLiteral("createTaskSections"));
    m_sections->setAutoFillBackground(false);
    m_sectionRows = new QVBoxLayout(m_sections);
    m_sectionRows->setSpacing(kSectionGap);

    m_name = new NameField(m_theme);
    // Rendering on each edit lets the name error go as soon as the text is no longer blank, and
    // come back if it is emptied again.
    connect(m_name->input(), &QPlainTextEdit::textChanged, this, &DesignCreateTaskScreen::render);

    m_projectPicker = new FormPicker(
        {.sheetTitle = QStringLiteral("Project"),
         .choices =
             [this] {
                 std::vector<FormPickerChoice> choices;
                 choices.reserve(m_projects.size());
                 for (const ProjectRow &project : m_projects) {
                     // Ids are compared, not the rows themselves, so the chosen project stays
                     // marked after the list has been refilled with new row objects.
                     const bool chosen = m_project && m_project->id() == project->id();
                     // The paint closure owns copies of the theme, the row and the flag, because
                     // it can run after this loop and its variables are gone.
                     choices.push_back({.key = project->id(),
                                        .text = project->name,
                                        .selected = chosen,
                                        .colour = m_theme.tone(toQColor(project->color)),
                                        .paint = [theme = m_theme, project, chosen](QPainter &p, const QRectF &room) {
                                            paintProjectLabel(p, room, project, chosen, theme);
                                        }});
                 }
                 return choices;
             },
         .onChosen = [this](const QString &id) { chooseProject(id); }},
        m_theme);
    m_projectPicker->setObjectName(QStringLiteral("projectPicker"));
    m_projectCell = new PropCell(QStringLiteral("Project"), true, m_projectPicker, m_theme);

    m_priorityPicker = new FormPicker(
        {.sheetTitle = QStringLiteral("Priority"),
         .choices =
             [this] {
                 std::vector<FormPickerChoice> choices;
                 // The label doubles as the key, and onChosen looks the priority up by it, so two
                 // priorities must not share a label.
                 for (const PriMeta &meta : priMetas())
                     choices.push_back({.key = meta.label,
                                        .text = meta.label,
                                        .selected = meta.priority == m_priority,
                                        .glyph = QString::fromUtf8(meta.priority == TaskPriority::urgent ? "!"
                                                                   : meta.priority == TaskPriority::high ? "⇈"
                                                                                                         : "–"),
                                        .paint = [theme = m_theme, meta](QPainter &p, const QRectF &room) {
                                            paintPriorityLabel(p, room, meta, true, theme);
                                        }});
                 return choices;
             },
         .onChosen =
             [this](const QString &label) {
                 // Turns the label back into its priority; a label that matches none leaves the
                 // current priority alone.
                 for (const PriMeta &meta : priMetas())
                     if (meta.label == label)
                         choosePriority(meta.priority);
             }},
        m_theme);
    m_priorityPicker->setObjectName(QStringLiteral("priorityPicker"));

    m_dateField = new DateField({.value = std::nullopt,
                                 .onChanged = [this](std::optional<QDate> day) { setDate(day); },
                                 .onClear = [this] { setDate(std::nullopt); },
                                 .placeholder = QStringLiteral("No date")},
                                m_theme);
    m_specs = new PrintSpecsSection(m_theme);

    auto *halves = new QHBoxLayout;
    halves->setSpacing(space::k12);
    halves->addWidget(new PropCell(QStringLiteral("Priority"), false, m_priorityPicker, m_theme), 1);
    halves->addWidget(new PropCell(QStringLiteral("Date"), false, m_dateField, m_theme), 1);

    m_sectionRows->addWidget(m_name);
    m_sectionRows->addWidget(m_projectCell);
    m_sectionRows->addLayout(halves);
    m_sectionRows->addWidget(m_specs);
    // Takes up the spare height, so the sections stay together at the top of a tall window.
    m_sectionRows->addStretch(1);
}

QWidget *DesignCreateTaskScreen::buildPanelHeader()
{
    auto *header = new QWidget;
    header->setObjectName(QStringLiteral("createTaskHeader"));
    header->setFixedHeight(kHeaderHeight);
    auto *close = new IconBox({.icon = createTaskIcons::kClose, .tooltip = QStringLiteral("Cancel (Esc)"), .small = true}, m_theme);
    close->setObjectName(QStringLiteral("panelClose"));
    connect(close, &QAbstractButton::clicked, this, &DesignCreateTaskScreen::cancel);
    auto *caption = plainLineLabel(QStringLiteral("panelCaption"), QStringLiteral("NEW TASK"), AppFonts::ui(12, 700), m_theme,
                                   colours::kInkMuted);
    auto *hint = plainLineLabel(QStringLiteral("panelHint"), QStringLiteral("⌘ ↵ to create"), type::caption(), m_theme,
                                colours::kInkFaint);
    auto *row = new QHBoxLayout(header);
    row->setContentsMargins(kPanelMargin - 4, 0, kPanelMargin, 0);
    row->setSpacing(space::k10);
    row->addWidget(close);
    row->addWidget(caption);
    row->addStretch(1);
    row->addWidget(hint);
    return header;
}

QWidget *DesignCreateTaskScreen::buildPanelFooter()
{
    auto *footer = new QWidget;
    footer->setObjectName(QStringLiteral("createTaskFooter"));
    m_panelCancel = new RoleButton(QStringLiteral("panelCancel"), QStringLiteral("Cancel"), ButtonRole::outlined, m_theme);
    m_panelCancel->setFullWidth(true);
    connect(m_panelCancel, &QAbstractButton::clicked, this, &DesignCreateTaskScreen::cancel);
    m_create = new RoleButton(QStringLiteral("createTask"), QStringLiteral("Create task"), ButtonRole::primary, m_theme);
    m_create->setFullWidth(true);
    m_create->setKitIcon(FormIcon::Plus);
    connect(m_create, &QAbstractButton::clicked, this, &DesignCreateTaskScreen::submit);
    auto *row = new QHBoxLayout(footer);
    row->setContentsMargins(kPanelMargin, space::k12, kPanelMargin, space::k16);
    row->setSpacing(space::k10);
    row->addWidget(m_panelCancel, 1);
    row->addWidget(m_create, 2);
    return footer;
}

bool DesignCreateTaskScreen::nameOk() const
{
    // A name of spaces alone counts as blank. buildTask() trims in the same way, so what is
    // checked here is what gets sent.
    return !m_name->input()->toPlainText().trimmed().isEmpty();
}

bool DesignCreateTaskScreen::formOk() const
{
    return nameOk() && m_project;
}

bool DesignCreateTaskScreen::submitOffered() const
{
    // Offering an incomplete form before the first attempt is what lets submit() run and bring up
    // the errors. An untouched form gives true; after one failed attempt it gives false until both
    // a name and a project are there.
    return !m_saving && (formOk() || !m_attempted);
}

void DesignCreateTaskScreen::chooseProject(const QString &projectId)
{
    const auto found = std::ranges::find_if(m_projects, [&projectId](const ProjectRow &project) { return project->id() == projectId; });
    // The id may belong to a project that has left the list since the choices were made; the
    // earlier choice then stays.
    if (found == m_projects.end())
        return;
    m_project = *found;
    render();
}

void DesignCreateTaskScreen::choosePriority(TaskPriority priority)
{
    m_priority = priority;
    render();
}

void DesignCreateTaskScreen::setDate(std::optional<QDate> day)
{
    // The field is given the value back, so it shows the state whether the day was picked or
    // cleared. No render() is needed, as nothing it sets depends on the date.
    m_date = day;
    m_dateField->setValue(day);
}

void DesignCreateTaskScreen::setCanQuote(bool canQuote)
{
    // The fields are kept once built, even if the right is lost later. That is why submit() and
    // buildTask() test m_canQuote beside m_quote: values typed under the earlier right must not
    // end up in the task.
    m_canQuote = canQuote;
    // The catalog is asked for only once someone who prices quotes sees the form.
    if (canQuote && !m_quote) {
        m_quote = new QuoteFields(m_ref, m_theme);
        // The fields can be built after the frame was chosen, and applyLayout() would not run
        // again until the window crosses the limit, so they are told the current frame here.
        m_quote->setPhone(m_phone);
        // Placed by the position of the print specs and not appended, which would put the fields
        // below the trailing stretch.
        m_sectionRows->insertWidget(m_sectionRows->indexOf(m_specs) + 1, m_quote);
    }
    render();
}

void DesignCreateTaskScreen::render()
{
    // Errors wait for the first attempt, so a fresh form does not open with complaints. From then
    // on they follow each edit.
    const std::optional<QString> nameError =
        m_attempted && !nameOk() ? std::optional(QStringLiteral("Give the task a name")) : std::nullopt;
    const std::optional<QString> projectError =
        m_attempted && !m_project ? std::optional(QStringLiteral("Choose a project")) : std::nullopt;
    m_name->setError(nameError);
    m_projectCell->setError(projectError);
    m_projectPicker->setError(projectError.has_value());
    // Without a project the closure captures a null row and hands it on, so paintProjectLabel() is
    // also what draws the unchosen state.
    m_projectPicker->setLabel(m_project ? m_project->name : QStringLiteral("Select a project"),
                              [theme = m_theme, project = m_project](QPainter &p, const QRectF &room) {
                                  paintProjectLabel(p, room, project, false, theme);
                              });
    const PriMeta &meta = priMeta(m_priority);
    m_priorityPicker->setLabel(meta.label, [theme = m_theme, meta](QPainter &p, const QRectF &room) {
        paintPriorityLabel(p, room, meta, false, theme);
    });
    if (m_quote)
        m_quote->setAllowed(m_canQuote);

    // Only the cancel button is disabled. The create button stays enabled to show its progress,
    // and submit() turns away clicks while saving.
    m_panelCancel->setEnabled(!m_saving);
    m_create->setLabel(m_saving ? QStringLiteral("Creating…") : QStringLiteral("Create task"));
    m_create->setKitIcon(m_saving ? FormIcon::Refresh : FormIcon::Plus);
    // render() can run again during one save, for instance when the current user changes, and the
    // turning must carry on through it.
    if (m_saving && m_spin->state() != QAbstractAnimation::Running) {
        m_spin->start();
    } else if (!m_saving) {
        m_spin->stop();
        // Stopping leaves the icon at the angle it had reached, so it is set upright again before
        // it shows as a plus.
        m_create->setIconTurn(0);
    }
    // The bar exists only while the form is a phone page.
    if (m_phoneBar)
        m_phoneBar->render(m_saving, submitOffered());
}

void DesignCreateTaskScreen::cancel()
{
    if (m_saving || !m_onDone)
        return;
    const auto done = m_onDone; // the host may delete this form in answer
    done();
}

void DesignCreateTaskScreen::submit()
{
    // Several ways lead here: the create button, the phone bar, Return in the name field and the
    // keyboard shortcut. This test keeps a second one from creating the task twice.
    if (m_saving)
        return;
    // Must come before render(), which shows errors only once an attempt has been made.
    m_attempted = true;
    render();
    if (!formOk()) {
        // The name gets the focus only if it is blank. When just the project is missing, its error
        // is the sign and the focus stays where it was.
        if (!nameOk())
            m_name->input()->setFocus(Qt::OtherFocusReason);
        return;
    }
    // Required parameters belong to a chosen sale product, so without one the task goes through
    // unquoted and nothing more is asked. With "Size" and "Paper" missing the toast reads "Fill in
    // Size, Paper", and the form stays open for editing.
    if (m_canQuote && m_quote && m_quote->product()) {
        const QStringList missing = m_quote->missingRequired();
        if (!missing.isEmpty()) {
            AppToast::show(QStringLiteral("Fill in ") + missing.join(QStringLiteral(", ")), ToastTone::error,
                           {.icon = ToastIcon::infoCircle,
                            .subtitle = QStringLiteral("Needed to quote it as ") + m_quote->product()->name});
            return;
        }
    }
    // Set before the task is built and the request launched, so that any further submit or cancel
    // is refused from here on.
    m_saving = true;
    render();
    Haptics::mediumImpact();
    std::optional<Task> task;
    // Building the task happens outside create(), so its failure handler would not see an
    // exception thrown here. This block undoes the saving state and shows the same message.
    try {
        task = buildTask();
    } catch (...) {
        qWarning().noquote() << "Failed to create task: " + tk::describeError(std::current_exception());
        m_saving = false;
        render();
        AppToast::show(QStringLiteral("Failed to create task"), ToastTone::error,
                       {.icon = ToastIcon::exclamationCircle, .subtitle = QStringLiteral("Please try again")});
        return;
    }
    // The task is moved into a by-value parameter, which the coroutine keeps in its own frame; a
    // reference to this local would dangle once submit() returns.
    tk::launch(this, create(std::move(*task)));
}

Task DesignCreateTaskScreen::buildTask() const
{
    const bool quoting = m_canQuote && m_quote;
    // Relies on formOk() having passed, since m_project is dereferenced without a test. A chosen
    // day becomes its first moment in local time, so 14 March is sent as 14 March 00:00; with no
    // day the field is left empty.
    return Task::create({.assignees = {},
                         .created = m_date ? std::optional(DateTime::fromQDateTime(m_date->startOfDay())) : std::nullopt,
                         .name = m_name->input()->toPlainText().trimmed(),
                         .printSpecs = m_specs->printSpecs(),
                         .priority = m_priority,
                         .productParams = quoting ? m_quote->productParams() : std::nullopt,
                         .projectId = m_project->id(),
                         .quoteGroup = quoting ? m_quote->quoteGroup() : std::nullopt,
                         .saleProductId = quoting ? m_quote->saleProductId() : std::nullopt});
}

QCoro::Task<> DesignCreateTaskScreen::create(Task task)
{
    // Copied now because the task is moved away on the next line, while the success toast still
    // needs its name.
    const QString name = task.name;
    // The request runs in a free function that uses nothing of this form, so its logging does not
    // depend on the form staying alive.
    auto creating = createLogged(m_ref.notifier(projectNotifierProvider), std::move(task));
    const tk::ErrorHandler onFailure = [](std::exception_ptr) {
        AppToast::show(QStringLiteral("Failed to create task"), ToastTone::error,
                       {.icon = ToastIcon::exclamationCircle, .subtitle = QStringLiteral("Please try again")});
    };
    const std::optional<int> created = co_await tk::guardedCall(tk::guarded(this, std::move(creating)), onFailure);
    // No id means failure. The fields were not touched, so the user can submit again with
    // everything still filled in.
    if (!created) {
        m_saving = false;
        render();
        co_return;
    }
    // Shown before the host is told, as its answer may be to delete this form. m_saving stays true
    // on this path, which blocks another submit until the form goes.
    AppToast::show(QStringLiteral("Task created"), ToastTone::success, {.icon = ToastIcon::addTask, .subtitle = name});
    if (const auto done = m_onDone)
        done();
}

bool DesignCreateTaskScreen::event(QEvent *event)
{
    // The two moments at which the form may find itself in another window or need its first
    // layout.
    if (event->type() == QEvent::Show || event->type() == QEvent::ParentChange)
        followWindow();
    return QWidget::event(event);
}

void DesignCreateTaskScreen::followWindow()
{
    QWidget *top = window();
    // The resize filter moves along with the form, so a window it has left no longer changes its
    // layout.
    if (top != m_window) {
        if (m_window)
            m_window->removeEventFilter(this);
        m_window = top;
        if (m_window && m_window != this)
            m_window->installEventFilter(this);
    }
    // A hidden form puts the choice off until its Show event, so the width is not judged before
    // the form is on screen.
    if (isVisible())
        applyLayout();
}

bool DesignCreateTaskScreen::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_window && event->type() == QEvent::Resize)
        applyLayout();
    return QWidget::eventFilter(watched, event);
}

void DesignCreateTaskScreen::applyLayout()
{
    // The window's width counts, not the form's: a panel 400 wide in a window of 1200 is still a
    // panel. A window of exactly 700 gives the phone page, 701 the panel.
    const bool phone = window()->width() <= kPhoneMaxWidth;
    // m_phone starts as false, so in a wide window the comparison below would already match.
    // Without this flag the first pass would return early and leave the margins and the name
    // field's Return unset.
    const bool first = !std::exchange(m_laidOut, true);
    // Past the first pass only a crossing does any work: going from 800 to 900 changes nothing,
    // going from 720 to 680 swaps the frames.
    if (!first && phone == m_phone)
        return;
    m_phone = phone;
    if (phone) {
        // The phone look is chosen as the bar is built, each time the page becomes a phone page.
        delete m_phoneBar;
        m_phoneBar = new CreateTaskPhoneBar([this] { cancel(); }, [this] { submit(); }, m_theme);
        // Position 0 puts the bar above the panel header, which stays in the layout but is hidden
        // on a phone page.
        m_frame->insertWidget(0, m_phoneBar);
        m_sectionRows->setContentsMargins(space::k16, space::k16, space::k16, space::k32);
    } else {
        delete m_phoneBar;
        // render() tests this pointer, so it must not outlive the bar.
        m_phoneBar = nullptr;
        m_sectionRows->setContentsMargins(kPanelMargin, space::k4, kPanelMargin, kPanelMargin);
    }
    m_panelHeader->setVisible(!phone);
    m_panelFooter->setVisible(!phone);
    m_projectPicker->setPhone(phone);
    m_priorityPicker->setPhone(phone);
    if (m_quote)
        m_quote->setPhone(phone);
    // The panel's name input is for typing at once and submits on Return; the phone's does neither.
    m_name->input()->setOnDone(phone ? std::function<void()>() : [this] { submit(); });
    // Put off by one turn of the event loop, so the focus is set after the current show has been
    // handled. The input is the timer's context object, so the call is dropped if the input is
    // deleted first. Later crossings do not take the focus from another field.
    if (first && !phone)
        QTimer::singleShot(0, m_name->input(), [input = m_name->input()] { input->setFocus(Qt::OtherFocusReason); });
    // A newly built bar knows nothing of saving or of the form's completeness until it is
    // rendered. The repaint is needed because paintEvent() fills the two frames differently.
    render();
    update();
}

void DesignCreateTaskScreen::keyPressEvent(QKeyEvent *event)
{
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    // On macOS Qt reports Command as ControlModifier and Control as MetaModifier, so testing both
    // accepts either key there.
    const bool command = event->modifiers() & (Qt::ControlModifier | Qt::MetaModifier);
    if (event->key() == Qt::Key_Escape) {
        // While saving the key is spent here, so the page under it does not go back either.
        if (m_saving)
            return;
        if (!m_phone) {
            cancel();
            return;
        }
    } else if (enter && command && !m_phone) {
        submit();
        return;
    }
    // What the form does not use, including Escape on a phone page, goes to the base class, which
    // leaves it ignored so that a parent can handle it.
    QWidget::keyPressEvent(event);
}

void DesignCreateTaskScreen::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    // The scroll viewport and the sections do not fill their own background, so the colour painted
    // here is what shows behind the fields.
    if (m_phone) {
        painter.fillRect(rect(), m_theme(colours::kPage));
        return;
    }
    painter.fillRect(rect(), m_theme(colours::kSurface));
    // A line one pixel wide down the left edge sets the panel off from what lies beside it.
    painter.fillRect(QRect(0, 0, 1, height()), m_theme(colours::kBorder));
}

} // namespace oz
