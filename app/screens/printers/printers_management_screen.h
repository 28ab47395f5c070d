#pragma once
// The phone-style page of the organization's printers ("/printers"): the count and a sort
// menu, a search field, filter chips with their counts and the printer cards, each of which
// opens the printer's details sheet; "Add Printer" opens the add form for users who may add
// printers. It keeps no printers of its own: it shows what the printer holder holds and names
// the current jobs from the task holder. The filter starts from the route's, the search empty
// and the sort by name.
#include "components/row_list_model.h"
#include "components/screen_theme.h"
#include "core/models/printer.h"
#include "screens/printers/printer_fleet_rules.h"

#include <toolkit/state/ref.h>

#include <QVariantAnimation>
#include <QWidget>

#include <optional>

class QLabel;
class QLineEdit;
class QListView;
class QMenu;
class QStackedWidget;

namespace oz {

class FleetFilterChips;
class FleetPrinterCardDelegate;
class RoleButton;

class PrintersManagementScreen final : public QWidget
{
    Q_OBJECT
public:
    PrintersManagementScreen(tk::Ref ref, std::optional<QString> initialFilter, ScreenTheme theme = ScreenTheme::current(),
                             QWidget *parent = nullptr);

    [[nodiscard]] const FleetView &view() const { return m_view; }
    // The printers shown, in order.
    [[nodiscard]] const std::vector<Printer> &shownPrinters() const { return m_rows.rows(); }
    [[nodiscard]] FleetFilterChips *chips() const { return m_chips; }
    [[nodiscard]] QLineEdit *search() const { return m_search; }
    [[nodiscard]] QLabel *countLine() const { return m_count; }
    [[nodiscard]] QListView *list() const { return m_list; }
    [[nodiscard]] RoleButton *sortButton() const { return m_sortButton; }
    [[nodiscard]] QMenu *sortMenu() const { return m_sortMenu; }
    // The empty state's title, message and button, shown only while nothing is listed.
    [[nodiscard]] QLabel *emptyTitle() const { return m_emptyTitle; }
    [[nodiscard]] QLabel *emptyMessage() const { return m_emptyMessage; }
    [[nodiscard]] RoleButton *emptyAddButton() const { return m_emptyAdd; }
    [[nodiscard]] RoleButton *floatingAddButton() const { return m_floatingAdd; }

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    [[nodiscard]] QWidget *buildHeader();
    [[nodiscard]] QWidget *buildSearch();
    [[nodiscard]] QWidget *buildEmptyState();
    void render();
    void setView(FleetView view);
    void onCardTapped(const QModelIndex &index, const QPoint &position);
    void showDetailsSheet(const Printer &printer);
    void onAddPrinter();
    [[nodiscard]] bool mayAddPrinters() const;
    [[nodiscard]] QString jobNameOf(int taskId) const;
    void placeFloatingButton();

    tk::Ref m_ref;
    ScreenTheme m_theme;
    FleetView m_view;
    RowListModel<Printer, QString> m_rows;
    QLabel *m_count = nullptr;
    RoleButton *m_sortButton = nullptr;
    QMenu *m_sortMenu = nullptr;
    QLineEdit *m_search = nullptr;
    FleetFilterChips *m_chips;
    QStackedWidget *m_content;
    QListView *m_list;
    FleetPrinterCardDelegate *m_cards;
    QLabel *m_emptyTitle = nullptr;
    QLabel *m_emptyMessage = nullptr;
    RoleButton *m_emptyAdd = nullptr;
    RoleButton *m_floatingAdd;
    QVariantAnimation m_bar;
};

} // namespace oz
