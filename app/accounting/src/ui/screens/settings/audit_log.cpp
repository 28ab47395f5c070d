/*
 * Shows the audit events in a sortable table under a search field. A change of the events or of
 * the search goes through render(), which filters the current list and hands the rows to one table
 * that is made once and reused. Members arrive separately and go straight to that table. The table
 * does not exist until the first list has loaded, so code that touches it has to check for that.
 */
#include "accounting/src/ui/screens/settings/audit_log.h"

#include "accounting/src/providers/directory_providers.h"
#include "accounting/src/providers/ledger_providers.h"
#include "accounting/src/ui/kit/ac_async.h"
#include "accounting/src/ui/kit/ac_label.h"
#include "accounting/src/ui/kit/ac_phone.h"
#include "accounting/src/ui/kit/ac_search_field.h"
#include "accounting/src/ui/kit/ac_table.h"
#include "accounting/src/ui/screens/settings/audit_rules.h"
#include "core/theme/theme_tokens.h"

#include <QBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace oz::accounting {
namespace {

constexpr int kAuditSearchWidth = 260;
constexpr int kAuditUserColumnWidth = 64;

// The sort keys differ in type, a number for the id and text elsewhere, so each lambda names
// AcSortKey as its return type. An event without a user counts as an empty name both in the cell
// and in sorting. Details has no sort key.
std::vector<AcColumn<AuditEvent>> auditColumns()
{
    return {
        {.label = QStringLiteral("When"),
         .flex = 3,
         .cell = [](const AuditEvent &event) { return AcCell::text(auditWhenText(event.at)); },
         // Ids rise with time, and two events of one minute still keep their order.
         .sortKey = [](const AuditEvent &event) -> AcSortKey { return event.id; }},
        {.label = QStringLiteral("User"),
         .width = kAuditUserColumnWidth,
         .cell = [](const AuditEvent &event) { return AcCell::person(event.userName.value_or(QString())); },
         .sortKey = [](const AuditEvent &event) -> AcSortKey { return event.userName.value_or(QString()); }},
        {.label = QStringLiteral("Action"),
         .flex = 2,
         .cell = [](const AuditEvent &event) { return AcCell::badge({event.action, auditActionTone(event.action)}); },
         .sortKey = [](const AuditEvent &event) -> AcSortKey { return event.action; }},
        {.label = QStringLiteral("Record"),
         .flex = 2,
         .cell = [](const AuditEvent &event) { return AcCell::muted(event.entityType); },
         .sortKey = [](const AuditEvent &event) -> AcSortKey { return event.entityType; }},
        {.label = QStringLiteral("Details"), .flex = 7, .cell = [](const AuditEvent &event) { return AcCell::text(event.summary); }},
    };
}

} // namespace

// The search field and the async view are created before the body runs, as the layout and the
// first render() both use them.
AuditLog::AuditLog(tk::Ref ref, QWidget *parent)
    : QWidget(parent), m_ref(std::move(ref)),
      m_searchField(new AcSearchField(QStringLiteral("Search"), kAuditSearchWidth, [this](const QString &typed) { setSearch(typed); })),
      m_async(new AcAsync)
{
    setObjectName(QStringLiteral("auditLog"));
    m_searchField->setObjectName(QStringLiteral("auditSearch"));
    m_async->setObjectName(QStringLiteral("auditAsync"));
    auto *intro = acParagraph(QStringLiteral("auditIntro"), QStringLiteral("Every change to the books, newest first (last 500 shown)."),
                              &AcText::muted);
    auto *top = new QBoxLayout(QBoxLayout::LeftToRight);
    top->setContentsMargins(0, 0, 0, 0);
    top->addWidget(intro, 1);
    top->addWidget(m_searchField, 0);
    // A phone has no room beside the search: the line goes over it.
    new AcPhoneWatch(this, [top](bool phone) {
        // The same layout is turned rather than rebuilt, so the search field keeps its text when
        // the width crosses the phone limit.
        top->setDirection(phone ? QBoxLayout::TopToBottom : QBoxLayout::LeftToRight);
        top->setSpacing(phone ? 8 : 16);
    });
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(space::k12);
    column->addLayout(top);
    column->addWidget(m_async, 1);
    m_ref.watch(auditProvider, this, [this](const auto &) { render(); });
    // Only the people change here, so the rows are not filtered again. Members may arrive before
    // the first list, when there is no table yet; render() then reads them as it makes the table.
    m_ref.watch(membersByNameProvider, this, [this](const tk::AsyncValue<QHash<QString, Member>> &members) {
        if (m_table)
            m_table->setMembers(members);
    });
    // Shows the state the events are in right now, whether loading, failed or loaded.
    render();
}

void AuditLog::setSearch(const QString &typed)
{
    // Matched as typed, spaces included.
    m_search = typed.toLower();
    render();
}

// Reads the events instead of taking them as an argument, so a keystroke and a reload share this
// one path and the search applies to both.
void AuditLog::render()
{
    m_async->render(m_ref.read(auditProvider), [this](const std::vector<AuditEvent> &events) {
        // Made with the first list and kept, so a reload keeps the sort and the scroll.
        if (!m_table) {
            // The id identifies a row across reloads and searches. The table is held by a
            // QPointer, which turns null if the table is destroyed, and the next list then makes a
            // new one.
            m_table = new AcTable<AuditEvent>(auditColumns(), {.noun = QStringLiteral("event"),
                                                               .key = [](const AuditEvent &event) { return QString::number(event.id); }});
            m_table->setObjectName(QStringLiteral("auditTable"));
            // Catches up with members that came before the table existed; later changes come
            // through the watch in the constructor.
            m_table->setMembers(m_ref.read(membersByNameProvider));
        }
        // Always filtered from the full list, so shortening the search brings events back.
        m_table->setRows(matchingAuditEvents(events, m_search));
        return m_table.data();
    });
}

} // namespace oz::accounting
