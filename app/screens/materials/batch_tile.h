#pragma once
// One batch in the materials drawer's list: its barcode (or "Batch #n") over its number and
// received day, what is left of it over a bar (or "Depleted") and a chevron. Tapping the row
// selects it; selected, the tile grows over 180 ms by the batch's detail and, while something
// is left of a batch that has a barcode, a red "Write off". Collapsing drops the detail, and
// with it the history's look-ups.
#include "components/screen_theme.h"
#include "core/models/stock_transaction.h"
#include "screens/materials/consumption_row.h"

#include <QWidget>

#include <functional>
#include <vector>

class QVariantAnimation;

namespace oz {

class BatchDetailPanel;
class RoleButton;

class BatchTile final : public QWidget
{
    Q_OBJECT
public:
    static constexpr int kExpandMs = 180;
    static constexpr int kTurnMs = 150;

    struct Inputs {
        StockTransaction batch;
        int number = 0;
        QString unit;
        std::vector<StockTransaction> consumptions;
        bool selected = false;
        bool last = false;
    };

    BatchTile(ConsumptionLookups lookups, std::function<void()> onTap, std::function<void()> onWriteOff, ScreenTheme theme,
              QWidget *parent = nullptr);
    ~BatchTile() override;

    void render(Inputs inputs);

    // What the row shows, for tests.
    [[nodiscard]] QString title() const;
    [[nodiscard]] QString subtitle() const;
    [[nodiscard]] bool isDimmed() const;
    [[nodiscard]] bool isSelected() const { return m_inputs.selected; }
    // The open section's parts; none while collapsed.
    [[nodiscard]] BatchDetailPanel *detail() const { return m_detail; }
    [[nodiscard]] RoleButton *writeOffButton() const { return m_writeOff; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    class Row;

    void open();
    void applyReveal(qreal reveal);

    ConsumptionLookups m_lookups;
    std::function<void()> m_onWriteOff;
    ScreenTheme m_theme;
    Inputs m_inputs;
    bool m_rendered = false;
    Row *m_row;
    QWidget *m_section = nullptr;
    BatchDetailPanel *m_detail = nullptr;
    RoleButton *m_writeOff = nullptr;
    QVariantAnimation *m_reveal;
    QVariantAnimation *m_turn;
};

} // namespace oz
