#pragma once
// The phone-style page of one material's stock movements, pushed with the material's id: the
// material's stock and totals, chips by direction and a card per movement, newest copies from
// the material holder; a card opens the movement's details sheet, the info action the
// material's, each with its barcode label to export. The page renders the holder's phase of the
// material's load, asked for as it opens; a material that cannot be had says so with "Try again"
// and a way back.
#include "components/busy_overlay.h"
#include "components/screen_theme.h"
#include "core/models/material_model.h"
#include "core/models/stock_transaction.h"
#include "states/load_phase.h"
#include "screens/materials/stock_details_sheet.h"

#include <toolkit/state/ref.h>

#include <QCoro/QCoroTask>

#include <QHash>
#include <QPointer>
#include <QSet>
#include <QWidget>

#include <optional>
#include <vector>

class QStackedLayout;
class QVBoxLayout;

namespace oz {

class MaterialsMessage;
class StockFilterChip;
class StockPageBar;
class StockSummaryCard;
class StockTransactionCard;

class MaterialStockTransactionsScreen final : public QWidget
{
    Q_OBJECT
public:
    enum class Face { loading, failed, shown };

    MaterialStockTransactionsScreen(tk::Ref ref, QString materialId, ScreenTheme theme = ScreenTheme::current(),
                                    QWidget *parent = nullptr);

    [[nodiscard]] Face face() const { return m_face; }
    [[nodiscard]] StockSummaryCard *summary() const { return m_summary; }
    [[nodiscard]] StockPageBar *bar() const { return m_bar; }
    [[nodiscard]] MaterialsMessage *failure() const { return m_failure; }
    [[nodiscard]] bool showsBusy() const { return !m_busy.isNull(); }
    // The sheet open now, or nullptr.
    [[nodiscard]] StockDetailsSheet *openSheet() const { return m_sheet; }

    void selectFilter(const QString &label);
    void showTransactionDetails(const StockTransaction &transaction);
    void showMaterialDetails();

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    void loadMaterial();
    [[nodiscard]] QCoro::Task<> lookUpCreator(QString memberId);
    void buildContent();
    void render();
    void renderCards(const std::vector<StockTransaction> &shown);
    void followBusy();
    void askCreator(const QString &memberId);
    [[nodiscard]] std::optional<QString> creatorName(const QString &memberId) const;
    void openSheet(StockDetailsSheet *sheet, const QString &name, const QString &creatorId);
    void closePage();

    tk::Ref m_ref;
    QString m_materialId;
    ScreenTheme m_theme;
    Face m_face = Face::loading;
    std::optional<MaterialModel> m_material;
    QString m_selectedFilter;
    std::vector<StockTransaction> m_transactions;
    LoadPhase m_phase;
    QHash<QString, QString> m_creators;
    QSet<QString> m_askedCreators;
    QPointer<BusyOverlay> m_busy;
    QPointer<StockDetailsSheet> m_sheet;
    QString m_sheetCreatorId;

    QStackedLayout *m_faces;
    MaterialsMessage *m_failure = nullptr;
    QWidget *m_content = nullptr;
    StockPageBar *m_bar = nullptr;
    StockSummaryCard *m_summary = nullptr;
    std::vector<StockFilterChip *> m_chips;
    QVBoxLayout *m_list = nullptr;
    QWidget *m_empty = nullptr;
    QHash<QString, StockTransactionCard *> m_cards;
    std::vector<StockTransactionCard *> m_shownCards;
};

} // namespace oz
