#pragma once
// One movement on the stock transactions page: its arrow tile, label and signed quantity in the
// look's colour, the time since it, the balance after it, the barcode and notes in a grey box
// when it has either, and who made it (a loading bar until the name is known). A tap opens its
// details. Kept by the page per transaction and handed each newer copy.
#include "components/form_kit/hover_flag.h"
#include "components/screen_theme.h"
#include "core/models/stock_transaction.h"

#include <QAbstractButton>

#include <optional>

class QLabel;

namespace oz {

class InlineSkeletonBar;
class TintedTile;

class StockTransactionCard final : public QAbstractButton
{
    Q_OBJECT
public:
    struct Texts {
        QString unit;      // the material's long unit
        QString unitShort; // and its short one
        QString timeAgo;
        std::optional<QString> creator; // a loading bar while none
    };

    explicit StockTransactionCard(ScreenTheme theme, QWidget *parent = nullptr);

    void render(const StockTransaction &transaction, const Texts &texts);

    [[nodiscard]] QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    ScreenTheme m_theme;
    HoverFlag m_hover;
    TintedTile *m_tile;
    QLabel *m_label;
    QLabel *m_quantity;
    QLabel *m_time;
    QLabel *m_balance;
    QWidget *m_noteBox;
    QLabel *m_barcode;
    QLabel *m_notes;
    QLabel *m_creator;
    InlineSkeletonBar *m_creatorBar;
    QRgb m_quantityInk = 0;
};

} // namespace oz
