/*
 * Redraws the dialog's body as a whole from one value, m_spec. The constructor builds what lasts
 * (the search field, the two buttons and a body slot), then render() fills the slot with a column
 * of report kinds and a scrolling column of options. A control's callback passes a changed copy of
 * m_spec to setSpec(), which stores it and renders again, so the controls keep no choices of their
 * own. The account, contact and project lists come from Lookups and the poster names from a
 * watched provider; news from either also renders. run() closes the dialog with the finished spec.
 */
#include "accounting/src/ui/screens/journals_screen/journal_report_builder.h"

#include "accounting/src/domain/day_text.h"
#include "accounting/src/domain/journal_report_choice.h"
#include "accounting/src/domain/period_presets.h"
#include "accounting/src/providers/directory_providers.h"
#include "accounting/src/providers/lookups.h"
#include "accounting/src/providers/settings_providers.h"
#include "accounting/src/ui/kit/ac_button.h"
#include "accounting/src/ui/kit/ac_choice_card.h"
#include "accounting/src/ui/kit/ac_colors.h"
#include "accounting/src/ui/kit/ac_dialog.h"
#include "accounting/src/ui/kit/ac_dropdown.h"
#include "accounting/src/ui/kit/ac_field.h"
#include "accounting/src/ui/kit/ac_field_button.h"
#include "accounting/src/ui/kit/ac_label.h"
#include "accounting/src/ui/kit/ac_period_picker.h"
#include "accounting/src/ui/kit/ac_rule.h"
#include "accounting/src/ui/kit/ac_switch_row.h"
#include "accounting/src/ui/kit/ac_text.h"
#include "accounting/src/ui/kit/ac_text_field.h"
#include "accounting/src/ui/screens/journals_screen/journal_account_checklist.h"
#include "accounting/src/ui/screens/journals_screen/journal_report_chip.h"
#include "components/wrap_row.h"
#include "core/theme/theme_tokens.h"

#include <toolkit/async/guarded.h>
#include <toolkit/async/launch.h>

#include <QHBoxLayout>
#include <QLabel>
#include <QScrollArea>
#include <QVBoxLayout>

namespace oz::accounting {
namespace {

constexpr int kJournalBuilderWidth = 940;
// Fixed, so the dialog keeps its size when a redraw adds or drops controls; the options column
// scrolls instead.
constexpr int kJournalBuilderBodyHeight = 560;
constexpr int kJournalBuilderKindsWidth = 290;
// Two fields and their gap take 2 * 268 + 12 = 548. The options column has at most 940 - 290 - 1 -
// 28 = 621 inside its margins, before the dialog's own padding and a scroll bar, so a wider field
// has at most 73 to share.
constexpr int kJournalBuilderFieldWidth = 268;
constexpr int kJournalBuilderChoiceWidth = 220;

// A given spec is taken over whole, whatever the settings say. Otherwise the builder starts on the
// detail report over the first preset period.
JournalReportSpec journalBuilderStart(const std::optional<JournalReportSpec> &initial, const tk::AsyncValue<BookSettings> &settings)
{
    if (initial)
        return *initial;
    // The presets depend on where the fiscal year starts; January stands in while the settings
    // have no value.
    const int startMonth = settings.value() ? settings.value()->fiscalYearStartMonth : 1;
    return JournalReportSpec::initial(JournalReportKind::detail, periodPresets(startMonth).front().span);
}

QLabel *journalBuilderEyebrow(const QString &text)
{
    return acLabel(QString(), text.toUpper(), &AcText::eyebrow);
}

// The fixed width keeps a long account or contact name from stretching its field and pushing the
// neighbour out of line.
QWidget *journalBuilderField(const QString &label, QWidget *control, int width)
{
    auto *field = new AcField(label, control);
    field->setFixedWidth(width);
    return field;
}

} // namespace

// m_ref has to be initialised before m_spec, because the starting spec is read through it; the
// order of the members in the class ensures that.
JournalReportBuilder::JournalReportBuilder(tk::Ref ref, std::optional<JournalReportSpec> initial)
    : m_ref(std::move(ref)), m_spec(journalBuilderStart(initial, m_ref.read(settingsProvider)))
{
    // Made once and kept for the dialog's life, unlike the other inputs. It has no parent until
    // render() places it in the content.
    m_search = new AcTextField({.text = m_spec.search, .hint = QStringLiteral("e.g. JE-0012 or rent")});
    m_search->setObjectName(QStringLiteral("journalReportSearch"));
    auto *body = new QWidget;
    body->setFixedHeight(kJournalBuilderBodyHeight);
    m_bodySlot = new QVBoxLayout(body);
    m_bodySlot->setContentsMargins(0, 0, 0, 0);
    // Closes without a value, which the caller sees as an empty result.
    auto *cancel = acButton(QStringLiteral("Cancel"), ButtonRole::secondary, [this] { closeAcDialog(m_dialog); });
    cancel->setObjectName(QStringLiteral("journalReportCancel"));
    // Gets no action here: render() sets or withdraws it according to the chosen columns.
    m_run = acButton(QStringLiteral("Run report"), ButtonRole::primary);
    m_run->setObjectName(QStringLiteral("journalReportRun"));
    m_dialog = acDialog({.title = QStringLiteral("Run report"),
                             .subtitle = QStringLiteral("Choose a report, the period and what to include. Every matching entry is shown."),
                             .body = body,
                             .actions = {cancel, m_run},
                             .width = kJournalBuilderWidth});
    m_dialog->setObjectName(QStringLiteral("journalReportBuilder"));
    // The dialog owns the builder from here on, so the callbacks that capture `this` belong to
    // controls inside the builder's own parent, and nobody else has to delete it.
    setParent(m_dialog);
    // Has to exist before the first render(), since filterFields() and accountsText() read the
    // lists through it.
    m_lookups = std::make_unique<Lookups>(m_ref, this, [this] { render(); });
    // While the members have no value the list is empty, and the "Posted by" field offers only
    // "Anyone".
    m_ref.watch(membersByNameProvider, this, [this](const tk::AsyncValue<QHash<QString, Member>> &members) {
        // A hash has no order of its own: the names are offered alphabetically.
        m_members = members.value() ? QStringList(members.value()->keys()) : QStringList();
        m_members.sort(Qt::CaseInsensitive);
        render();
    });
    // Draws the body without waiting for any list to arrive; the callbacks above fill in the names
    // later.
    render();
}

// Defined here because the header only declares Lookups, and the unique_ptr needs the complete
// type to delete it.
JournalReportBuilder::~JournalReportBuilder() = default;

// The one way a choice gets into m_spec after construction. The search field is not refilled from
// `spec`: its own text is what run() hands over.
void JournalReportBuilder::setSpec(const JournalReportSpec &spec)
{
    m_spec = spec;
    render();
}

// The columns on offer depend on the kind, so the new spec comes from the domain helper and not
// from a plain copy with another kind.
void JournalReportBuilder::pickKind(JournalReportKind kind)
{
    setSpec(withJournalReportKind(m_spec, kind));
}

// The checklist gets plain copies of id, code and name, so it does not depend on the lookup lists
// while it is open.
QCoro::Task<> JournalReportBuilder::pickAccounts()
{
    std::vector<JournalAccountChoice> accounts;
    for (const Account &account : m_lookups->accounts())
        accounts.push_back({.id = account.id, .code = account.code, .name = account.name});
    const std::optional<std::set<QString>> ticked =
        co_await tk::guarded(this, showJournalAccountChecklist(m_dialog, std::move(accounts), m_spec.accountIds));
    // No set means the checklist gave no answer, and the spec stays as it is. An empty set is an
    // answer and means all accounts. The copy is made from m_spec as it stands after the wait, not
    // from one taken before it.
    if (ticked)
        setSpec(m_spec.copyWith({.accountIds = *ticked}));
}

// Three ids read "3 accounts"; a single id reads as its code and name, such as "6100 · Rent".
// filterFields() asks only when at least one account is chosen, as an empty set is shown by the
// placeholder.
QString JournalReportBuilder::accountsText() const
{
    if (m_spec.accountIds.size() != 1)
        return QString::number(m_spec.accountIds.size()) + QStringLiteral(" accounts");
    const QString &id = *m_spec.accountIds.begin();
    for (const Account &account : m_lookups->accounts())
        if (account.id == id)
            return account.code + QStringLiteral(" · ") + account.name;
    // The one chosen id is not in the list, for example because the accounts have not arrived yet.
    return QStringLiteral("1 account");
}

void JournalReportBuilder::run()
{
    // The trimmed text goes into the copy that closes the dialog; m_spec itself stays unchanged.
    closeAcDialog(m_dialog, m_spec.copyWith({.search = m_search->text().trimmed()}));
}

// Swaps the whole content for a new one. The order matters: the search field is detached, the old
// content deleted, and only then is the new content built, which takes the search field in again.
void JournalReportBuilder::render()
{
    // Without a column there is nothing to report, so the button gets an empty function.
    // layoutSection() shows its warning on the same condition.
    m_run->setOnPressed(m_spec.columns.empty() ? std::function<void()>() : std::function<void()>([this] { run(); }));
    // The search field keeps its text across redraws: it leaves the old content before that goes.
    m_search->setParent(nullptr);
    // Null on the first draw, where the delete does nothing. Later it takes all the old controls
    // with it, including the button m_accounts points to; filterFields() sets that pointer anew
    // further down in this pass.
    delete m_content.data();
    auto *content = new QWidget;
    auto *row = new QHBoxLayout(content);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);
    row->addWidget(kindColumn());
    auto *rule = new AcRule;
    // One pixel wide, the rule stands upright between the two columns.
    rule->setFixedWidth(1);
    row->addWidget(rule);
    // Only the options scroll, so the report kinds stay in view. The stretch gives this side all
    // the width that the kinds and the rule leave.
    auto *scroll = new QScrollArea;
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidgetResizable(true);
    scroll->setWidget(optionsColumn());
    row->addWidget(scroll, 1);
    // Remembered so that the next render() can find and delete it.
    m_content = content;
    m_bodySlot->addWidget(content);
}

QWidget *JournalReportBuilder::kindColumn()
{
    auto *column = new QWidget;
    column->setFixedWidth(kJournalBuilderKindsWidth);
    auto *layout = new QVBoxLayout(column);
    layout->setContentsMargins(0, 0, 20, 0);
    layout->setSpacing(space::k8);
    layout->addWidget(journalBuilderEyebrow(QStringLiteral("Report")));
    // The order of this list is the order of the cards. A new kind gets a card only when it is
    // added here.
    for (const JournalReportKind kind : {JournalReportKind::detail, JournalReportKind::summary, JournalReportKind::generalLedger,
                                         JournalReportKind::accountActivity, JournalReportKind::manualAudit, JournalReportKind::reversals}) {
        auto *text = acLabel(QString(), description(kind), &AcText::muted);
        text->setWordWrap(true);
        layout->addWidget(new AcChoiceCard(title(kind), text, kind == m_spec.kind, [this, kind] { pickKind(kind); }));
    }
    // Takes up the spare height, so the cards stay together at the top.
    layout->addStretch(1);
    return column;
}

// The sections follow the kind: a manual audit has no source chips, the reversals report has no
// switch for reversed entries, and only account activity can hide idle accounts. Leaving a control
// out does not reset its value in m_spec.
QWidget *JournalReportBuilder::optionsColumn()
{
    auto *column = new QWidget;
    auto *layout = new QVBoxLayout(column);
    layout->setContentsMargins(20, 0, 8, 8);
    layout->setSpacing(space::k10);

    layout->addWidget(journalBuilderEyebrow(QStringLiteral("Period")));
    auto *period = new AcPeriodPicker({.span = m_spec.span, .onChanged = [this](const DateSpan &span) { setSpec(m_spec.copyWith({.span = span})); }});
    // The picker is new on each redraw and so needs the settings handed to it each time.
    period->setSettings(m_ref.read(settingsProvider));
    auto *periodRow = new QHBoxLayout;
    periodRow->addWidget(period);
    // Spells out the dates that the chosen period covers.
    periodRow->addWidget(acLabel(QString(), formatSpan(m_spec.span), &AcText::muted));
    periodRow->addStretch(1);
    layout->addLayout(periodRow);

    layout->addSpacing(space::k6);
    layout->addWidget(journalBuilderEyebrow(QStringLiteral("Filters")));
    if (m_spec.kind != JournalReportKind::manualAudit) {
        layout->addWidget(acLabel(QString(), QStringLiteral("Sources"), &AcText::label));
        // An empty set stands for all sources. This chip is therefore selected exactly when the
        // set is empty, and tapping it empties the set.
        std::vector<QWidget *> chips{new JournalReportChip(QStringLiteral("All sources"), m_spec.sources.empty(), false,
                                                           [this] { setSpec(m_spec.copyWith({.sources = std::set<JournalSource>{}})); })};
        // Walks the enum by number, which relies on its values running from 0 without gaps and on
        // `reversal` being the last. A source declared after it would get no chip.
        for (int index = 0; index <= int(JournalSource::reversal); ++index) {
            const auto source = JournalSource(index);
            chips.push_back(new JournalReportChip(label(source), m_spec.sources.contains(source), false, [this, source] {
                setSpec(m_spec.copyWith({.sources = toggledJournalChoice(m_spec.sources, source)}));
            }));
        }
        layout->addWidget(new WrapRow(std::move(chips), 6, Qt::AlignLeft));
    }
    // Built on each redraw for whichever kind is chosen, since it also takes the search field back
    // in.
    layout->addWidget(filterFields());
    if (m_spec.kind != JournalReportKind::reversals)
        layout->addWidget(new AcSwitchRow(QStringLiteral("Include reversed entries"),
                                          QStringLiteral("Show entries that were reversed and the reversals that cancelled them."),
                                          m_spec.includeReversed,
                                          [this](bool on) { setSpec(m_spec.copyWith({.includeReversed = on})); }));
    if (m_spec.kind == JournalReportKind::accountActivity)
        layout->addWidget(new AcSwitchRow(QStringLiteral("Hide accounts with no activity"),
                                          QStringLiteral("Leave out accounts with no opening balance and no movement."),
                                          m_spec.hideZeroAccounts,
                                          [this](bool on) { setSpec(m_spec.copyWith({.hideZeroAccounts = on})); }));

    layout->addSpacing(space::k6);
    layout->addWidget(journalBuilderEyebrow(QStringLiteral("Layout")));
    layout->addWidget(layoutSection());
    layout->addStretch(1);
    return column;
}

// In the three dropdowns the first item has no value and means that the filter is off. It is the
// only item while the list behind it is empty.
QWidget *JournalReportBuilder::filterFields()
{
    std::vector<std::pair<std::optional<QString>, QString>> contacts{{std::nullopt, QStringLiteral("Any contact")}};
    for (const Contact &contact : m_lookups->contacts())
        contacts.emplace_back(contact.id, contact.name);
    auto *contact = new AcDropdown<std::optional<QString>>({.value = m_spec.contactId, .items = std::move(contacts),
                                                            .onChanged = [this](const std::optional<QString> &id) {
                                                                // The field is itself optional, so copyWith() takes
                                                                // a function that returns the new value. That way
                                                                // "set to no contact" can be told from "leave the
                                                                // contact alone"; project and poster work alike.
                                                                setSpec(m_spec.copyWith({.contactId = [id] { return id; }}));
                                                            }});
    std::vector<std::pair<std::optional<QString>, QString>> projects{{std::nullopt, QStringLiteral("Any project")}};
    for (const Project &project : m_lookups->projects())
        projects.emplace_back(project.id, project.code + QStringLiteral(" · ") + project.name);
    auto *project = new AcDropdown<std::optional<QString>>({.value = m_spec.projectId, .items = std::move(projects),
                                                            .onChanged = [this](const std::optional<QString> &id) {
                                                                setSpec(m_spec.copyWith({.projectId = [id] { return id; }}));
                                                            }});
    // With no account chosen the value is absent, which leaves the placeholder to show, and the
    // clear action is empty because there is nothing to clear.
    m_accounts = new AcFieldButton({.value = m_spec.accountIds.empty() ? std::nullopt : std::optional(accountsText()),
                                    .placeholder = QStringLiteral("All accounts"),
                                    .icon = AcIcon::layers,
                                    .onTap = [this] { tk::launch(this, pickAccounts()); },
                                    .onClear = m_spec.accountIds.empty() ? std::function<void()>()
                                                                         : std::function<void()>([this] {
                                                                               setSpec(m_spec.copyWith({.accountIds = std::set<QString>{}}));
                                                                           })});
    m_accounts->setObjectName(QStringLiteral("journalReportAccounts"));
    std::vector<std::pair<std::optional<QString>, QString>> posters{{std::nullopt, QStringLiteral("Anyone")}};
    // The spec filters by the member's name, not by an id, so the name serves as both value and
    // text.
    for (const QString &name : m_members)
        posters.emplace_back(name, name);
    auto *poster = new AcDropdown<std::optional<QString>>({.value = m_spec.postedBy, .items = std::move(posters),
                                                           .onChanged = [this](const std::optional<QString> &name) {
                                                               setSpec(m_spec.copyWith({.postedBy = [name] { return name; }}));
                                                           }});
    poster->setObjectName(QStringLiteral("journalReportPoster"));
    // Fixed rows rather than a wrap: the fields keep their widths in the dialog's one width.
    auto *fields = new QWidget;
    auto *grid = new QVBoxLayout(fields);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setSpacing(space::k10);
    // The stretch at the end takes the spare width, so both fields stay at the left.
    const auto addPair = [grid](QWidget *left, QWidget *right) {
        auto *pair = new QHBoxLayout;
        pair->setSpacing(space::k12);
        pair->addWidget(left);
        pair->addWidget(right);
        pair->addStretch(1);
        grid->addLayout(pair);
    };
    addPair(journalBuilderField(QStringLiteral("Accounts"), m_accounts, kJournalBuilderFieldWidth),
            journalBuilderField(QStringLiteral("Contact"), contact, kJournalBuilderFieldWidth));
    addPair(journalBuilderField(QStringLiteral("Project"), project, kJournalBuilderFieldWidth),
            journalBuilderField(QStringLiteral("Posted by"), poster, kJournalBuilderFieldWidth));
    auto *searchRow = new QHBoxLayout;
    // As wide as a pair above, 2 * 268 + 12 = 548, so its right edge lines up; the 12 has to
    // follow the gap in addPair. Adding m_search here also gives it a parent again after render()
    // detached it.
    searchRow->addWidget(journalBuilderField(QStringLiteral("Entry number or narration contains"), m_search, 2 * kJournalBuilderFieldWidth + 12));
    searchRow->addStretch(1);
    grid->addLayout(searchRow);
    return fields;
}

QWidget *JournalReportBuilder::layoutSection()
{
    auto *section = new QWidget;
    auto *layout = new QVBoxLayout(section);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(space::k8);
    auto *heading = new QHBoxLayout;
    heading->addWidget(acLabel(QString(), QStringLiteral("Columns"), &AcText::label));
    heading->addStretch(1);
    // Restores the default columns of the current kind and leaves every other choice alone.
    auto *defaults = acButton(QStringLiteral("Defaults"), ButtonRole::ghost,
                                  [this] { setSpec(m_spec.copyWith({.columns = defaultColumns(m_spec.kind)})); });
    defaults->setObjectName(QStringLiteral("journalReportDefaults"));
    auto *all = acButton(QStringLiteral("All"), ButtonRole::ghost, [this] {
        // Takes just the columns this kind offers, not the whole enum.
        const std::vector<JournalColumn> &offered = columns(m_spec.kind);
        setSpec(m_spec.copyWith({.columns = std::set<JournalColumn>(offered.begin(), offered.end())}));
    });
    all->setObjectName(QStringLiteral("journalReportAll"));
    heading->addWidget(defaults);
    heading->addWidget(all);
    layout->addLayout(heading);
    std::vector<QWidget *> chips;
    // The chips stand in the order the kind lists its columns; m_spec.columns only says which of
    // them are ticked.
    for (const JournalColumn column : columns(m_spec.kind))
        chips.push_back(new JournalReportChip(label(column), m_spec.columns.contains(column), true, [this, column] {
            setSpec(m_spec.copyWith({.columns = toggledJournalChoice(m_spec.columns, column)}));
        }));
    layout->addWidget(new WrapRow(std::move(chips), 6, Qt::AlignLeft));
    if (m_spec.columns.empty()) {
        QLabel *warning = acLabel(QStringLiteral("journalReportNoColumns"), QStringLiteral("Choose at least one column."), &AcText::muted);
        warning->setStyleSheet(QStringLiteral("color: %1").arg(AcColors::red().name()));
        layout->addWidget(warning);
    }
    // Detail gets two fields, 220 + 12 + 220 = 452 wide. Account activity gets neither, which
    // leaves the row empty, and the other kinds get the sort alone.
    std::vector<QWidget *> choices;
    if (m_spec.kind == JournalReportKind::detail) {
        std::vector<std::pair<DetailGrouping, QString>> groupings;
        for (const DetailGrouping grouping : {DetailGrouping::none, DetailGrouping::entry, DetailGrouping::account, DetailGrouping::month})
            groupings.emplace_back(grouping, label(grouping));
        choices.push_back(journalBuilderField(
            QStringLiteral("Group lines"),
            new AcDropdown<DetailGrouping>({.value = m_spec.grouping, .items = std::move(groupings),
                                            .onChanged = [this](const DetailGrouping &grouping) { setSpec(m_spec.copyWith({.grouping = grouping})); }}),
            kJournalBuilderChoiceWidth));
    }
    if (m_spec.kind != JournalReportKind::accountActivity) {
        std::vector<std::pair<JournalSort, QString>> sorts;
        for (const JournalSort sort : {JournalSort::oldest, JournalSort::newest, JournalSort::number})
            sorts.emplace_back(sort, label(sort));
        choices.push_back(journalBuilderField(
            QStringLiteral("Sort"),
            new AcDropdown<JournalSort>({.value = m_spec.sort, .items = std::move(sorts),
                                         .onChanged = [this](const JournalSort &sort) { setSpec(m_spec.copyWith({.sort = sort})); }}),
            kJournalBuilderChoiceWidth));
    }
    auto *choiceRow = new QHBoxLayout;
    choiceRow->setSpacing(space::k12);
    for (QWidget *choice : choices)
        choiceRow->addWidget(choice);
    choiceRow->addStretch(1);
    layout->addLayout(choiceRow);
    return section;
}

// The builder made here is owned by the dialog it returns, as its constructor sets that parent.
// The result type has to match the value run() closes the dialog with.
tk::Future<std::optional<JournalReportSpec>> showJournalReportBuilder(const QWidget *context, std::optional<JournalReportSpec> initial)
{
    return showAcDialog<JournalReportSpec>(context, [initial = std::move(initial)](tk::Ref ref) -> QWidget * {
        return (new JournalReportBuilder(std::move(ref), initial))->dialog();
    });
}

} // namespace oz::accounting
