#pragma once
// The dashboard's "Action items" panel: the first ten things that need the user, as a table
// laid out whole (type with its icon, reference, party, due day, amount, status) that keeps
// the width its references, dates, amounts and badges need, scrolling sideways in less; the subtitle
// counting all of them, and a positive banner in place of the table when there are none. A
// tap on a row hands the item to the page.
#include "accounting/src/domain/money.h"
#include "accounting/src/ui/kit/ac_table.h"
#include "accounting/src/ui/screens/dashboard/dashboard_figures.h"

#include <QWidget>

class QScrollArea;

#include <functional>
#include <memory>
#include <vector>

namespace oz::accounting {

class AcBanner;
class AcPanel;

class DashboardActionItems final : public QWidget
{
    Q_OBJECT
public:
    static constexpr int kShownItems = 10;

    explicit DashboardActionItems(std::function<void(const DashboardActionItem &)> onTap, QWidget *parent = nullptr);

    void setItems(const std::vector<DashboardActionItem> &items, const Money &money);
    // Some of the books the items come from did not load: none listed is no longer "all clear".
    void setIncomplete(bool incomplete);

    [[nodiscard]] AcPanel *panel() const { return m_panel; }
    [[nodiscard]] AcTable<DashboardActionItem> *table() const { return m_table; }
    [[nodiscard]] AcBanner *allClear() const { return m_allClear; }

private:
    std::shared_ptr<Money> m_money;
    AcTable<DashboardActionItem> *m_table;
    QScrollArea *m_sideways = nullptr;
    AcBanner *m_allClear;
    AcPanel *m_panel;
    bool m_incomplete = false;
    std::size_t m_itemCount = 0;
};

} // namespace oz::accounting
