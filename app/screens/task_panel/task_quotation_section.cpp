/*
 * Shows what a task is quoted as and its price, either as a read-only summary card or as an
 * editing form over drafts. The editing flag decides which inputs count: the stored task while
 * viewing, the drafts while the form is open. Changes that affect the price go through one timer
 * into a pricing coroutine, which asks the repository for the pieces in turn and publishes the
 * finished run to the price block. Rebuilding the card throws its rows away but keeps the input
 * fields, which wait under a hidden parent in the meantime. The catalog is needed to draw the
 * card, and prices that arrive before it are kept until it loads.
 */
#include "screens/task_panel/task_quotation_section.h"

#include "change_events/task_change_event.h"
#include "components/keep_toned.h"
#include "components/loading_placeholder.h"
#include "components/pill_switch.h"
#include "components/plain_label.h"
#include "components/role_button.h"
#include "components/toast/app_toast.h"
#include "core/models/quote_draft.h"
#include "core/theme/theme_tokens.h"
#include "providers/auto_quote_provider.h"
#include "providers/task_provider.h"
#include "screens/task_panel/quotation_rules.h"
#include "screens/task_panel/layout_emptying.h"
#include "screens/task_panel/materials_field.h"
#include "screens/task_panel/panel_badge.h"
#include "screens/task_panel/quote_price_block.h"

#include <toolkit/async/guarded.h>
#include <toolkit/async/guarded_call.h>
#include <toolkit/async/launch.h>
#include <toolkit/async/timer.h>

#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QVBoxLayout>

namespace oz {
namespace {

constexpr int kQuotationPlaceholderHeight = 20;
constexpr int kQuoteAreaFieldWidth = 120;

// Absent options give an empty map. Where a group occurs twice the later entry wins: (Size, A)
// then (Size, B) becomes {Size: B}.
std::map<QString, QString> quoteOptionsOf(const std::optional<TextMap> &options)
{
    std::map<QString, QString> map;
    if (options)
        for (const auto &[group, option] : options->entries)
            map[group] = option;
    return map;
}

// The way back from quoteOptionsOf(). Entries come out sorted by group, since the map is ordered,
// so the stored order of the original list is not kept.
TextMap quoteTextMapOf(const std::map<QString, QString> &options)
{
    TextMap map;
    for (const auto &[group, option] : options)
        map.entries.emplace_back(group, option);
    return map;
}

// A number of the task's stored parameters in its ordinary text form, a text as it is.
QString quoteParamText(const tk::Json &value)
{
    // Text is taken out directly because dump() would wrap it in quotes: matt would appear in the
    // field as "matt", quotes included.
    if (value.is_string())
        return QString::fromStdString(value.get<std::string>());
    // Must come before the is_number() test, which is true for integers as well. Going through
    // double would lose digits of integers beyond 2^53.
    if (value.is_number_integer())
        return QString::number(value.get<qint64>());
    if (value.is_number())
        return quoteNumberText(value.get<double>());
    // Whatever is left, such as true or a list, is shown as its JSON text.
    return QString::fromStdString(value.dump());
}

} // namespace

// Members are initialised in the order the header declares them, and several depend on that:
// m_repo is read through m_ref, the widgets take m_theme, and m_cardColumn needs m_card. Use the
// members here and not the parameters, which have been moved from.
TaskQuotationSection::TaskQuotationSection(tk::Ref ref, TaskRow task, ScreenTheme theme, QWidget *parent)
    : QWidget(parent)
    , m_ref(std::move(ref))
    , m_repo(m_ref.read(autoQuoteRepoProvider))
    , m_task(std::move(task))
    , m_theme(std::move(theme))
    , m_previewTimer(new tk::Timer(this))
    , m_parking(new QWidget(this))
    , m_area(new MaterialsField(QStringLiteral("quoteArea"), QStringLiteral("m²"), nullptr, m_theme))
    , m_heading(new MaterialsField(QStringLiteral("quoteHeading"), QStringLiteral("None: listed before the headings"), nullptr, m_theme))
    , m_areaSwitch(new PillSwitch(QStringLiteral("quoteAreaSwitch"), m_theme))
    , m_reprintSwitch(new PillSwitch(QStringLiteral("quoteReprintSwitch"), m_theme))
    , m_placeholder(new LoadingPlaceholder(kQuotationPlaceholderHeight, m_theme))
    , m_note(plainParagraph(QStringLiteral("quotationNote"),
                            QStringLiteral("The quotation catalog isn't available. Set up Accounts and import the product catalog to quote tasks."),
                            AppFonts::ui(12.5, 400), m_theme, colours::kInkMuted))
    , m_card(new QWidget)
    , m_cardColumn(new QVBoxLayout(m_card))
    , m_block(new QuotePriceBlock(m_theme))
{
    setObjectName(QStringLiteral("taskQuotationSection"));
    m_parking->hide();
    // These fields were created without a parent. Parking them gives them an owner and keeps them
    // hidden until a rebuild places them in the card.
    for (QWidget *kept : std::initializer_list<QWidget *>{m_area, m_heading, m_areaSwitch, m_reprintSwitch, m_block})
        kept->setParent(m_parking);
    m_card->setObjectName(QStringLiteral("quoteCard"));
    m_card->setAttribute(Qt::WA_StyledBackground);
    m_cardColumn->setContentsMargins(space::k14, space::k12, space::k14, space::k12);
    m_cardColumn->setSpacing(space::k10);
    // This is a hint for on-screen keyboards and does not validate anything; draftArea() still has
    // to interpret whatever text was typed.
    m_area->setInputMethodHints(Qt::ImhFormattedNumbersOnly);
    m_area->setFixedWidth(kQuoteAreaFieldWidth);
    m_previewTimer->setSingleShot(true);
    connect(m_previewTimer, &tk::Timer::timeout, this, [this] { tk::launch(this, runPreview()); });
    // textEdited is emitted for the user's typing and not for setText(), so filling the form in
    // startEditing() does not count as a change to price.
    connect(m_area, &QLineEdit::textEdited, this, [this] { schedulePreview(); });
    connect(m_areaSwitch, &QAbstractButton::toggled, this, [this](bool on) {
        m_area->setVisible(on);
        schedulePreview();
    });
    // textChanged, unlike textEdited, also fires when code sets the heading, so the pills follow
    // both. No price run is scheduled because the heading is not among the inputs of a preview.
    connect(m_heading, &QLineEdit::textChanged, this, [this] { renderHeadingPills(); });
    // The headings the project's other tasks use, followed as those tasks change.
    m_ref.select(
        taskNotifierProvider, [projectId = m_task->projectId](const TaskState &state) { return knownQuoteHeadings(state.tasks, projectId); },
        this, [this](const QStringList &headings) {
            m_knownHeadings = headings;
            renderHeadingPills();
        });
    connect(m_reprintSwitch, &QAbstractButton::toggled, this, [this](bool on) {
        m_draftReprint = on;
        schedulePreview();
    });
    keepStyleSheet(m_card, [this] { return cardSheet(); });
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->addWidget(m_placeholder);
    column->addWidget(m_note);
    column->addWidget(m_card);

    m_ref.watch(quoteCatalogProvider, this, [this](const tk::AsyncValue<QuoteCatalog> &) { render(); });
    // The summary does not list the project's headings, so a change of them rebuilds the card just
    // while the form is open.
    m_ref.select(taskNotifierProvider, [this](const TaskState &state) { return knownQuoteHeadings(state.tasks, m_task->projectId); }, this,
                 [this](const QStringList &) {
                     if (m_editing)
                         render();
                 });
    m_ref.listen(taskChangesStreamProvider, this,
                 [this](const tk::AsyncValue<TaskChangeEvent> &, const tk::AsyncValue<TaskChangeEvent> &next) {
                     // A state that is loading or carries an error is passed over, even if it has
                     // a value.
                     if (next.value() && !next.hasError() && !next.isLoading())
                         onTaskChanged(*next.value());
                 });
    // The view needs a first price without any change by the user.
    schedulePreview(true);
}

void TaskQuotationSection::setTask(TaskRow task)
{
    // The panel renders the copy it shows again for changes of its own (its members, its
    // files arriving): that copy needs no new price. A new copy may have new inputs.
    if (!task || task == m_task)
        return;
    // Has to be worked out before the move below, which overwrites the old id.
    const bool another = task->id() != m_task->id();
    m_task = std::move(task);
    // Another task's price and drafts must not appear under this one. For a new copy of the same
    // task the last run stays on display until its successor is ready.
    if (another) {
        m_editing = false;
        m_run.reset();
    }
    render();
    // With the form open the price inputs are the drafts, which a new copy does not alter.
    if (!m_editing)
        schedulePreview(true);
}

QString TaskQuotationSection::cardSheet() const
{
    // HexArgb writes the alpha channel too, so a translucent theme colour stays translucent in the
    // sheet.
    return QStringLiteral("QWidget#quoteCard { background: %1; border: 1px solid %2; border-radius: %3px; }")
        .arg(m_theme(colours::kSurface).name(QColor::HexArgb), m_theme(m_editing ? colours::kPrimary : colours::kBorder).name(QColor::HexArgb))
        .arg(radius::k12);
}

// The pointer leads into the provider's current state and is null without a value. Fetch it again
// after a co_await instead of keeping it, since the catalog may have been replaced meanwhile.
const QuoteCatalog *TaskQuotationSection::catalog() const
{
    return m_ref.read(quoteCatalogProvider).value();
}

QLineEdit *TaskQuotationSection::paramField(const QString &code) const
{
    const auto found = m_paramFields.find(code);
    return found == m_paramFields.end() ? nullptr : found->second;
}

MaterialsField *TaskQuotationSection::fieldFor(const QString &code)
{
    // A reference into the map: operator[] inserts a null entry for a new code, and the assignment
    // below fills that same entry. One field serves a code for as long as the form is open, so if
    // two products share a code, the text typed for the first is still there after picking the
    // second.
    MaterialsField *&field = m_paramFields[code];
    if (!field) {
        field = new MaterialsField(QStringLiteral("quoteParam"), QString(), nullptr, m_theme, m_parking);
        field->setProperty("paramCode", code);
        connect(field, &QLineEdit::textEdited, this, [this] { schedulePreview(); });
    }
    return field;
}

void TaskQuotationSection::render()
{
    // Exactly one of placeholder, note and card is visible: the placeholder while there is neither
    // value nor error, the note on an error, even if a value is present, and the card otherwise.
    const tk::AsyncValue<QuoteCatalog> &state = m_ref.read(quoteCatalogProvider);
    const QuoteCatalog *loaded = state.hasError() ? nullptr : state.value();
    m_placeholder->setVisible(!loaded && !state.hasError());
    m_note->setVisible(state.hasError());
    m_card->setVisible(loaded != nullptr);
    if (!loaded)
        return;
    // The form's fields outlive each rebuild: they are taken out before the rows go and put
    // back, keeping their text, cursor and focus.
    QWidget *focused = QApplication::focusWidget();
    for (QWidget *kept : std::initializer_list<QWidget *>{m_area, m_heading, m_areaSwitch, m_reprintSwitch, m_block})
        kept->setParent(m_parking);
    for (const auto &[code, field] : m_paramFields)
        field->setParent(m_parking);
    // render() can run inside the click of a button it built itself, as when Edit calls
    // startEditing(), so the old rows must not be destroyed on the spot.
    emptyLayoutLater(m_cardColumn);
    // The pills were part of the rows just removed; the form makes new ones if it is drawn.
    m_headingPills = nullptr;
    if (m_editing)
        renderEditor(*loaded);
    else
        renderSummary(*loaded);
    m_card->setStyleSheet(cardSheet()); // the border follows the editing flag
    m_block->render(shownBlock(*loaded));
    // Focus returns just to a widget that is still shown inside this section. A field left in the
    // hidden parking fails isVisibleTo(), and a focus widget elsewhere in the application fails
    // isAncestorOf().
    if (focused && focused->isVisibleTo(this) && isAncestorOf(focused))
        focused->setFocus();
}

std::optional<QuoteBlock> TaskQuotationSection::shownBlock(const QuoteCatalog &catalog) const
{
    if (!m_run)
        return std::nullopt;
    return quoteBlockOf(*m_run, catalog);
}

void TaskQuotationSection::renderSummary(const QuoteCatalog &catalog)
{
    // Null both when no product was chosen and when the stored id is no longer in the catalog; the
    // two cases get different texts below.
    const QuoteProduct *product = catalog.byId(m_task->saleProductId);
    auto *top = new QHBoxLayout;
    top->setSpacing(space::k12);
    auto *edit = new RoleButton(QStringLiteral("editQuote"), product ? QStringLiteral("Edit") : QStringLiteral("Set product"),
                                ButtonRole::outlined, m_theme);
    edit->setButtonSize(ButtonSize::small);
    connect(edit, &QAbstractButton::clicked, this, [this] { startEditing(); });
    if (!product) {
        const QString text = m_task->saleProductId ? QStringLiteral("Its product is no longer in the catalog. Choose another.")
                                                   : QStringLiteral("Not quoted yet. Choose the product this task is quoted as to price it.");
        top->addWidget(plainParagraph(QStringLiteral("quoteSummaryText"), text, AppFonts::ui(12.5, 400), m_theme, colours::kInkMuted), 1);
        top->addWidget(edit, 0, Qt::AlignTop);
        m_cardColumn->addLayout(top);
        // Returning here leaves the price block in the hidden parking, so no price area appears
        // without a product.
        return;
    }
    auto *names = new QVBoxLayout;
    names->setSpacing(space::k2);
    names->addWidget(plainParagraph(QStringLiteral("quoteProductName"), product->name, AppFonts::ui(13.5, 700), m_theme, colours::kInk));
    if (const QString line = quoteOptionLine(*product, m_task->productOptions); !line.isEmpty())
        names->addWidget(plainParagraph(QStringLiteral("quoteOptionLine"), line, AppFonts::ui(12, 400), m_theme, colours::kInkMuted));
    top->addLayout(names, 1);
    top->addWidget(edit, 0, Qt::AlignTop);
    m_cardColumn->addLayout(top);
    std::vector<PanelBadge *> chips;
    if (m_task->quoteGroup)
        chips.push_back(new PanelBadge(QStringLiteral("Under: ") + *m_task->quoteGroup, colours::kPrimary, colours::kPrimarySoft, m_theme));
    if (m_task->isReprint)
        chips.push_back(new PanelBadge(QStringLiteral("Reprint"), colours::kInkSoft, colours::kSurfaceMuted, m_theme));
    if (m_task->areaM2Override)
        chips.push_back(new PanelBadge(QStringLiteral("Quoted as ") + quoteNumberText(*m_task->areaM2Override) + QStringLiteral(" m²"),
                                       colours::kInkSoft, colours::kSurfaceMuted, m_theme));
    // Without chips no row is added, which would otherwise leave a gap of the column's spacing.
    if (!chips.empty()) {
        auto *row = new QHBoxLayout;
        row->setSpacing(space::k6);
        for (PanelBadge *chip : chips) {
            chip->setObjectName(QStringLiteral("quoteChip"));
            row->addWidget(chip);
        }
        row->addStretch(1);
        m_cardColumn->addLayout(row);
    }
    m_cardColumn->addWidget(m_block);
    // Parking the block hid it, as changing a parent does in Qt, so it is shown explicitly.
    m_block->show();
}

// Seeds the drafts from the stored task each time, so whatever an abandoned edit left behind is
// discarded.
void TaskQuotationSection::startEditing()
{
    m_draftProductId = m_task->saleProductId;
    m_draftOptions = quoteOptionsOf(m_task->productOptions);
    for (const auto &[code, field] : m_paramFields)
        field->deleteLater();
    // Cleared at once although the widgets go later: fieldFor() then makes fresh fields, and
    // render() cannot put a dying one back into use.
    m_paramFields.clear();
    // Stored parameters that are missing or not a JSON object give no fields here. With {"sides":
    // 2, "finish": "matt"} two fields are made, holding 2 and matt.
    if (m_task->productParams && m_task->productParams->is_object())
        for (const auto &[code, value] : m_task->productParams->items())
            fieldFor(QString::fromStdString(code))->setText(quoteParamText(value));
    {
        // Blocked so that setting the switches does not run their toggled handlers, which would
        // schedule a price run. The reprint handler is also what updates m_draftReprint, so that
        // draft is set by hand further down.
        const QSignalBlocker area(m_areaSwitch);
        const QSignalBlocker reprint(m_reprintSwitch);
        m_areaSwitch->setChecked(m_task->areaM2Override.has_value());
        m_reprintSwitch->setChecked(m_task->isReprint);
    }
    m_area->setText(m_task->areaM2Override ? quoteNumberText(*m_task->areaM2Override) : QString());
    m_heading->setText(m_task->quoteGroup.value_or(QString()));
    m_draftReprint = m_task->isReprint;
    // Set before render(), which picks the form and the border colour by it, and before the run,
    // which picks its inputs by it.
    m_editing = true;
    render();
    schedulePreview(true);
}

// The drafts stay in memory but no longer count: the summary and the next price run read the
// stored task.
void TaskQuotationSection::stopEditing()
{
    m_editing = false;
    render();
    schedulePreview(true);
}

// Clears the draft product, its options and the published price. The stored task is untouched, and
// the area, reprint and heading inputs keep their content.
void TaskQuotationSection::removeProduct()
{
    m_draftProductId.reset();
    m_draftOptions.clear();
    m_run.reset();
    render();
}

void TaskQuotationSection::pickProduct(const QuoteProduct &product)
{
    m_draftProductId = product.id;
    // Options picked earlier belonged to the previous product, so the new one starts from its own
    // defaults.
    m_draftOptions = defaultQuoteOptions(product);
    // Called for its side effect: a field must exist for each parameter before the form is drawn.
    for (const QuoteParam &param : product.params)
        fieldFor(param.code);
    render();
    schedulePreview();
}

void TaskQuotationSection::schedulePreview(bool immediate)
{
    // An immediate request uses the same timer with a zero delay. It therefore replaces a delayed
    // start still waiting, instead of adding a second run to it.
    m_previewTimer->start(immediate ? std::chrono::milliseconds(0) : kPreviewDelay);
}

std::optional<double> TaskQuotationSection::draftArea() const
{
    return quoteAreaOf(m_areaSwitch->isChecked(), m_area->text());
}

// The result is an object in every case: no product, or no parameters worked out, gives {}, and a
// code without a field is read as empty text.
tk::Json TaskQuotationSection::draftParams(const QuoteProduct *product) const
{
    if (!product)
        return tk::Json::object();
    return productParamsOf(*product, [this](const QString &code) {
               const QLineEdit *field = paramField(code);
               return field ? field->text() : QString();
           }).value_or(tk::Json::object());
}

QCoro::Task<> TaskQuotationSection::runPreview()
{
    // The inputs down to the repository are copied before the first co_await. The task, the drafts
    // or the editing flag may change while a piece is being priced, and the pieces of one run must
    // share the same inputs.
    const std::optional<QString> productId = m_editing ? m_draftProductId : m_task->saleProductId;
    if (!productId) {
        m_run.reset();
        m_block->render(std::nullopt);
        co_return;
    }
    const QuoteCatalog *loaded = catalog();
    const std::map<QString, QString> options = m_editing ? m_draftOptions : quoteOptionsOf(m_task->productOptions);
    const tk::Json params = m_editing ? draftParams(loaded ? loaded->byId(productId) : nullptr)
                                      : m_task->productParams.value_or(tk::Json::object());
    const std::optional<double> area = m_editing ? draftArea() : m_task->areaM2Override;
    const bool reprint = m_editing ? m_draftReprint : m_task->isReprint;
    // Identifies this run. If run 4 is still waiting when run 5 starts, the counter is 5, so run 4
    // fails the comparison at the end and leaves m_run alone, whichever finishes first.
    const int number = ++m_runCounter;
    ++m_runsInFlight;
    QuoteRun run{.pieces = quotePiecesOf(*m_task, area)};
    const std::shared_ptr<const AutoQuoteRepo> repo = m_repo;
    // A piece that cannot be priced shows none; the first failure's text is the run's.
    const tk::ErrorHandler keepFirstError = [&run](std::exception_ptr error) {
        if (!run.error)
            run.error = tk::describeError(error);
    };
    for (const QuotePiece &piece : run.pieces) {
        auto pricing = tk::guarded(this, repo->preview({.saleProductId = *productId,
                                                        .options = options,
                                                        .params = params,
                                                        .widthCm = piece.widthCm,
                                                        .heightCm = piece.heightCm,
                                                        .areaM2Override = area,
                                                        .quantity = piece.quantity,
                                                        .locationTags = piece.locationTags,
                                                        .isReprint = reprint}));
        // One result is added per piece, failed or not, so results and pieces correspond by index.
        run.results.push_back(co_await tk::guardedCall(std::move(pricing), keepFirstError));
    }
    // Counted down before the check for a newer run, as overtaken runs were counted too.
    --m_runsInFlight;
    // Runs are never cancelled; one overtaken by a newer run shows nothing.
    if (number != m_runCounter)
        co_return;
    m_run = std::move(run);
    // The catalog is read anew after the waiting. If there is none yet, the run is stored all the
    // same and render() shows it once the catalog arrives.
    if (const QuoteCatalog *shown = catalog())
        m_block->render(shownBlock(*shown));
}

void TaskQuotationSection::onTaskChanged(const TaskChangeEvent &event)
{
    // Events without a task, or about another one, are ignored.
    if (!event.task || event.taskId != m_task->id())
        return;
    m_task = makeTaskRow(*event.task);
    render();
    // The usual delay lets several changes in quick succession end in a single run.
    schedulePreview();
}

// Builds a new row from a copy of the current one with the chosen values replaced, so the summary
// and the next price use them without waiting for a realtime event. A choice without options stays
// without them and is not turned into an empty list.
void TaskQuotationSection::adoptSaved(const QuoteChoice &choice)
{
    Task saved = m_task->copy();
    saved.saleProductId = choice.saleProductId;
    saved.productOptions = choice.productOptions ? std::optional(quoteTextMapOf(*choice.productOptions)) : std::nullopt;
    saved.productParams = choice.productParams;
    saved.areaM2Override = choice.areaM2Override;
    saved.quoteGroup = choice.quoteGroup;
    saved.isReprint = choice.isReprint;
    m_task = makeTaskRow(std::move(saved));
    m_editing = false;
    render();
    schedulePreview(true);
    AppToast::success(QStringLiteral("Quotation details saved"));
}

} // namespace oz
