/*
 * Lets the user tick accounts in a searchable list and hands back the set of ticked ids. m_ticked
 * holds the ticks by id, apart from the rows, so a search can hide an account without losing its
 * tick. Each change to the search or the ticks ends in render(), which rebuilds the rows and
 * m_listedIds together. Done closes the dialog with the set, while Cancel closes it without one.
 */
#include "accounting/src/ui/screens/journals_screen/journal_account_checklist.h"

#include "accounting/src/ui/kit/ac_button.h"
#include "accounting/src/ui/kit/ac_choice_list.h"
#include "accounting/src/ui/kit/ac_dialog.h"
#include "accounting/src/ui/kit/ac_search_field.h"
#include "core/theme/theme_tokens.h"

#include <QVBoxLayout>

namespace oz::accounting {
namespace {

constexpr int kAccountChecklistWidth = 460;
constexpr int kAccountChecklistListHeight = 360;
// The dialog's body lies 20 inside each of its edges.
constexpr int kAccountChecklistBodyWidth = kAccountChecklistWidth - 40;

QString accountChecklistLabel(const JournalAccountChoice &account)
{
    return account.code + QStringLiteral(" · ") + account.name;
}

} // namespace

JournalAccountChecklist::JournalAccountChecklist(std::vector<JournalAccountChoice> accounts, std::set<QString> ticked)
    : m_accounts(std::move(accounts)), m_ticked(std::move(ticked))
{
    auto *body = new QWidget;
    auto *column = new QVBoxLayout(body);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(space::k10);
    auto *search = new AcSearchField(QStringLiteral("Code or name"), kAccountChecklistBodyWidth, [this](const QString &text) { setSearch(text); });
    search->setObjectName(QStringLiteral("journalAccountSearch"));
    column->addWidget(search);
    m_list = new AcChoiceList(AcChoiceStyle::checklist, [this](int item) {
        // The item is a position in the rows of the last render, so it is checked against
        // m_listedIds before it is used as an index.
        if (item >= 0 && item < int(m_listedIds.size()))
            toggle(m_listedIds[std::size_t(item)]);
    });
    m_list->setObjectName(QStringLiteral("journalAccountList"));
    m_list->setFixedHeight(kAccountChecklistListHeight);
    column->addWidget(m_list);

    // Removes every tick, including those on accounts the search is hiding, and leaves the dialog
    // open.
    auto *clear = acButton(QStringLiteral("Clear"), ButtonRole::ghost, [this] {
        m_ticked.clear();
        render();
    });
    clear->setObjectName(QStringLiteral("journalAccountClear"));
    auto *cancel = acButton(QStringLiteral("Cancel"), ButtonRole::secondary, [this] { closeAcDialog(m_dialog); });
    // An empty set is a real answer here, meaning every account, so it must stay distinct from
    // Cancel, which passes no set.
    auto *done = acButton(QStringLiteral("Done"), ButtonRole::primary, [this] { closeAcDialog(m_dialog, m_ticked); });
    done->setObjectName(QStringLiteral("journalAccountDone"));
    m_dialog = acDialog({.title = QStringLiteral("Accounts"),
                             .subtitle = QStringLiteral("Leave all unticked to include every account."),
                             .body = body,
                             .actions = {clear, cancel, done},
                             .width = kAccountChecklistWidth});
    m_dialog->setObjectName(QStringLiteral("journalAccountChecklist"));
    setParent(m_dialog);
    render();
}

void JournalAccountChecklist::setSearch(const QString &text)
{
    // Lowered here once, as render() compares it with lowered codes and names; a search of only
    // spaces becomes empty and lists everything.
    m_search = text.trimmed().toLower();
    render();
}

void JournalAccountChecklist::toggle(const QString &id)
{
    // erase returns how many ids it removed: 1 means the account was ticked and now isn't, 0 means
    // it wasn't and has to be added.
    if (!m_ticked.erase(id))
        m_ticked.insert(id);
    render();
}

// Numbers the rows by their place among the accounts shown, not among all. With codes 1000, 1100
// and 2000 and a search that only 2000 matches, its row is item 0 and m_listedIds[0] is its id.
void JournalAccountChecklist::render()
{
    m_listedIds.clear();
    std::vector<AcChoiceRow> rows;
    for (const JournalAccountChoice &account : m_accounts) {
        if (!m_search.isEmpty() && !account.code.toLower().contains(m_search) && !account.name.toLower().contains(m_search))
            continue;
        // The size is read before the id is added, which makes it the index that id is about to
        // get.
        rows.push_back({.item = int(m_listedIds.size()), .label = accountChecklistLabel(account), .checked = m_ticked.contains(account.id)});
        m_listedIds.push_back(account.id);
    }
    m_list->setRows(std::move(rows));
}

tk::Future<std::optional<std::set<QString>>> showJournalAccountChecklist(const QWidget *context, std::vector<JournalAccountChoice> accounts,
                                                                         std::set<QString> ticked)
{
    // The captures are const inside this lambda, so the constructor receives copies of both.
    return showAcDialog<std::set<QString>>(context, [accounts = std::move(accounts), ticked = std::move(ticked)](tk::Ref) -> QWidget * {
        return (new JournalAccountChecklist(accounts, ticked))->dialog();
    });
}

} // namespace oz::accounting
