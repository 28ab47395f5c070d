#pragma once
// The production floor's one-page overview ("/production"): free and busy printers, open print
// jobs and the materials that need attention, the printer fleet with its filter chips, and the
// production schedule of today, with the dashboards' action button over it. It owns no data:
// what it shows is worked out from the printer, task and material holders at every rebuild.
// On opening it loads projects, printers, materials, tasks and today's schedule one after
// another; a failed load ends the sequence and shows a banner whose "Try again" starts it over.
// Every page it opens goes through the route table, and it rebuilds when that page closes.
#include "components/row_list_model.h"
#include "components/screen_theme.h"
#include "core/models/material_model.h"
#include "core/models/printer.h"
#include "core/models/task_row.h"
#include "states/load_phase.h"

#include <toolkit/state/ref.h>

#include <QCoro/QCoroTask>
#include <QWidget>

#include <any>
#include <memory>
#include <optional>
#include <vector>

class QLabel;
class QScrollArea;

namespace oz {

class DashCardList;
class EmptyState;
class DashboardFabMount;
class ProductionDashboardHeader;
class ProductionDashboardState;
class ProductionFleetChips;
class ProductionLoadBanner;
class ProductionMetricCard;
class ProductionScheduleCardDelegate;
class RoleButton;

class ProductionDashboardScreen final : public QWidget
{
    Q_OBJECT
public:
    explicit ProductionDashboardScreen(tk::Ref ref, ScreenTheme theme = ScreenTheme::current(), QWidget *parent = nullptr);
    ~ProductionDashboardScreen() override;

    [[nodiscard]] ProductionDashboardState &state() const { return *m_state; }
    // How many times the page rebuilt what it shows.
    [[nodiscard]] int renderCount() const { return m_renders; }
    // One of the opening loads is in flight in its holder.
    [[nodiscard]] bool isLoading() const { return phase().isLoading(); }
    [[nodiscard]] ProductionDashboardHeader *header() const { return m_header; }
    [[nodiscard]] ProductionLoadBanner *loadBanner() const { return m_banner; }
    [[nodiscard]] ProductionMetricCard *availableCard() const { return m_availableCard; }
    [[nodiscard]] ProductionMetricCard *printJobsCard() const { return m_jobsCard; }
    [[nodiscard]] ProductionMetricCard *inventoryCard() const { return m_inventoryCard; }
    [[nodiscard]] ProductionFleetChips *fleetChips() const { return m_chips; }
    [[nodiscard]] RoleButton *viewAllButton() const { return m_viewAll; }
    [[nodiscard]] DashCardList *printerList() const { return m_printerList; }
    [[nodiscard]] DashCardList *scheduleList() const { return m_scheduleList; }
    [[nodiscard]] EmptyState *printersEmptyState() const { return m_printersEmpty; }
    [[nodiscard]] EmptyState *scheduleEmptyState() const { return m_scheduleEmpty; }
    [[nodiscard]] QLabel *scheduleDateBadge() const { return m_dateBadge; }

    // Runs the opening loads again from the first (the banner's "Try again").
    void reload();
    // Opens the printers page with that status filter, none for all printers.
    void onPrintersPressed(const std::optional<QString> &filter);
    void printerPressed(const Printer &printer);
    void onInventoryPressed();
    void onSchedulePressed();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;

private:
    [[nodiscard]] QWidget *buildContent();
    [[nodiscard]] QWidget *buildOverview();
    [[nodiscard]] QWidget *buildFleet();
    [[nodiscard]] QWidget *buildSchedule();
    QCoro::Task<> runLoads();
    // The opening loads' phases together, in the order they are made.
    [[nodiscard]] LoadPhase phase() const;
    QCoro::Task<> openAndRebuild(QString route, std::any arguments);
    void render();
    void onChipTapped(const QString &label);
    void backgroundTapped();

    tk::Ref m_ref;
    ScreenTheme m_theme;
    ProductionDashboardState *m_state;
    std::vector<Printer> m_printers;
    std::vector<TaskRow> m_tasks;
    std::vector<MaterialModel> m_materials;
    int m_renders = 0;
    // The holders' phases of the opening loads, as they were handed over.
    LoadPhase m_projectsPhase;
    LoadPhase m_printersPhase;
    LoadPhase m_materialsPhase;
    LoadPhase m_tasksPhase;
    LoadPhase m_todayPhase;
    RowListModel<Printer, QString> *m_printerRows;
    RowListModel<TaskRow, int> *m_scheduleRows;
    ProductionScheduleCardDelegate *m_scheduleCards;
    QScrollArea *m_scroll;
    ProductionDashboardHeader *m_header = nullptr;
    ProductionLoadBanner *m_banner = nullptr;
    ProductionMetricCard *m_availableCard = nullptr;
    ProductionMetricCard *m_jobsCard = nullptr;
    ProductionMetricCard *m_inventoryCard = nullptr;
    ProductionFleetChips *m_chips = nullptr;
    RoleButton *m_viewAll = nullptr;
    DashCardList *m_printerList = nullptr;
    DashCardList *m_scheduleList = nullptr;
    EmptyState *m_printersEmpty = nullptr;
    EmptyState *m_scheduleEmpty = nullptr;
    QLabel *m_dateBadge = nullptr;
    // Goes before the state, whose action button helper its button drives.
    std::unique_ptr<DashboardFabMount> m_fabMount;
};

} // namespace oz
