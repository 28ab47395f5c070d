#pragma once
// What a batch opens into: a card of its received time, original quantity, total consumed and
// remaining with a usage bar (summed from the stock-outs loaded for it); the info of its note's
// batch tag; its note without the tag; and its history, one row per stock-out newest first.
// Rows are kept by the stock-out's id across renders, so each asks for its task only once.
#include "components/screen_theme.h"
#include "core/models/stock_transaction.h"
#include "screens/materials/consumption_row.h"

#include <QWidget>

#include <map>
#include <optional>
#include <vector>

class QLabel;
class QVBoxLayout;

namespace oz {

class BatchMetaCard;
class BorderedBox;

class BatchDetailPanel final : public QWidget
{
    Q_OBJECT
public:
    struct InfoRow {
        const char *icon = nullptr;
        QString label;
        QString value;
        QRgb colour = 0;
        friend bool operator==(const InfoRow &, const InfoRow &) = default;
    };

    BatchDetailPanel(ConsumptionLookups lookups, ScreenTheme theme, QWidget *parent = nullptr);

    void render(const StockTransaction &batch, const std::vector<StockTransaction> &consumptions, const QString &unit);

    [[nodiscard]] BatchMetaCard *metaCard() const { return m_metaCard; }

private:
    class InfoCard;

    void renderNote(const StockTransaction &batch, const QString &unit);
    void renderHistory(const std::vector<StockTransaction> &consumptions, const QString &unit);

    ConsumptionLookups m_lookups;
    ScreenTheme m_theme;
    InfoCard *m_info;
    QVBoxLayout *m_noteSlot;
    std::optional<QString> m_renderedNote;
    BatchMetaCard *m_metaCard = nullptr;
    QLabel *m_events;
    BorderedBox *m_history;
    QVBoxLayout *m_historyRows;
    QWidget *m_noConsumption;
    std::vector<ConsumptionRow *> m_rows; // in the order shown
};

} // namespace oz
