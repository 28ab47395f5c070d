#pragma once
// The dashboard's "Activity log" panel: the latest changes to the books, one row each (when,
// the summary, who made it or "System"), and "View all", which leads to the full audit log.
#include "accounting/src/data/schema/audit_event.h"

#include <toolkit/state/async_value.h>

#include <QDate>
#include <QStringList>
#include <QWidget>

#include <functional>
#include <vector>

class QVBoxLayout;

namespace oz::accounting {

class AcPanel;

class DashboardActivityLog final : public QWidget
{
    Q_OBJECT
public:
    static constexpr int kShownEvents = 8;

    explicit DashboardActivityLog(std::function<void()> onViewAll, QWidget *parent = nullptr);

    // The audit trail's answer, newest events first; only the first few are shown. While it
    // loads it shows what it holds; a failure with nothing held is said in place of "Nothing yet".
    void render(const tk::AsyncValue<std::vector<AuditEvent>> &audit, QDate today);

    [[nodiscard]] AcPanel *panel() const { return m_panel; }
    [[nodiscard]] QWidget *viewAll() const { return m_viewAll; }

    // As tall as its wrapped summaries at the width it has: a row of the page's columns gives
    // its views no more than they ask for.
    [[nodiscard]] QSize sizeHint() const override;

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    [[nodiscard]] QWidget *rowFor(const AuditEvent &event, QDate today) const;
    void showNote(const QString &name, const QString &text);

    QWidget *m_viewAll;
    QVBoxLayout *m_rows;
    AcPanel *m_panel;
    std::vector<AuditEvent> m_shown;
    QDate m_shownToday;
    QStringList m_rowTexts;
};

} // namespace oz::accounting
