/*
 * Drives a dialog that loads in two stages: first the projects and transport presets, then the
 * open tasks of the project picked. showState swaps the whole body between spinner, load failure
 * and form, while showTasks swaps just the task view inside the form. Project, tasks, selection,
 * preset and busy flag are the shared state; a method that changes them calls showTasks for the
 * view, refresh for the button, or both. generate packs that state into a request, and send closes
 * the dialog if a quote came back.
 */
#include "accounting/src/ui/screens/quotes/generate_quote_dialog.h"
#include "accounting/src/ui/screens/quotes/generate_quote_rules.h"
#include "accounting/src/ui/screens/quotes/quote_task_row.h"
#include "core/theme/theme_tokens.h"

#include "accounting/src/data/remote/accounting_exception.h"
#include "accounting/src/domain/parse_number.h"
#include "accounting/src/intents/quote_intents.h"
#include "accounting/src/providers/settings_providers.h"
#include "accounting/src/ui/kit/ac_async.h"
#include "accounting/src/ui/kit/ac_banner.h"
#include "accounting/src/ui/kit/ac_button.h"
#include "accounting/src/ui/kit/ac_dialog.h"
#include "accounting/src/ui/kit/ac_dropdown.h"
#include "accounting/src/ui/kit/ac_form_grid.h"
#include "accounting/src/ui/kit/ac_frame.h"
#include "accounting/src/ui/kit/ac_label.h"
#include "accounting/src/ui/kit/ac_load_failure.h"
#include "accounting/src/ui/kit/ac_number_field.h"
#include "accounting/src/ui/kit/ac_picker_field.h"
#include "accounting/src/ui/kit/ac_text.h"
#include "accounting/src/ui/kit/ac_text_field.h"
#include "accounting/src/ui/kit/ac_toast.h"
#include "accounting/src/ui/kit/run_guarded.h"

#include <toolkit/async/guarded.h>
#include <toolkit/async/launch.h>

#include <QLabel>
#include <QScrollArea>
#include <QVBoxLayout>

#include <algorithm>
#include <memory>

namespace oz::accounting {
namespace {

constexpr int kGenerateQuoteWidth = 620;
constexpr int kTaskListMaxHeight = 260;

// Renders a value that is still loading, so there is no data for the builder, which returns no
// widget.
QWidget *generateSpinner()
{
    auto *spinner = new AcAsync;
    spinner->render(tk::AsyncValue<bool>::loading(), [](bool) { return nullptr; });
    return spinner;
}

} // namespace

// Money is read from m_ref, not from the parameter, which has been moved from by then; m_ref must
// therefore stay declared before m_money. The body layout and the dialog have to exist before
// startLoad, because showState uses both.
GenerateQuoteDialog::GenerateQuoteDialog(tk::Ref ref) : m_ref(std::move(ref)), m_money(m_ref.read(moneyProvider))
{
    auto *body = new QWidget;
    m_body = new QVBoxLayout(body);
    m_body->setContentsMargins(0, 0, 0, 0);
    m_body->setSpacing(space::k14);
    auto *cancel = acButton(QStringLiteral("Cancel"), ButtonRole::secondary, [this] { closeAcDialog(m_dialog); });
    cancel->setObjectName(QStringLiteral("generateQuoteCancel"));
    // Created without a handler; refresh supplies one when there is something to generate.
    m_generate = acButton(QStringLiteral("Generate draft quote"), ButtonRole::primary);
    m_generate->setObjectName(QStringLiteral("generateQuoteGenerate"));
    m_generate->setKitIcon(acKitIcon(AcIcon::sparkle));
    m_dialog = acDialog({.title = QStringLiteral("Generate quote from tasks"),
                             .subtitle = QStringLiteral("Each task is priced as its product; identical pieces under the same heading "
                                                        "become one line. You can edit everything afterwards."),
                             .body = body,
                             .actions = {cancel, m_generate},
                             .width = kGenerateQuoteWidth});
    m_dialog->setObjectName(QStringLiteral("generateQuoteDialog"));
    setParent(m_dialog);
    m_ref.watch(moneyProvider, this, [this](const Money &money) {
        m_money = money;
        // The transport labels are formatted with money, so a change rebuilds them. Before the
        // form exists there is nothing to relabel, and form() will use the new value.
        if (m_transport)
            showTasks();
    });
    startLoad();
    refresh();
}

// Puts one widget in the body at a time. The first call adds it, later ones replace what is there.
// The old widget is deleted later and not at once, because its own retry button may be what
// started the change.
void GenerateQuoteDialog::showState(QWidget *state)
{
    if (m_state) {
        m_body->replaceWidget(m_state, state);
        m_state->deleteLater();
    } else {
        m_body->addWidget(state);
    }
    m_state = state;
    m_dialog->updateGeometry();
}

// Used for the first load and for each retry. An error thrown by load arrives in the callback and
// becomes the failure view, so load needs no catch of its own.
void GenerateQuoteDialog::startLoad()
{
    showState(generateSpinner());
    tk::launch(this, load(), [this](std::exception_ptr error) { showLoadFailure(acErrorMessage(error)); });
}

QCoro::Task<> GenerateQuoteDialog::load()
{
    QuoteGenerateChoices choices = co_await tk::guarded(this, loadQuoteGenerateChoices(m_ref));
    // Must be stored before form() runs, since it dereferences m_projects. A failed load never
    // gets here, so loaded() stays false.
    m_presets = std::move(choices.presets);
    m_projects = std::move(choices.projects);
    showState(form());
    refresh();
}

void GenerateQuoteDialog::showLoadFailure(const QString &message)
{
    showState(acLoadFailure({.message = message,
                             .retry = [this] { startLoad(); },
                             .bannerName = QStringLiteral("generateQuoteLoadFailure"),
                             .retryName = QStringLiteral("generateQuoteRetry")}));
}

// Builds the form's widgets and keeps pointers to those that are updated later. showTasks comes
// last because it writes to the transport field, the banner and the task area, which must all
// exist by then.
QWidget *GenerateQuoteDialog::form()
{
    auto *form = new QWidget;
    auto *column = new QVBoxLayout(form);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(space::k14);
    m_projectField = new AcPickerField<QuotableProject>({
        .label = QStringLiteral("Project"),
        .items = *m_projects,
        .labelOf = [](const QuotableProject &project) { return project.name; },
        .subtitleOf = &quotableProjectDetail,
        .onChanged =
            [this](const std::optional<QuotableProject> &project) {
                // A cleared picker is ignored, so the project chosen before stays in force.
                if (project)
                    pickProject(*project);
            },
        .hint = QStringLiteral("Choose a workspace project"),
    });
    m_projectField->setObjectName(QStringLiteral("generateQuoteProject"));
    column->addWidget(m_projectField);
    m_noClient = new AcBanner(QStringLiteral("This project has no client. Give it one in the workspace first; the quote is made out to them."),
                              AcTone::warning);
    m_noClient->setObjectName(QStringLiteral("generateQuoteNoClient"));
    column->addWidget(m_noClient);

    m_taskSection = new QWidget;
    auto *section = new QVBoxLayout(m_taskSection);
    section->setContentsMargins(0, 0, 0, 0);
    section->setSpacing(space::k8);
    section->addWidget(acLabel(QStringLiteral("generateQuoteTasksHeading"), QStringLiteral("TASKS NOT ON A QUOTE YET"), &AcText::eyebrow));
    m_taskArea = new QVBoxLayout;
    m_taskArea->setContentsMargins(0, 0, 0, 0);
    section->addLayout(m_taskArea);
    // The empty code belongs to the "None" entry and is stored as no preset. The chosen code is
    // then set back on the dropdown so that it shows the choice.
    m_transport = new AcDropdown<QString>({.label = QStringLiteral("Transport"), .onChanged = [this](const QString &code) {
                                               m_preset = code.isEmpty() ? std::nullopt : std::optional(code);
                                               m_transport->setValue(code);
                                           }});
    m_transport->setObjectName(QStringLiteral("generateQuoteTransport"));
    m_discount = new AcNumberField({.label = QStringLiteral("Discount"), .hint = QStringLiteral("0"), .suffix = QStringLiteral("%")});
    m_discount->setObjectName(QStringLiteral("generateQuoteDiscount"));
    m_reference = new AcTextField({.label = QStringLiteral("Customer reference")});
    m_reference->setObjectName(QStringLiteral("generateQuoteReference"));
    section->addWidget(new AcFormGrid({m_transport, m_discount, m_reference}, 3, 14));
    column->addWidget(m_taskSection);
    showTasks();
    return form;
}

// Drops the old project's tasks and ticks before asking for new ones. Otherwise the ids of one
// project could be sent along with another project's id. With m_tasks reset, showTasks puts up the
// spinner until fetchTasks has its answer.
void GenerateQuoteDialog::pickProject(const QuotableProject &project)
{
    m_project = project;
    m_tasks.reset();
    m_selection.clear();
    m_projectField->setValue(project);
    showTasks();
    refresh();
    tk::launch(this, fetchTasks(project.id));
}

// Takes the id by value, because the coroutine still needs it after the wait, when the caller's
// project may be gone.
QCoro::Task<> GenerateQuoteDialog::fetchTasks(QString projectId)
{
    std::vector<UncoveredTask> tasks;
    // AccountingException alone is caught here; any other exception leaves through the task.
    try {
        tasks = co_await tk::guarded(this, uncoveredTasks(m_ref, projectId));
    } catch (const AccountingException &) {
        co_return; // the list stays loading; choosing the project again asks again
    }
    // An answer for a project no longer chosen is dropped.
    if (!m_project || m_project->id != projectId)
        co_return;
    // Ticks and tasks are both set before showTasks, which reads them together to draw the rows.
    // The ready tasks start ticked and also come first in the list.
    m_selection = readyTaskIds(tasks);
    m_tasks = tasksReadyFirst(tasks);
    showTasks();
    refresh();
}

void GenerateQuoteDialog::toggleTask(qint64 taskId)
{
    // Removing keeps the order of the rest, and adding goes to the end. From 4, 7, 9, toggling 7
    // gives 4, 9, and toggling it again gives 4, 9, 7.
    const auto found = std::find(m_selection.begin(), m_selection.end(), taskId);
    if (found == m_selection.end())
        m_selection.push_back(taskId);
    else
        m_selection.erase(found);
    // In place: a long list keeps where it was scrolled to.
    for (QuoteTaskRow *row : m_taskView->findChildren<QuoteTaskRow *>())
        row->setTicked(std::find(m_selection.begin(), m_selection.end(), row->taskId()) != m_selection.end());
    refresh();
}

// Redraws all that depends on project, tasks, preset or money. It makes a new task view each time,
// which loses the scroll position, so toggleTask updates the rows itself instead of calling this.
void GenerateQuoteDialog::showTasks()
{
    // The form is built only after the first load, so before that there is nothing to fill.
    if (!m_taskSection)
        return;
    std::vector<std::pair<QString, QString>> presets{{QString(), QStringLiteral("None")}};
    for (const TransportPreset &preset : m_presets)
        presets.emplace_back(preset.code, transportPresetLabel(preset, m_money));
    // The items are replaced as a whole, so the current choice is passed along with them; no
    // preset selects "None".
    m_transport->setItems(std::move(presets), m_preset.value_or(QString()));
    m_noClient->setVisible(m_project && !m_project->clientId);
    // Hidden until a project is chosen, which also hides the spinner that an unset m_tasks would
    // otherwise show.
    m_taskSection->setVisible(m_project.has_value());

    QWidget *view = nullptr;
    // Unset and empty differ: unset means no answer yet and shows the spinner, while an empty list
    // is an answer and shows the text.
    if (!m_tasks) {
        view = generateSpinner();
    } else if (m_tasks->empty()) {
        view = acParagraph(QStringLiteral("generateQuoteNoTasks"), QStringLiteral("Every billable task in this project is already on a quote."),
                           &AcText::muted);
    } else {
        auto *list = new QWidget;
        auto *rows = new QVBoxLayout(list);
        rows->setContentsMargins(0, 4, 0, 4);
        rows->setSpacing(0);
        for (const UncoveredTask &task : *m_tasks) {
            const bool selected = std::find(m_selection.begin(), m_selection.end(), task.taskId) != m_selection.end();
            const qint64 id = task.taskId;
            // A task that is not ready gets no toggle handler, so its row cannot add it to the
            // selection. The id is copied, since the handler outlives the loop variable.
            rows->addWidget(new QuoteTaskRow(task, selected, task.ready ? std::function<void()>([this, id] { toggleTask(id); }) : nullptr));
        }
        auto *scroll = new QScrollArea;
        scroll->setObjectName(QStringLiteral("generateQuoteTaskList"));
        scroll->setFrameShape(QFrame::NoFrame);
        scroll->setWidgetResizable(true);
        scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        scroll->setWidget(list);
        // Measured after the rows are in, so the hint covers them all. A list 180 high gets 180,
        // while one 400 high is held at 260 and scrolls.
        scroll->setFixedHeight(std::min(kTaskListMaxHeight, list->sizeHint().height()));
        scroll->viewport()->setAutoFillBackground(false);
        // Has to come after setWidget, which switches the widget's background filling on.
        list->setAutoFillBackground(false);
        auto *frame = new AcFrame;
        auto *frameColumn = new QVBoxLayout(frame);
        frameColumn->setContentsMargins(1, 1, 1, 1);
        frameColumn->addWidget(scroll);
        view = frame;
    }
    // replaceWidget takes the old view out of the layout but leaves it a child of its parent, so
    // without hiding it would stay on screen until the deferred deletion.
    if (m_taskView) {
        m_taskArea->replaceWidget(m_taskView, view);
        // A tick is still running in the row that asked for this.
        m_taskView->hide();
        m_taskView->deleteLater();
    } else {
        m_taskArea->addWidget(view);
    }
    m_taskView = view;
    m_dialog->updateGeometry();
}

// Sets the button from the current state, so call it after a change to the project, the selection
// or the busy flag. While busy, or with nothing that can be generated, the handler is empty and a
// press runs nothing.
void GenerateQuoteDialog::refresh()
{
    const bool ready = !m_busy && canGenerateQuote(m_project, m_selection);
    m_generate->setOnPressed(ready ? std::function<void()>([this] { generate(); }) : std::function<void()>());
    m_generate->setBusy(m_busy);
}

void GenerateQuoteDialog::generate()
{
    // Repeats part of what refresh checks because this can be called without the button, and the
    // next statement dereferences m_project.
    if (!m_project || m_busy)
        return;
    // The selection is copied into the request, so later ticks do not change what was sent.
    // Discount text that does not parse, such as a blank field, counts as 0.
    GenerateRequest request{.workspaceProjectId = m_project->id,
                            .taskIds = m_selection,
                            .transportPreset = m_preset,
                            .reference = m_reference->text(),
                            .discountPercent = parseNumber(m_discount->text()).value_or(0)};
    // Set before the launch, so the button is already without a handler when the request starts.
    m_busy = true;
    refresh();
    tk::launch(this, send(std::move(request)));
}

QCoro::Task<> GenerateQuoteDialog::send(GenerateRequest request)
{
    QCoro::Task<std::optional<GenerateResult>> guarded = runGuarded(m_dialog, generateQuote(m_ref, std::move(request)));
    const std::optional<GenerateResult> result = co_await tk::guarded(this, std::move(guarded));
    // Cleared whatever the outcome, so after a failure the button works again with the choices
    // intact.
    m_busy = false;
    refresh();
    // No result means the call failed, and the dialog stays open.
    if (!result)
        co_return;
    const GenerateOutcome outcome = generateOutcome(*result);
    showAcToast(m_dialog, outcome.message, outcome.nothingQuoted);
    // A result may carry no quote id. The toast then tells the outcome and the dialog stays open;
    // otherwise the id becomes the dialog's result.
    if (result->quoteId)
        closeAcDialog(m_dialog, *result->quoteId);
}

// The new object is not kept here: its constructor makes it a child of the dialog it returns,
// which then owns it.
tk::Future<std::optional<QString>> showGenerateQuoteDialog(const QWidget *context)
{
    return showAcDialog<QString>(context, [](tk::Ref ref) -> QWidget * { return (new GenerateQuoteDialog(std::move(ref)))->dialog(); });
}

} // namespace oz::accounting
