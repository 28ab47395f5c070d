#pragma once
// The side panel of one printer in view: its badge, names and chips (state, location, whether
// it stands on the floor plan), its state in words, the status choices that save at once, its
// specifications and its activity, with Delete (closed while it prints) and Edit details. It
// shows what the page renders into it and sends nothing itself: its actions are the page's.
// Its object name is the panel's key.
#include "components/screen_theme.h"
#include "core/models/printer.h"
#include "core/models/task_row.h"

#include <QWidget>

#include <functional>
#include <vector>

class QLabel;
class QStackedWidget;

namespace oz {

class ElidedLabel;
class PrinterPanelHeader;
class PrinterPill;
class PrinterSpecGrid;
class PrinterStateSummaryView;
class PrinterStatusSwitcher;
class RoleButton;

class PrinterDetailsPanel final : public QWidget
{
    Q_OBJECT
public:
    static inline const QString kDeleteLocked = QStringLiteral("Finish or unassign the current job before deleting");

    struct Actions {
        std::function<void()> onClose;
        std::function<void()> onEdit;
        std::function<void()> onDelete;
        std::function<void(PrinterStatus)> onStatusChange;
    };
    struct Stat {
        QString value;
        QString label;
    };

    PrinterDetailsPanel(const QString &key, bool compact, Actions actions, ScreenTheme theme, QWidget *parent = nullptr);

    // Shows `printer` with its current task as the cache holds it (none when not loaded);
    // `busy` while a status change of it runs.
    void render(const Printer &printer, const TaskRow &task, bool busy);

    [[nodiscard]] PrinterPanelHeader *header() const { return m_header; }
    [[nodiscard]] PrinterStatusSwitcher *switcher() const { return m_switcher; }
    [[nodiscard]] PrinterStateSummaryView *summary() const { return m_summary; }
    [[nodiscard]] PrinterSpecGrid *specs() const { return m_specs; }
    [[nodiscard]] RoleButton *deleteButton() const { return m_delete; }
    [[nodiscard]] RoleButton *editButton() const { return m_edit; }
    // The chips under the names, in order.
    [[nodiscard]] std::vector<PrinterPill *> chips() const;
    [[nodiscard]] std::vector<Stat> activity() const;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    class TopBlock;
    class BigStat;

    ScreenTheme m_theme;
    PrinterPanelHeader *m_header;
    TopBlock *m_top;
    PrinterStateSummaryView *m_summary;
    QStackedWidget *m_statusNote;
    PrinterStatusSwitcher *m_switcher;
    PrinterSpecGrid *m_specs;
    std::vector<BigStat *> m_stats;
    RoleButton *m_delete;
    RoleButton *m_edit;
};

} // namespace oz
