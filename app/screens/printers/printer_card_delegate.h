#pragma once
// Paints the printer board's entries: a group's header (dot, label, count, description) and a
// printer's card (state bar, badge, names, action button, state summary (printer_state_summary.h), location and figures).
// The view hands it the moment it paints for (the pulse of a printing card's dot and bar, and
// the clock its elapsed time is read on) and where the pointer is; the card's geometry is
// shared with the view so that clicks and tooltips land where the parts are painted.
#include "components/screen_theme.h"
#include "core/wire/date_time.h"
#include "screens/printers/printer_board_entry.h"

#include <QRectF>
#include <QStyledItemDelegate>

namespace oz {

// Where the parts of a card of `card`'s rectangle lie.
struct PrinterCardGeometry {
    explicit PrinterCardGeometry(const QRectF &card);
    QRectF card;
    QRectF menuButton;
    QRectF summary;
    QRectF jobs; // the job count's figure
    QRectF runTime;
};

class PrinterCardDelegate final : public QStyledItemDelegate
{
    Q_OBJECT
public:
    static constexpr int kHeaderHeight = 22;

    explicit PrinterCardDelegate(ScreenTheme theme, QObject *parent = nullptr);

    // What the next paints show: the time since the animations started (the pulse dot swings
    // 900 ms each way, the bar runs across in 1,400 ms), the time elapsed texts are read at,
    // and the card and menu button under the pointer.
    struct Frame {
        qint64 animationMs = 0;
        DateTime now;
        QString hoveredKey;
        bool menuHovered = false;
    };
    void setFrame(Frame frame) { m_frame = std::move(frame); }
    [[nodiscard]] const Frame &frame() const { return m_frame; }

    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    [[nodiscard]] QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override;

    void paintHeader(QPainter &painter, const QRectF &rect, const PrinterBoardEntry &entry) const;
    void paintCard(QPainter &painter, const QRectF &rect, const PrinterBoardEntry &entry) const;

    // The texts a card shows, for tests that read the board without its pixels.
    struct CardTexts {
        QString title;
        QString subtitle;
        QString summaryTitle;
        QString summaryText;
        QString elapsed; // empty without a known start
        QString location;
        QString jobs;
        QString runTime;
    };
    [[nodiscard]] CardTexts textsOf(const PrinterBoardEntry &entry) const;

private:
    void paintFooter(QPainter &painter, const PrinterCardGeometry &geometry, const CardTexts &texts, bool noLocation) const;
    void paintMenuButton(QPainter &painter, const QRectF &button, const PrinterBoardEntry &entry, bool hovered) const;

    ScreenTheme m_theme;
    Frame m_frame;
};

} // namespace oz
