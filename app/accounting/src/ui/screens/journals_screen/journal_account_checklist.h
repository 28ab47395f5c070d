#pragma once
// The dialog "Accounts" of the report builder: tick the accounts a report keeps (none ticked:
// every account). A search narrows the list by code or name without losing ticks made out
// of sight; "Clear" unticks all, "Done" returns the ticked ids, "Cancel" returns nothing.
#include "components/form_kit/modal_shell.h"

#include <toolkit/async/future.h>

#include <QObject>
#include <QString>

#include <optional>
#include <set>
#include <vector>

class QWidget;

namespace oz::accounting {

class AcChoiceList;

struct JournalAccountChoice {
    QString id;
    QString code;
    QString name;
};

class JournalAccountChecklist final : public QObject
{
    Q_OBJECT
public:
    JournalAccountChecklist(std::vector<JournalAccountChoice> accounts, std::set<QString> ticked);

    [[nodiscard]] ModalShell *dialog() const { return m_dialog; }
    [[nodiscard]] AcChoiceList *list() const { return m_list; }
    [[nodiscard]] const std::set<QString> &ticked() const { return m_ticked; }

    void setSearch(const QString &text);
    void toggle(const QString &id);

private:
    void render();

    std::vector<JournalAccountChoice> m_accounts;
    std::set<QString> m_ticked;
    QString m_search;
    std::vector<QString> m_listedIds;
    ModalShell *m_dialog = nullptr;
    AcChoiceList *m_list = nullptr;
};

[[nodiscard]] tk::Future<std::optional<std::set<QString>>> showJournalAccountChecklist(const QWidget *context,
                                                                                     std::vector<JournalAccountChoice> accounts,
                                                                                     std::set<QString> ticked);

} // namespace oz::accounting
