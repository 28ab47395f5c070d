#pragma once
// The search side of the administrator dashboard: the hint for a blank query, the no-results
// block, or the count line and one card of rows per group. Rows are not interactive.
#include "components/screen_theme.h"
#include "screens/admin/admin_dashboard_rules.h"

#include <QTextLayout>
#include <QWidget>

namespace oz {

// A hit's title with the first occurrence of the query marked in blue.
class AdminHighlightedTitle final : public QWidget
{
    Q_OBJECT
public:
    AdminHighlightedTitle(const QString &title, const QString &query, const ScreenTheme &theme, QWidget *parent = nullptr);

    [[nodiscard]] QString title() const { return m_title; }
    // The marked run, or nothing when the title did not contain the query.
    [[nodiscard]] std::optional<AdminHighlight> highlight() const { return m_highlight; }
    [[nodiscard]] QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QString m_title;
    std::optional<AdminHighlight> m_highlight;
    QColor m_text;
    QColor m_mark;
};

[[nodiscard]] QWidget *buildAdminSearchView(const QString &query, const std::vector<AdminSearchHit> &hits, const ScreenTheme &theme);

} // namespace oz
