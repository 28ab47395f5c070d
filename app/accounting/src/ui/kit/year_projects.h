#pragma once
// The panel of the projects with sales or costs in one period (a fiscal year, a month) under
// the comparison reports: each project's share of their sales, its sales, expenses, net and
// margin, largest sales first; a click opens the project. It loads the period's project
// figures itself and follows them as the books change.
#include "accounting/src/data/date_span.h"
#include "accounting/src/providers/provider_keys.h"
#include "accounting/src/ui/kit/ac_table.h"
#include "accounting/src/ui/kit/year_project_rows.h"

#include <toolkit/state/ref.h>

#include <QPointer>
#include <QString>
#include <QWidget>

#include <vector>

namespace oz::accounting {

class AcAsync;
class AcPanel;

class YearProjects final : public QWidget
{
    Q_OBJECT

public:
    YearProjects(tk::Ref ref, const DateSpan &span, const QString &title, QWidget *parent = nullptr);

    [[nodiscard]] AcPanel *panel() const { return m_panel; }
    [[nodiscard]] AcAsync *async() const { return m_async; }
    // The table of the last value; null before the first.
    [[nodiscard]] AcTable<YearProjectRow> *table() const { return m_table; }

private:
    void render();

    tk::Ref m_ref;
    DayKeyRange m_key;
    AcPanel *m_panel = nullptr;
    AcAsync *m_async;
    QPointer<AcTable<YearProjectRow>> m_table;
};

} // namespace oz::accounting
