#pragma once
// The "Audit trail" tab of the book settings: the newest changes to the books, as the server
// records them for every user, in a table that sorts by its columns and a search over the
// summaries and the users' names. It only shows what the server sends and follows its reloads;
// the search lasts as long as the tab is shown.
#include "accounting/src/data/schema/audit_event.h"

#include <toolkit/state/async_value.h>
#include <toolkit/state/ref.h>

#include <QPointer>
#include <QWidget>

#include <vector>

namespace oz::accounting {

class AcAsync;
class AcSearchField;
template<typename Row>
class AcTable;

class AuditLog final : public QWidget
{
    Q_OBJECT
public:
    explicit AuditLog(tk::Ref ref, QWidget *parent = nullptr);

    [[nodiscard]] const QString &search() const { return m_search; }
    [[nodiscard]] AcSearchField *searchField() const { return m_searchField; }
    [[nodiscard]] AcAsync *async() const { return m_async; }

private:
    void setSearch(const QString &typed);
    void render();

    tk::Ref m_ref;
    QString m_search;
    AcSearchField *m_searchField;
    AcAsync *m_async;
    QPointer<AcTable<AuditEvent>> m_table;
};

} // namespace oz::accounting
