/*
 * Runs the editing page common to trade documents: it loads a draft, shows a spinner, a failure or
 * the form in one slot under the header, and saves through the actions of its kind. The draft's
 * phase decides what stands in that slot, and a successful load builds the form anew. Field text
 * and chosen ids live in members, not in the widgets, so they outlast a rebuilt form. Changes in
 * money, settings or lookups go through the refresh and render steps, which do nothing while
 * loading. One saving flag is shared by the header buttons and by saving on leaving.
 */
#include "accounting/src/ui/screens/trade/trade_editor.h"

#include "accounting/src/domain/tax_regimes.h"
#include "accounting/src/providers/settings_providers.h"
#include "accounting/src/ui/kit/ac_async.h"
#include "accounting/src/ui/kit/ac_button.h"
#include "accounting/src/ui/kit/ac_colors.h"
#include "accounting/src/ui/kit/ac_form_grid.h"
#include "accounting/src/ui/kit/ac_load_failure.h"
#include "accounting/src/ui/kit/ac_page_header.h"
#include "accounting/src/ui/kit/ac_panel.h"
#include "accounting/src/ui/kit/ac_picker_field.h"
#include "accounting/src/ui/kit/ac_phone.h"
#include "accounting/src/ui/kit/ac_routes.h"
#include "accounting/src/ui/kit/ac_split.h"
#include "accounting/src/ui/kit/ac_text_field.h"
#include "accounting/src/ui/kit/ac_toast.h"
#include "accounting/src/ui/kit/order_totals_panel.h"
#include "accounting/src/ui/kit/run_guarded.h"
#include "accounting/src/ui/screens/trade/trade_button.h"
#include "accounting/src/ui/screens/trade/trade_fields.h"
#include "components/fit_scroll.h"
#include "components/unsaved_work_question.h"
#include "core/theme/theme_tokens.h"

#include <toolkit/async/guarded.h>
#include <toolkit/async/launch.h>
#include <toolkit/navigation/navigator.h>

#include <QLabel>
#include <QPainter>
#include <QVBoxLayout>

#include <functional>

namespace oz::accounting {

TradeEditor::TradeEditor(tk::Ref ref, TradeKind kind, QWidget *parent)
    : QWidget(parent), m_ref(std::move(ref)), m_kind(std::move(kind)), m_money(m_ref.read(moneyProvider)),
      m_lookups(m_ref, this, [this] { refreshChoices(); }), m_column(new QVBoxLayout(this))
{
    new AcPhoneWatch(this, [this](bool) { m_column->setContentsMargins(acPagePaddingOf(this)); });
    m_column->setSpacing(space::k16);
    // The copy is replaced before the refresh, because the currency field and the totals are set
    // from m_money.
    m_ref.watch(moneyProvider, this, [this](const Money &money) {
        m_money = money;
        refreshChoices();
    });
    m_ref.watch(settingsProvider, this, [this](const auto &) { render(); });
    declareUnsavedWork(this, {.isDirty = [this] { return isDirty(); }, .save = [this] { return saveOnLeaving(); }});
}

// The constructor builds neither header nor form, so the page stays without them until this is
// called.
void TradeEditor::start()
{
    showHeader();
    startLoad();
}

// Gives null for an index past the actions, and before the header has been built.
RoleButton *TradeEditor::actionButton(std::size_t index) const
{
    return index < m_actions.size() ? m_actions[index] : nullptr;
}

void TradeEditor::showHeader()
{
    auto *cancel = acButton(QStringLiteral("Cancel"), ButtonRole::secondary, [this] {
        if (tk::Navigator *stack = tk::Navigator::of(this))
            stack->leave(this);
    });
    cancel->setObjectName(m_kind.name + QStringLiteral("Cancel"));
    std::vector<QWidget *> buttons = leadingActions();
    buttons.push_back(cancel);
    // Emptied and refilled with each header, so that m_actions[i] is the button now on show for
    // m_kind.actions[i]. render() relies on these matching indexes.
    m_actions.clear();
    for (std::size_t index = 0; index < m_kind.actions.size(); ++index) {
        const TradeSaveAction &action = m_kind.actions[index];
        RoleButton *button = tradeButton(m_kind.name + action.name, action.label, action.look, action.icon, [this, index] { saveWith(index); });
        m_actions.push_back(button);
        buttons.push_back(button);
    }
    auto *header = new AcPageHeader(
        {.title = m_kind.title, .subtitle = m_kind.subtitle, .actions = std::move(buttons), .crumbs = {m_kind.crumb}});
    // The first header goes in at the top of the column; a later one takes the same place.
    // replaceWidget() only takes the old header out of the layout, so it is deleted here.
    if (m_header) {
        m_column->replaceWidget(m_header, header);
        delete m_header;
    } else {
        m_column->insertWidget(0, header);
    }
    m_header = header;
}

void TradeEditor::replaceState(QWidget *next)
{
    if (m_state) {
        m_column->replaceWidget(m_state, next);
        // The press that asked for this may still be running in the state's button.
        m_state->hide();
        // Deletion waits for the event loop. Until then the old state is outside the layout and
        // could be drawn over the new one, which is why it is hidden first.
        m_state->deleteLater();
    } else {
        m_column->addWidget(next, 1);
    }
    m_state = next;
}

// Serves both the first load and the Retry button. Only failure is handled here; load() itself
// reports success.
void TradeEditor::startLoad()
{
    m_draft = tk::AsyncValue<bool>::loading();
    showDraftPhase();
    tk::launch(this, load(), [this](std::exception_ptr error) {
        m_draft = tk::AsyncValue<bool>::error(std::move(error));
        showDraftPhase();
    });
}

QCoro::Task<> TradeEditor::load()
{
    co_await tk::guarded(this, loadDraft());
    // The phase must be set before it is shown: building the form ends in refreshChoices() and
    // render(), which return early while the draft counts as loading.
    m_draft = tk::AsyncValue<bool>::data(true);
    showDraftPhase();
}

void TradeEditor::showDraftPhase()
{
    if (m_draft.hasError()) {
        // A failed load leaves no form to hold the lines, so they are dropped before the failure
        // takes its place.
        dropLines();
        replaceState(acLoadFailure({.message = acErrorMessage(m_draft.error()),
                                    .retry = [this] { startLoad(); },
                                    .bannerName = m_kind.name + QStringLiteral("LoadFailure"),
                                    .retryName = m_kind.name + QStringLiteral("Retry")}));
    } else if (m_draft.isLoading()) {
        auto *spinner = new AcAsync;
        spinner->render(tk::AsyncValue<bool>::loading(), [](bool) { return nullptr; });
        replaceState(spinner);
    } else {
        // Built again after the load, as the header takes its title, buttons and leading actions
        // afresh from the kind and leadingActions().
        showHeader();
        showForm();
        keepOpened();
    }
}

void TradeEditor::showForm()
{
    auto *form = new QWidget;
    auto *column = new QVBoxLayout(form);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(space::k16);
    if (QWidget *above = aboveFields())
        column->addWidget(above);
    column->addWidget(generalPanel());
    if (QWidget *below = belowFields())
        column->addWidget(below);
    // m_items has to be set before placeLines(), since placeRow() puts the rows into its layout.
    m_items = acLineItems(m_kind.columns, acGridMinWidth(m_kind.columns), [this] { addLine(); });
    lineItemsMade(m_items);
    column->addWidget(m_items.panel);
    QWidget *notes = notesPanel();
    auto *side = new QWidget;
    auto *sideColumn = new QVBoxLayout(side);
    sideColumn->setContentsMargins(0, 0, 0, 0);
    sideColumn->addWidget(makeTotals());
    sideColumn->addStretch(1);
    column->addWidget(new AcSplit(notes, side));
    column->addStretch(1);
    placeLines();
    auto *scroll = new FitScroll(form);
    scroll->setObjectName(m_kind.name + QStringLiteral("Scroll"));
    replaceState(besideForm(scroll));
    // Comes last because it fills the pickers, currency and totals made above, and then lets
    // render() write the headings and the line count.
    refreshChoices();
}

QWidget *TradeEditor::notesPanel()
{
    const TradeNotes &parts = m_kind.notes;
    // Cleared first, so that a kind without terms keeps no pointer to a field of an earlier form.
    m_terms = nullptr;
    if (parts.termsLabel.isEmpty())
        return new AcPanel({.title = parts.title, .child = makeNotesField(parts.label), .expand = true});
    auto *body = new QWidget;
    auto *column = new QVBoxLayout(body);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(space::k14);
    column->addWidget(makeNotesField(parts.label));
    // Starts from m_termsText and writes each change back to it, so a form built again shows what
    // was typed. The notes and reference fields work the same way.
    m_terms = new AcTextField({.label = parts.termsLabel, .text = m_termsText, .maxLines = 3, .minLines = 3,
                               .onChanged = [this](const QString &text) { m_termsText = text; }});
    m_terms->setObjectName(m_kind.name + QStringLiteral("Terms"));
    column->addWidget(m_terms);
    return new AcPanel({.title = parts.title, .child = body, .expand = true});
}

QWidget *TradeEditor::makeTotals()
{
    m_totals = new OrderTotalsPanel({.taxLabel = taxName()}, m_money);
    return m_totals;
}

// Without computed figures the panel is hidden and keeps its old numbers. makeTotals() must have
// run before, as m_totals is used unchecked.
void TradeEditor::showTotals(const std::optional<ComputedDocument> &computed)
{
    m_totals->setVisible(computed.has_value());
    if (computed)
        m_totals->setFigures({.subtotal = computed->totals.subtotal, .tax = computed->totals.tax, .taxLabel = taxName()});
}

void TradeEditor::placeRow(QWidget *row)
{
    // Inserts before the layout's last item, which so stays at the end: with three items the new
    // row goes in at index 2.
    if (m_items.rows)
        m_items.rows->insertWidget(m_items.rows->count() - 1, row);
}

void TradeEditor::addLine()
{
    // A line added during a load would belong to a draft about to be replaced.
    if (!loading())
        appendLine();
}

void TradeEditor::setGridMinWidth(int width)
{
    if (m_items.wide)
        m_items.wide->setMinWidth(width);
}

const BookSettings *TradeEditor::settings() const
{
    const auto &value = m_ref.read(settingsProvider);
    // Null while the provider has no value. The pointer leads into the value just read, so use it
    // at once and do not store it.
    return value.value() ? &*value.value() : nullptr;
}

QString TradeEditor::taxName() const
{
    const BookSettings *books = settings();
    return books ? regimeById(books->regimeId).taxName : QStringLiteral("Tax");
}

void TradeEditor::refreshChoices()
{
    // Money and lookups can change during a load, when there is no current form to update. The
    // finished load calls this again through showForm(). The checks on single fields below allow
    // for editors that do not make them all.
    if (loading())
        return;
    refreshLineChoices();
    if (m_currency)
        m_currency->setText(m_money.code());
    if (m_contact) {
        m_contact->setItems(offeredContacts());
        m_contact->setValue(shownContact());
    }
    if (m_project) {
        std::vector<Project> projects;
        // The document's own project is offered even when it is no longer active; otherwise a
        // document on a finished project would show a choice missing from its list.
        for (const Project &project : m_lookups.projects())
            if (project.status == ProjectStatus::active || project.id == m_projectId)
                projects.push_back(project);
        m_project->setItems(std::move(projects));
        m_project->setValue(tradeFind(m_lookups.projectMap(), m_projectId));
    }
    if (m_totals)
        m_totals->setMoney(m_money);
    refreshKind();
    render();
}

std::optional<Contact> TradeEditor::shownContact() const
{
    // Looks among all the contacts, not just the offered ones, so a document keeps showing a
    // contact that has since become inactive.
    return tradeFind(m_lookups.contactMap(), m_contactId);
}

std::vector<Contact> TradeEditor::offeredContacts() const
{
    // Rules out the opposite kind rather than asking for the matching one, so a contact of any
    // further kind is offered on both sales and purchases.
    const ContactKind other = m_kind.purchase ? ContactKind::customer : ContactKind::supplier;
    std::vector<Contact> offered;
    for (const Contact &contact : m_lookups.contacts())
        if (contact.isActive && contact.kind != other)
            offered.push_back(contact);
    return offered;
}

AcTextField *TradeEditor::makeReferenceField(const QString &label)
{
    m_reference = new AcTextField({.label = label, .text = m_referenceText, .onChanged = [this](const QString &text) { m_referenceText = text; }});
    m_reference->setObjectName(m_kind.name + QStringLiteral("Reference"));
    return m_reference;
}

AcTextField *TradeEditor::makeNotesField(const QString &label)
{
    m_notes = new AcTextField(
        {.label = label, .text = m_notesText, .maxLines = 3, .minLines = 3, .onChanged = [this](const QString &text) { m_notesText = text; }});
    m_notes->setObjectName(m_kind.name + QStringLiteral("Notes"));
    return m_notes;
}

AcPickerField<Project> *TradeEditor::makeProjectField()
{
    m_project = tradeProjectField([this](const std::optional<Project> &project) { chooseProject(project); });
    m_project->setObjectName(m_kind.name + QStringLiteral("Project"));
    return m_project;
}

void TradeEditor::chooseProject(const std::optional<Project> &project)
{
    // Only the id is kept; refreshChoices() finds the project again from it. The field is set too,
    // so a call that does not come from the field also shows.
    m_projectId = project ? std::optional(project->id) : std::nullopt;
    if (m_project)
        m_project->setValue(project);
}

QWidget *TradeEditor::generalPanel()
{
    std::vector<QWidget *> fields = generalFields();
    fields.push_back(makeCurrencyField());
    return new AcPanel({.title = QStringLiteral("General"), .child = new AcFormGrid(fields, 4, 14), .expand = true});
}

AcTextField *TradeEditor::makeCurrencyField()
{
    m_currency = tradeCurrencyField(m_money);
    return m_currency;
}

void TradeEditor::render()
{
    // Settings can arrive before the form exists, and the headings and panel below are there only
    // once showForm() has made them.
    if (loading() || !m_items.panel)
        return;
    const QString tax = taxName();
    // taxColumn must be a valid index into the headings of this kind's columns.
    m_items.headings.at(m_kind.taxColumn)->setText(tax.toUpper());
    const std::size_t count = lineCount();
    m_items.panel->setSubtitle(QString::number(count) + (count == 1 ? QStringLiteral(" line") : QStringLiteral(" lines")) +
                               linesNote(tax));
    numberLines();
    renderKind();
    // An empty handler takes the press away from all the actions during a save; the next render()
    // after it puts them back.
    for (std::size_t index = 0; index < m_actions.size(); ++index)
        m_actions[index]->setOnPressed(m_saving ? std::function<void()>() : std::function<void()>([this, index] { saveWith(index); }));
    // The last action shows the progress, whichever of them was pressed.
    if (!m_actions.empty())
        m_actions.back()->setBusy(m_saving);
}

QString TradeEditor::linesNote(const QString &tax) const
{
    return m_kind.linesNote.arg(tax);
}

bool TradeEditor::isDirty() const
{
    return !loading() && changed();
}

// Returning true has set m_saving, so the caller must go on to store(), which clears it. A second
// press during a save returns false in silence, while a refused draft tells its reason in a toast.
bool TradeEditor::startSaving()
{
    if (m_saving || loading())
        return false;
    if (const std::optional<QString> refused = refusal()) {
        showAcToast(this, *refused, true);
        return false;
    }
    m_saving = true;
    render();
    return true;
}

void TradeEditor::saveWith(std::size_t index)
{
    // The index is checked first: startSaving() would otherwise set m_saving with no store() to
    // follow, and the buttons would stay dead.
    if (index < m_kind.actions.size() && startSaving())
        tk::launch(this, send(index));
}

QCoro::Task<std::optional<QString>> TradeEditor::store(std::size_t action)
{
    // A copy, kept by the coroutine while it waits for the save.
    const TradeSaveAction chosen = m_kind.actions.at(action);
    QCoro::Task<std::optional<QString>> guarded = runGuarded(this, storeDraft(chosen.post), chosen.success);
    const std::optional<QString> savedId = co_await tk::guarded(this, std::move(guarded));
    // Cleared before the result is looked at, so after a save that gave no id the buttons work
    // again and the user can retry.
    m_saving = false;
    render();
    // An empty id counts as not saved, which leaves callers a single case to test.
    if (!savedId || savedId->isEmpty())
        co_return std::nullopt;
    co_return savedId;
}

QCoro::Task<> TradeEditor::send(std::size_t action)
{
    auto storing = store(action);
    const std::optional<QString> savedId = co_await tk::guarded(this, std::move(storing));
    // Without an id the editor stays open with everything typed still in it.
    if (!savedId)
        co_return;
    // The saved document's page takes the editor's place: going back from it does not return here.
    if (tk::Navigator *stack = tk::Navigator::of(this))
        (void)stack->pushReplacement(acPageRoute(m_kind.savedPage(m_ref, *savedId)));
}

QCoro::Task<bool> TradeEditor::saveOnLeaving()
{
    // Saves with the kind's first action. The empty check comes before startSaving() for the same
    // reason as in saveWith().
    if (m_kind.actions.empty() || !startSaving())
        co_return false;
    auto storing = store(0);
    const std::optional<QString> savedId = co_await tk::guarded(this, std::move(storing));
    // True only when an id came back. Unlike send() it opens no page, since the user is already on
    // the way out.
    co_return savedId.has_value();
}

void TradeEditor::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.fillRect(rect(), AcColors::groupedCanvas());
}

} // namespace oz::accounting
