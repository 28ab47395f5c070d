#pragma once
// What the materials drawer shows of one material: its name and type with "Edit material" and
// "Receive"; its stock pill and last update; what is in stock against its minimum, what was
// received and consumed; its description; and its batches oldest first, depleted ones hidden
// unless asked for, one of them open at a time into its detail and history. It asks the holder
// for the material's latest transactions once as it opens and follows it: a receipt or
// write-off made here is recorded through the holder, which loads the list and the
// transactions again.
// The workspace keys it by the material's id and hands it each reloaded copy of the material.
#include "components/screen_theme.h"
#include "core/models/material_model.h"
#include "core/models/stock_transaction.h"

#include <toolkit/state/ref.h>

#include <QCoro/QCoroTask>
#include <QWidget>

#include <functional>
#include <map>
#include <optional>
#include <vector>

class QLabel;
class QVBoxLayout;

namespace oz {

class BatchTile;
class BorderedBox;
class MaterialDrawerHeader;
class MaterialsMessage;
class RoleButton;
class StatTile;

class MaterialDetailPanel final : public QWidget
{
    Q_OBJECT
public:
    struct Actions {
        std::function<void()> onClose;
        // After a receipt or a write-off made here succeeded.
        std::function<void()> onStockChanged;
        std::function<void()> onEdit;
    };

    MaterialDetailPanel(tk::Ref ref, MaterialModel material, Actions actions, ScreenTheme theme = ScreenTheme::current(),
                        QWidget *parent = nullptr);
    ~MaterialDetailPanel() override;

    // The figures of this copy of the material (a reload's).
    void showMaterial(MaterialModel material);

    // What the receive dialog confirms: records the batch through the holder (which loads the
    // material's transactions again), tells the workspace and says so. A failure goes to the caller.
    QCoro::Task<> recordReceipt(double quantity, std::optional<QString> notes);
    // What the write-off dialog confirms, for the open batch: a batch without a barcode cannot
    // be named in a stock-out, and nothing is sent. Otherwise as a receipt.
    QCoro::Task<> recordWriteOff(double quantity, QString notes);

    // What is shown, for tests.
    [[nodiscard]] MaterialDrawerHeader *header() const { return m_header; }
    [[nodiscard]] RoleButton *editButton() const { return m_edit; }
    [[nodiscard]] RoleButton *receiveButton() const { return m_receive; }
    [[nodiscard]] StatTile *inStock() const { return m_inStock; }
    [[nodiscard]] StatTile *minLevel() const { return m_minLevel; }
    [[nodiscard]] StatTile *received() const { return m_received; }
    [[nodiscard]] StatTile *consumed() const { return m_consumed; }
    // "Show depleted" or "Hide depleted"; hidden without batches.
    [[nodiscard]] RoleButton *depletedLink() const { return m_depletedLink; }
    [[nodiscard]] MaterialsMessage *noBatches() const { return m_noBatches; }
    [[nodiscard]] MaterialsMessage *allDepleted() const { return m_allDepleted; }
    // The listed tiles, in order.
    [[nodiscard]] const std::vector<BatchTile *> &tiles() const { return m_tiles; }

private:
    class StockPillView;

    void render();
    void renderBatches(const std::vector<StockTransaction> &batches);
    void selectBatch(const StockTransaction &batch);
    void toggleDepleted();
    void showStockInDialog();
    void showWriteOffDialog();
    QCoro::Task<> loadTransactions();

    tk::Ref m_ref;
    MaterialModel m_material;
    Actions m_actions;
    ScreenTheme m_theme;
    std::vector<StockTransaction> m_transactions; // the material's, as the holder holds them
    std::optional<StockTransaction> m_selected;
    bool m_showDepleted = false;

    MaterialDrawerHeader *m_header;
    RoleButton *m_edit;
    RoleButton *m_receive;
    StockPillView *m_pill;
    QLabel *m_updated;
    StatTile *m_inStock;
    StatTile *m_minLevel;
    StatTile *m_received;
    StatTile *m_consumed;
    QWidget *m_description;
    QLabel *m_descriptionText;
    QLabel *m_batchCount;
    RoleButton *m_depletedLink;
    MaterialsMessage *m_noBatches;
    MaterialsMessage *m_allDepleted;
    BorderedBox *m_batchList;
    QVBoxLayout *m_batchRows;
    std::vector<BatchTile *> m_tiles;
};

} // namespace oz
