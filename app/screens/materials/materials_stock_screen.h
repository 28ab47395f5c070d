#pragma once
// The phone-style list of the organization's materials and their stock ("/materials"): the
// counts of all, low and critical materials, chips that narrow the list to them, a search over
// name and description, and a card per material that opens its stock transactions. The list
// pulls down to reload; "Import CSV" and "Stock Entry" float over it, or stand in the empty
// state when nothing is listed. It keeps no materials of its own: it shows what the material
// holder holds, loads them once the first frame is out, and covers itself while the holder loads.
#include "components/screen_theme.h"
#include "core/models/material_model.h"

#include <toolkit/state/ref.h>

#include <QPointer>
#include <QWidget>

#include <vector>

class QLineEdit;
class QListView;
class QStackedWidget;

namespace oz {

class BusyOverlay;
class MaterialTableModel;
class PullToRefresh;
class RoleButton;
class StockFilterChip;
class StockStatCard;

class MaterialsStockScreen final : public QWidget
{
    Q_OBJECT
public:
    explicit MaterialsStockScreen(tk::Ref ref, ScreenTheme theme = ScreenTheme::current(), QWidget *parent = nullptr);

    [[nodiscard]] const QString &selectedFilter() const { return m_filter; }
    [[nodiscard]] QLineEdit *search() const { return m_search; }
    [[nodiscard]] QListView *list() const { return m_list; }
    [[nodiscard]] PullToRefresh *pull() const { return m_pull; }
    [[nodiscard]] RoleButton *emptyImportButton() const { return m_emptyImport; }
    [[nodiscard]] RoleButton *emptyEntryButton() const { return m_emptyEntry; }
    [[nodiscard]] RoleButton *floatingImportButton() const { return m_floatingImport; }
    [[nodiscard]] RoleButton *floatingEntryButton() const { return m_floatingEntry; }
    [[nodiscard]] bool showsBusy() const { return !m_busy.isNull(); }

    void selectFilter(const QString &label);
    void openMaterial(const QString &materialId);

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    [[nodiscard]] QWidget *buildHeader();
    [[nodiscard]] QWidget *buildSearch();
    [[nodiscard]] QWidget *buildStats();
    [[nodiscard]] QWidget *buildChips();
    [[nodiscard]] QWidget *buildEmptyState();
    void render();
    void followBusy(bool loading);
    void refresh();
    void openImport();
    void openStockEntry();
    void placeFloatingButtons();

    tk::Ref m_ref;
    ScreenTheme m_theme;
    QString m_filter;
    MaterialTableModel *m_rows;
    QLineEdit *m_search = nullptr;
    std::vector<StockStatCard *> m_stats;
    std::vector<StockFilterChip *> m_chips;
    QStackedWidget *m_content;
    QListView *m_list;
    PullToRefresh *m_pull = nullptr;
    RoleButton *m_emptyImport = nullptr;
    RoleButton *m_emptyEntry = nullptr;
    RoleButton *m_floatingImport;
    RoleButton *m_floatingEntry;
    QPointer<BusyOverlay> m_busy;
};

} // namespace oz
