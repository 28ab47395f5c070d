/*
 * Keeps a working list of the task's print specs with a row for each, and sends what changes
 * through m_onChange. User actions alter m_specs first, giving each altered entry a new revision,
 * and rebuild then brings the widgets into line with the list. A spec with a negative id is a
 * draft: it is sent once, remembered in m_submitted as it was sent, and given its server id by
 * settleMarks on a later render. Comparing the remembered copy with the entry shows whether the
 * draft was edited while it waited. Failures come back through the handlers in sent and
 * deleteSaved, which show a toast and rebuild.
 */
#include "screens/task_panel/print_specs_editor.h"

#include "components/form_kit/form_icon.h"
#include "components/form_kit/ghost_text_field.h"
#include "components/form_kit/hover_flag.h"
#include "components/hairline.h"
#include "components/plain_label.h"
#include "components/toast/app_toast.h"
#include "components/toast/failure_toast.h"
#include "components/unsaved_work_question.h"
#include "core/theme/app_fonts.h"
#include "core/theme/theme_tokens.h"
#include "screens/task_panel/print_spec_rules.h"
#include "screens/task_panel/ref_autocomplete_field.h"
#include "screens/task_panel/single_reference_toggle.h"
#include "screens/task_panel/spec_sheet_strip.h"
#include "screens/task_panel/spec_row_inline.h"
#include "states/task_edit_marks.h"

#include <toolkit/async/guarded.h>
#include <toolkit/async/guarded_call.h>
#include <toolkit/async/launch.h>

#include <QAbstractButton>
#include <QDebug>
#include <QFontMetrics>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QStringList>
#include <QVBoxLayout>

#include <algorithm>

namespace oz {
namespace {

const QString kSpecsNotSaved = QStringLiteral("Couldn\u2019t save the print specs");

constexpr qreal kEditorRadius = 10;

// "Add size manually", a small plus before it, in the primary colour.
class AddSizeAction final : public QAbstractButton
{
public:
    explicit AddSizeAction(ScreenTheme theme) : m_theme(std::move(theme)), m_hover(this)
    {
        setObjectName(QStringLiteral("addSizeManually"));
        setText(QStringLiteral("Add size manually"));
        setFont(AppFonts::ui(12.5, 600));
        setCursor(Qt::PointingHandCursor);
        setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    }

    // Must agree with paintEvent, which starts the text at kIcon + kGap: a text 110 pixels wide
    // gives 14 + 6 + 110 + 2 = 132.
    [[nodiscard]] QSize sizeHint() const override { return {kIcon + kGap + QFontMetrics(font()).horizontalAdvance(text()) + 2, 28}; }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        const QColor ink = m_theme(m_hover.isOn() ? colours::kPrimaryHover : colours::kPrimary);
        paintFormIcon(painter, FormIcon::Plus, QRectF(0, (height() - kIcon) / 2.0, kIcon, kIcon), ink);
        painter.setFont(font());
        painter.setPen(ink);
        painter.drawText(QRect(kIcon + kGap, 0, width() - kIcon - kGap, height()), Qt::AlignLeft | Qt::AlignVCenter, text());
    }

private:
    static constexpr int kIcon = 14;
    static constexpr int kGap = 6;
    ScreenTheme m_theme;
    HoverFlag m_hover;
};

QLabel *caption(const QString &name, const QString &text, const ScreenTheme &theme)
{
    QFont font = AppFonts::ui(10.5, 700);
    font.setLetterSpacing(QFont::AbsoluteSpacing, 0.4);
    return plainLineLabel(name, text, font, theme, colours::kInkFaint);
}

// The ids in list order, drafts included, such as "(12, 15, -1)"; an empty list gives "()".
QString idsLine(const std::vector<PrintSpec> &specs)
{
    QStringList ids;
    for (const PrintSpec &spec : specs)
        ids << QString::number(spec.id());
    return QLatin1Char('(') + ids.join(QStringLiteral(", ")) + QLatin1Char(')');
}

} // namespace

// Members are initialised in the order the class declares them, so m_sheetActions and m_theme are
// filled before the child widgets copy from them. The children are made without a parent and get
// one when the layouts below are installed.
PrintSpecsEditor::PrintSpecsEditor(ChangeHandler onPrintSpecsChange, SheetActions sheetActions, ScreenTheme theme, QWidget *parent)
    : QWidget(parent)
    , m_onChange(std::move(onPrintSpecsChange))
    , m_sheetActions(std::move(sheetActions))
    , m_theme(std::move(theme))
    , m_strip(new SpecSheetStrip({.pick = [this] { pickSpecSheets(); },
                                  .remove = [this](const TaskAttachment &sheet) { deleteSpecSheet(sheet); },
                                  .open = [this](const TaskAttachment &sheet) {
                                      // The sheet actions default to empty functions, and calling
                                      // an empty std::function throws.
                                      if (m_sheetActions.preview)
                                          m_sheetActions.preview(sheet);
                                  },
                                  .loadImage = m_sheetActions.loadImage},
                                 m_theme))
    , m_toggle(new SingleReferenceToggle(m_theme))
    , m_sharedRefLine(new QWidget)
    , m_sharedRef(new RefAutocompleteField(SpecRowInline::referenceFont(),
                                           [this](const QString &reference) { commitSharedReference(reference); }, m_theme))
    , m_refCaption(caption(QStringLiteral("refCaption"), QStringLiteral("REF"), m_theme))
    , m_rowsBox(new QVBoxLayout)
    , m_addSize(new AddSizeAction(m_theme))
{
    setObjectName(QStringLiteral("printSpecsEditor"));
    connect(m_addSize, &QAbstractButton::clicked, this, [this] { addManually(); });
    connect(m_toggle, &QAbstractButton::clicked, this, [this] { flipSingleReference(); });

    m_sharedRef->setObjectName(QStringLiteral("sharedReference"));
    m_sharedRefLine->setObjectName(QStringLiteral("sharedReferenceLine"));
    auto *refLine = new QHBoxLayout;
    refLine->setContentsMargins(0, 0, 0, 0);
    refLine->setSpacing(space::k8);
    refLine->addWidget(plainLineLabel(QStringLiteral("sharedReferenceLabel"), QStringLiteral("Ref:"), AppFonts::ui(12.5, 600), m_theme,
                                      colours::kInkMuted));
    refLine->addWidget(m_sharedRef, 1);
    auto *refColumn = new QVBoxLayout(m_sharedRefLine);
    refColumn->setContentsMargins(0, 0, 0, 0);
    refColumn->setSpacing(space::k4);
    refColumn->addLayout(refLine);
    refColumn->addWidget(hairline(colours::kBorder, m_theme));

    auto *captions = new QHBoxLayout;
    captions->setContentsMargins(0, 0, 0, 0);
    captions->setSpacing(0);
    // The captions start after the chip slot and 6 pixels, then share the remaining width in the
    // proportion 3 : 4 : 2.
    captions->addSpacing(SpecRowInline::kChipSlot + 6);
    captions->addWidget(m_refCaption, 3);
    captions->addWidget(caption(QStringLiteral("sizeCaption"), QStringLiteral("SIZE (W \u00D7 H cm)"), m_theme), 4);
    captions->addWidget(caption(QStringLiteral("quantityCaption"), QStringLiteral("QTY"), m_theme), 2);

    // The rows change: they live in a widget of their own.
    auto *rowsHost = new QWidget;
    rowsHost->setLayout(m_rowsBox);
    m_rowsBox->setContentsMargins(0, 0, 0, 0);
    m_rowsBox->setSpacing(2);

    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(space::k12, space::k8, space::k12, space::k8);
    column->setSpacing(space::k8);
    column->addWidget(m_strip);
    column->addWidget(m_toggle);
    column->addWidget(m_sharedRefLine);
    column->addLayout(captions);
    column->addWidget(rowsHost);
    column->addWidget(m_addSize);
    // Both functions ask the rows at the moment they are called, so there is no separate dirty
    // flag to keep in step with them.
    declareUnsavedWork(this, {.isDirty = [this] { return !editedSpecs().empty(); }, .save = [this] { return saveEditedSpecs(); }});
}

// Reads the rows' working copies, because an edit reaches m_specs only through saveRow. A row that
// is already saving is left out, so its edit is not sent a second time.
std::vector<PrintSpec> PrintSpecsEditor::editedSpecs() const
{
    std::vector<PrintSpec> edited;
    for (const SpecRowInline *row : rows()) {
        if (!row->isSaving() && row->changes().any())
            edited.push_back(row->workingCopy());
    }
    return edited;
}

// Sends all the edits as one change, so they succeed or fail together for the caller. With nothing
// edited it answers true without calling the handler.
QCoro::Task<bool> PrintSpecsEditor::saveEditedSpecs()
{
    std::vector<PrintSpec> edited = editedSpecs();
    if (edited.empty())
        co_return true;
    PrintSpecsChange change{.updatedPrintSpecs = std::move(edited), .singleReference = m_singleReference};
    auto sending = sent(std::move(change));
    co_return co_await sending;
}

std::vector<PrintSpec> PrintSpecsEditor::specs() const
{
    std::vector<PrintSpec> specs;
    for (const Entry &entry : m_specs)
        specs.push_back(entry.spec);
    return specs;
}

std::vector<SpecRowInline *> PrintSpecsEditor::rows() const
{
    std::vector<SpecRowInline *> rows;
    // at() throws for a spec that has no row yet, so this may be called only when placeRows has
    // run since the last change to the list's ids.
    for (const Entry &entry : m_specs)
        rows.push_back(m_rows.at(entry.spec.id()));
    return rows;
}

void PrintSpecsEditor::paintEvent(QPaintEvent *)
{
    // A light rounded panel inside the section.
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(m_theme(colours::kBorder), 1));
    painter.setBrush(m_theme(colours::kPage));
    // A pen one pixel wide is centred on its path, so the half-pixel inset keeps the whole border
    // inside the widget: at a width of 200 the path runs from 0.5 to 199.5.
    painter.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), kEditorRadius, kEditorRadius);
}

// The order matters: initSpecs reads m_sheets, so the sheets are set before it, and the marks are
// settled before rebuild so that the rows are keyed by the server's ids straight away.
void PrintSpecsEditor::render(const TaskRow &task, std::shared_ptr<TaskEditMarks> marks, const std::vector<TaskAttachment> &attachments)
{
    m_marks = std::move(marks);
    m_sheets = specSheetsOf(attachments);
    m_sheetDetails = specSheetDetailsOf(m_sheets);
    if (m_taskId != task->id()) {
        m_taskId = task->id();
        initSpecs(*task);
    }
    // Runs for the same task too. The list is not taken from the task again then, so the marks are
    // how finished creations and deletions reach it.
    settleMarks();
    qInfo().noquote() << QStringLiteral("spec sheet id for task#") + QString::number(*m_taskId) + QStringLiteral(": ") + idsLine(specs());
    rebuild();
}

void PrintSpecsEditor::initSpecs(const Task &task)
{
    // m_revisions is deliberately absent from what is reset here: it keeps counting across tasks,
    // so no two entries are ever given the same revision.
    m_submitted.clear();
    m_sheetNames.clear();
    for (const TaskAttachment &sheet : m_sheets)
        m_sheetNames.insert_or_assign(sheet.id, sheet.fileName);
    m_specs.clear();
    for (const PrintSpec &spec : task.printSpecs)
        m_specs.push_back({spec, ++m_revisions});
    // A task without specs starts in single-reference mode, since an empty list counts as sharing
    // one reference.
    m_singleReference = sharesOneReference(specs());
}

void PrintSpecsEditor::settleMarks()
{
    if (!m_marks || !m_taskId)
        return;
    // Accepted deletions leave the list, one mark at a time.
    for (;;) {
        // The reported position is an index into this copy, which matches m_specs entry for entry,
        // so the copy is taken again after each removal. With specs 4, 5, 6 and 5 accepted,
        // position 1 is erased and the next pass looks at 4, 6.
        std::vector<PrintSpec> listed = specs();
        std::optional<std::size_t> removed;
        m_marks->removeCurrentlyDeletingSpec([&removed](std::size_t position) { removed = position; }, listed);
        if (!removed)
            break;
        m_specs.erase(m_specs.begin() + std::ptrdiff_t(*removed));
    }
    // Drafts the server has created take its id; one edited since it was sent is sent again.
    const auto creating = m_marks->currentlyCreatingSpecs().find(*m_taskId);
    if (creating == m_marks->currentlyCreatingSpecs().end())
        return;
    const std::vector<CreatingPrintSpecID> &marks = creating->second;
    for (Entry &entry : m_specs) {
        const int tempId = entry.spec.id();
        if (tempId >= 0)
            continue;
        // Searched from the back, so the last mark wins when several carry the same temporary id.
        // A mark without a server id means the creation is still under way, and the draft is left
        // as it is.
        const auto mark = std::find_if(marks.rbegin(), marks.rend(),
                                       [tempId](const CreatingPrintSpecID &candidate) { return candidate.tempLocalId == tempId; });
        if (mark == marks.rend() || !mark->id)
            continue;
        const int serverId = *mark->id;
        // The entry's id changes here, so placeRows will replace its row. m_submitted is still
        // keyed by the old id, which is why tempId was kept.
        replace(entry, entry.spec.withServerId(serverId));
        m_marks->removeCurrentlyCreatingSpec(*m_taskId, serverId);
        const auto sent = m_submitted.find(tempId);
        if (sent == m_submitted.end())
            continue;
        // holdsTheSame ignores the id, which has just changed. A draft sent with quantity 1 and
        // edited to 2 before the answer differs here, so the 2 goes out as an update under the
        // server's id.
        const bool editedSinceSent = !holdsTheSame(sent->second, entry.spec);
        m_submitted.erase(sent);
        if (editedSinceSent)
            sendInBackground({.updatedPrintSpecs = std::vector<PrintSpec>{entry.spec}, .singleReference = m_singleReference});
    }
}

// The pointer leads into m_specs and is valid only until an entry is added or removed; null when
// no entry has the id.
PrintSpecsEditor::Entry *PrintSpecsEditor::entryOf(int specId)
{
    const auto found = std::ranges::find_if(m_specs, [specId](const Entry &entry) { return entry.spec.id() == specId; });
    return found == m_specs.end() ? nullptr : &*found;
}

// Changes to an existing entry go through here, so that the row is handed a new revision along
// with the new spec.
void PrintSpecsEditor::replace(Entry &entry, PrintSpec spec)
{
    entry.spec = std::move(spec);
    entry.revision = ++m_revisions;
}

QString PrintSpecsEditor::firstReference() const
{
    return m_specs.empty() ? QString() : m_specs.front().spec.ref.value_or(QString());
}

void PrintSpecsEditor::rebuild()
{
    m_strip->render(m_sheets, m_picking);
    m_toggle->setOn(m_singleReference);
    m_sharedRefLine->setVisible(m_singleReference);
    m_refCaption->setVisible(!m_singleReference);
    // The shared field starts afresh whenever the first spec changes.
    const std::optional<int> firstId = m_specs.empty() ? std::nullopt : std::optional(m_specs.front().spec.id());
    // While the same spec stays first, a rebuild leaves the field's text alone, so typing in it is
    // not overwritten. flipSingleReference clears the key to force a fresh start.
    if (m_sharedRefKey != firstId) {
        m_sharedRefKey = firstId;
        m_sharedRef->setText(firstReference());
    }
    placeRows();
}

void PrintSpecsEditor::placeRows()
{
    // Rows are keyed by their spec's id: a spec that changed id gets a new row.
    for (auto row = m_rows.begin(); row != m_rows.end();) {
        if (entryOf(row->first)) {
            ++row;
            continue;
        }
        // Taken out of the layout now so that the positions counted below belong to live rows
        // only, and hidden because the deletion waits for the event loop.
        m_rowsBox->removeWidget(row->second);
        row->second->hide();
        row->second->deleteLater(); // it may be the row whose click led here
        row = m_rows.erase(row);
    }
    for (std::size_t position = 0; position < m_specs.size(); ++position) {
        const Entry &entry = m_specs[position];
        const int id = entry.spec.id();
        const SpecRowInline::Shown shown{.spec = entry.spec,
                                         .revision = entry.revision,
                                         .singleReference = m_singleReference,
                                         .creating = m_marks && m_taskId && m_marks->isCurrentlyCreatingSpec(*m_taskId, id),
                                         .deleting = m_marks && m_marks->isCurrentlyDeletingSpec(id),
                                         .sheet = sheetOf(entry.spec)};
        auto row = m_rows.find(id);
        if (row == m_rows.end()) {
            // The handlers capture the id and look the entry up when called; a pointer to the
            // entry would dangle as soon as the vector grew or shrank.
            auto *made = new SpecRowInline(shown,
                                           {.save = [this, id](const PrintSpec &working) { saveRow(id, working); },
                                            .remove = [this, id] { removeRow(id); }},
                                           m_theme);
            row = m_rows.emplace(id, made).first;
        } else {
            row->second->render(shown);
        }
        // indexOf gives -1 for a new row, which is then inserted. Going from front to back, the
        // rows before this position are already in place, so a row that has not moved is not
        // touched.
        if (m_rowsBox->indexOf(row->second) != int(position)) {
            m_rowsBox->removeWidget(row->second);
            m_rowsBox->insertWidget(int(position), row->second);
        }
    }
}

// Adds the draft to the list without sending it; it goes out when saveRow finds it worth sending.
void PrintSpecsEditor::addManually()
{
    const QString reference = m_singleReference ? firstReference() : QString();
    m_specs.push_back({PrintSpec::create(1, reference, emptySpecSize()), ++m_revisions});
    rebuild();
}

void PrintSpecsEditor::saveRow(int specId, const PrintSpec &workingCopy)
{
    // The row's spec may have left the list in the meantime, and then there is nothing to save.
    Entry *entry = entryOf(specId);
    if (!entry)
        return;
    replace(*entry, workingCopy);
    // A saved spec is sent as an update and an unsent draft as a creation. A draft that was
    // already sent is only changed in the list: a second creation would duplicate it, so
    // settleMarks sends the difference once the server id is known.
    if (workingCopy.id() >= 0) {
        sendInBackground({.updatedPrintSpecs = std::vector<PrintSpec>{workingCopy}, .singleReference = m_singleReference});
    } else if (!m_submitted.contains(specId) && isWorthSending(workingCopy, m_singleReference)) {
        sendDraft(*entry);
    }
    rebuild();
}

void PrintSpecsEditor::sendDraft(Entry &entry)
{
    // In this mode the first spec's reference is the shared one. It is written into the entry
    // before the copy for m_submitted is taken, so settleMarks does not mistake it for a later
    // edit.
    if (m_singleReference)
        replace(entry, entry.spec.copyWith({.ref = firstReference()}));
    // Recorded before sending, because the failure handler in sent takes the id out again to let
    // the draft be sent anew.
    m_submitted.insert_or_assign(entry.spec.id(), entry.spec);
    sendInBackground({.singleReference = m_singleReference, .newPrintSpecs = std::vector<PrintSpec>{entry.spec}});
}

void PrintSpecsEditor::removeRow(int specId)
{
    // A saved spec stays in the list until its deletion is accepted, while a draft is dropped from
    // it at once.
    if (specId > 0) {
        tk::launch(this, deleteSaved(specId));
        return;
    }
    std::erase_if(m_specs, [specId](const Entry &entry) { return entry.spec.id() == specId; });
    m_submitted.erase(specId);
    rebuild();
}

void PrintSpecsEditor::flipSingleReference()
{
    m_singleReference = !m_singleReference;
    if (m_singleReference) {
        // References A, B, B all become A and are sent. Switching the mode off sends nothing and
        // leaves each spec the reference it has.
        if (!m_specs.empty())
            shareReference(firstReference());
        m_sharedRefKey.reset(); // the shared field starts from the first reference as it is now
    }
    rebuild();
}

void PrintSpecsEditor::commitSharedReference(const QString &reference)
{
    if (!m_specs.empty()) {
        shareReference(reference);
        rebuild();
        return;
    }
    // A reference with no sizes yet is a size of its own, shown and sent at once.
    m_specs.push_back({PrintSpec::create(1, reference, emptySpecSize()), ++m_revisions});
    // Sent directly and not through saveRow, because isWorthSending ignores the reference in
    // single-reference mode and would hold back a draft with an untouched size and quantity. As
    // the only entry, it supplies the reference sendDraft reads.
    sendDraft(m_specs.back());
    rebuild();
}

void PrintSpecsEditor::shareReference(const QString &reference)
{
    // A missing reference does not equal an empty one, so specs without a reference are still
    // rewritten when the shared one is empty. An empty list returns here and sends nothing.
    if (std::ranges::all_of(m_specs, [&reference](const Entry &entry) { return entry.spec.ref == reference; }))
        return;
    std::vector<PrintSpec> shared;
    for (Entry &entry : m_specs) {
        replace(entry, entry.spec.copyWith({.ref = reference}));
        shared.push_back(entry.spec);
    }
    sendInBackground({.updatedPrintSpecs = std::move(shared), .singleReference = true});
}

void PrintSpecsEditor::sendInBackground(PrintSpecsChange change)
{
    tk::launch(this, send(std::move(change)));
}

// Drops the answer of sent, which has already reported any failure itself.
QCoro::Task<> PrintSpecsEditor::send(PrintSpecsChange change)
{
    auto sending = sent(std::move(change));
    co_await sending;
}

QCoro::Task<bool> PrintSpecsEditor::sent(PrintSpecsChange change)
{
    // The drafts' ids are copied out first, since the change is moved into the handler below and
    // the failure handler still needs them.
    std::vector<int> created;
    for (const PrintSpec &spec : change.newPrintSpecs.value_or(std::vector<PrintSpec>{}))
        created.push_back(spec.id());
    const tk::ErrorHandler failed = [this, created, toast = failureToast(kSpecsNotSaved)](std::exception_ptr error) {
        toast(error);
        // A draft the server did not create is sent again with its next edit.
        for (int id : created)
            m_submitted.erase(id);
        rebuild();
    };
    auto sending = tk::guarded(this, m_onChange(std::move(change)));
    co_return co_await tk::guardedCall(std::move(sending), failed);
}

QCoro::Task<> PrintSpecsEditor::deleteSaved(int specId)
{
    const tk::ErrorHandler failed = [this, toast = failureToast(kSpecsNotSaved)](std::exception_ptr error) {
        toast(error);
        rebuild();
    };
    // A QCoro task starts running when it is called, so the handler has reached its first
    // suspension before the rebuild below reads the marks.
    QCoro::Task<> deleting = m_onChange({.singleReference = m_singleReference, .deletePrintSpecId = specId});
    rebuild(); // the task cache has marked the spec: its row shows it being deleted
    auto waiting = tk::guarded(this, std::move(deleting));
    // After a failure the spec stays in the list, and the handler has already redrawn its row.
    if (!co_await tk::guardedCall(std::move(waiting), failed))
        co_return;
    settleMarks();
    // Does nothing when settleMarks has already removed the spec; otherwise the accepted deletion
    // is applied here.
    std::erase_if(m_specs, [specId](const Entry &entry) { return entry.spec.id() == specId; });
    rebuild();
}

} // namespace oz
