#pragma once
// The printer board: a scrolling view over the board's model that lays its entries out itself
// (a group's header across the width, then the group's cards by the card grid rule) and has
// the delegate paint only what is in view. One ticker drives the pulse dots, moving bars and
// spinners of the cards in view, and a 30 s timer redraws the cards whose elapsed time shows;
// an entry that changed repaints its own card alone. Clicks report the card or its menu button.
#include "components/screen_theme.h"
#include "screens/printers/printer_board_entry.h"

#include <QAbstractScrollArea>
#include <QDateTime>

#include <chrono>
#include <optional>
#include <vector>

namespace tk {
class Timer;
}

namespace oz {

class PrinterCardDelegate;

class PrinterBoardView final : public QAbstractScrollArea
{
    Q_OBJECT
public:
    static constexpr std::chrono::milliseconds kTick{33};
    static constexpr std::chrono::seconds kElapsedEvery{30};
    static constexpr int kGapAboveHeader = 20;
    static constexpr int kGapBelowHeader = 10;
    static constexpr int kBottomBlank = 28;

    explicit PrinterBoardView(PrinterBoardModel *model, ScreenTheme theme, QWidget *parent = nullptr);

    // Side margins of 16 when compact, else 24.
    void setCompact(bool compact);
    [[nodiscard]] int sideMargin() const { return m_compact ? 16 : 24; }
    [[nodiscard]] int columns() const
    {
        ensureLayout();
        return m_columns;
    }
    // Where an entry lies in the viewport; empty for an unknown key.
    [[nodiscard]] QRect entryRect(const QString &key) const;
    [[nodiscard]] QRect menuButtonRect(const QString &key) const;
    // The entry under a point of the viewport.
    [[nodiscard]] std::optional<int> rowAt(const QPoint &point) const;
    [[nodiscard]] PrinterCardDelegate *delegate() const { return m_delegate; }
    // Cards repainted because their entry changed, since the view was made.
    [[nodiscard]] int cardRepaints() const { return m_cardRepaints; }

signals:
    void cardClicked(const QString &printerId);
    // The card's menu button was clicked; `button` in the viewport's coordinates.
    void menuRequested(const QString &printerId, const QRect &button);

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void scrollContentsBy(int dx, int dy) override;
    bool viewportEvent(QEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    void relayout();
    // Lays the entries out again when the viewport's width moved since the last layout.
    void ensureLayout() const;
    void onEntriesChanged(const QModelIndex &first, const QModelIndex &last);
    void onTick();
    void redrawPrintingCards(bool wholeCards);
    void setHover(const QString &key, bool onMenu);
    void syncTicker();
    [[nodiscard]] QRectF inViewport(const QRectF &content) const;
    [[nodiscard]] const PrinterBoardEntry *entryAt(int row) const;

    PrinterBoardModel *m_model;
    ScreenTheme m_theme;
    PrinterCardDelegate *m_delegate;
    bool m_compact = false;
    int m_columns = 1;
    std::vector<QRectF> m_rects; // per model row, in content coordinates
    int m_layoutWidth = -1;
    int m_contentHeight = 0;
    int m_cardRepaints = 0;
    QString m_hoverKey;
    bool m_hoverMenu = false;
    QDateTime m_started;
    tk::Timer *m_ticker;
    tk::Timer *m_elapsed;
};

} // namespace oz
