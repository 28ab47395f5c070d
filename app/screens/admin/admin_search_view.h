#pragma once
// The search side of the administrator dashboard: the hint for a blank query, the no-results
// block, or the count line above the painted list of groups and hits. A keystroke hands the new
// hits to the view already shown. Rows are not interactive.
#include "components/screen_theme.h"
#include "screens/admin/admin_dashboard_rules.h"

#include <QWidget>

#include <vector>

class QLabel;

namespace oz {

class AdminSearchResults;
class DashCardList;

class AdminSearchView final : public QWidget
{
    Q_OBJECT
public:
    explicit AdminSearchView(ScreenTheme theme, QWidget *parent = nullptr);

    void setResults(const QString &query, std::vector<AdminSearchHit> hits);

    [[nodiscard]] AdminSearchResults &results() const { return *m_results; }
    [[nodiscard]] DashCardList *list() const { return m_list; }

private:
    void showNoResults(const QString &query);

    ScreenTheme m_theme;
    QWidget *m_hint;
    QWidget *m_noResults = nullptr;
    QLabel *m_count;
    AdminSearchResults *m_results;
    DashCardList *m_list;
};

} // namespace oz
