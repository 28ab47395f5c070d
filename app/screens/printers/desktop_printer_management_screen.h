#pragma once
// The desktop workspace of the printer fleet: a board of printer cards grouped by live state
// (printing, needing attention, ready, offline) with search and filter chips, or the floor
// plan, and a side panel for one printer's details, its form or a new printer's. Status
// changes and deletions start from the cards. The page holds the session's Ref: it watches the
// printer holder (and, per printing printer, only that printer's task in the default task
// cache), keeps its own view state, renders in place and sends its intents to the holder.
// Each build is a fresh view state with a fresh load.
#include "components/screen_theme.h"
#include "core/models/printer.h"
#include "screens/printers/printer_board_entry.h"
#include "screens/printers/printer_board_rules.h"
#include "screens/printers/printer_card_menu.h"
#include "screens/printers/printer_grid_skeleton.h"
#include "screens/printers/printer_menu_items.h"
#include "screens/printers/printer_view_toggle.h"
#include "states/load_phase.h"

#include <toolkit/state/ref.h>

#include <QCoro/QCoroTask>
#include <QPointer>
#include <QWidget>

#include <optional>
#include <set>
#include <vector>

class QStackedWidget;

namespace oz {

class CurrentTaskWatches;
class PrinterBoardMessage;
class PrinterBoardToolbar;
class PrinterBoardView;
class PrinterFloorPlanView;
class PrinterSidePanel;
class PrinterTopBar;

class DesktopPrinterManagementScreen final : public QWidget
{
    Q_OBJECT
public:
    enum class PanelMode { none, view, edit, create };
    static inline const QString kLoadFailed = QStringLiteral("Couldn't load printers");

    explicit DesktopPrinterManagementScreen(tk::Ref ref, ScreenTheme theme = ScreenTheme::current(), QWidget *parent = nullptr);
    ~DesktopPrinterManagementScreen() override;

    // What the page shows, for tests.
    [[nodiscard]] BoardFace face() const { return m_face; }
    [[nodiscard]] bool isCompact() const { return m_compact; }
    [[nodiscard]] PanelMode shownPanel() const;
    [[nodiscard]] QString panelKey() const;
    [[nodiscard]] const std::optional<QString> &selectedId() const { return m_selectedId; }
    [[nodiscard]] const std::set<QString> &busyIds() const { return m_busyIds; }
    [[nodiscard]] const std::vector<PrinterBoardEntry> &entries() const;
    [[nodiscard]] PrinterBoardView *board() const { return m_board; }
    [[nodiscard]] PrinterBoardToolbar *toolbar() const { return m_toolbar; }
    [[nodiscard]] PrinterTopBar *topBar() const { return m_topBar; }
    [[nodiscard]] PrinterSidePanel *sidePanel() const { return m_panel; }
    [[nodiscard]] PrinterFloorPlanView *floorPlan() const { return m_floorPlan; }
    // The card menu while it is open.
    [[nodiscard]] PrinterCardMenu *openMenu() const { return m_menu && m_menu->isOpen() ? m_menu.data() : nullptr; }
    [[nodiscard]] int watchedTasks() const;

protected:
    void resizeEvent(QResizeEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    void load();
    QCoro::Task<> setStatus(Printer printer, PrinterStatus status);
    QCoro::Task<> confirmDelete(Printer printer);

    void select(const QString &printerId);
    void openCreate();
    void openEdit(const QString &printerId);
    void backToView();
    void close();
    void onCardAction(const QString &printerId, CardAction action);
    void showMenu(const QString &printerId, const QRect &button);
    void chooseChip(std::optional<PrinterGroup> group);
    void clearFilters();

    // Renders the view state over the holder's printers, in place.
    void render();
    void renderBoard();
    void renderPanel();
    void placeAreas();
    [[nodiscard]] const Printer *printerWith(const QString &id) const;
    [[nodiscard]] const Printer *selectedPrinter() const;
    [[nodiscard]] QWidget *panelContent(PanelMode mode, const Printer *printer);

    tk::Ref m_ref;
    ScreenTheme m_theme;
    std::vector<Printer> m_printers; // the holder's list as last published

    std::optional<QString> m_selectedId;
    PanelMode m_panelMode = PanelMode::none;
    PrinterViewMode m_view = PrinterViewMode::list;
    std::optional<PrinterGroup> m_filter;
    LoadPhase m_phase; // of the printer list, as its holder last published it
    std::set<QString> m_busyIds;
    QString m_searchText;

    bool m_compact = false;
    BoardFace m_face = BoardFace::skeleton;
    PrinterTopBar *m_topBar;
    QWidget *m_content;
    PrinterBoardToolbar *m_toolbar;
    QStackedWidget *m_faces;
    PrinterBoardModel *m_model;
    PrinterBoardView *m_board;
    PrinterBoardMessage *m_errorView;
    PrinterBoardMessage *m_noMatch;
    PrinterBoardMessage *m_noPrinters;
    PrinterFloorPlanView *m_floorPlan;
    QWidget *m_floorLoading;
    QPointer<PrinterGridSkeleton> m_skeleton;
    PrinterSidePanel *m_panel;
    QPointer<PrinterCardMenu> m_menu;
    CurrentTaskWatches *m_watches;
};

} // namespace oz
