#pragma once
// How the inbox rows answer the pointer. The quick actions of the row under the pointer slide
// open over 180 ms on an ease-out curve while those of the row it left slide shut; the card's
// hover colours ease over 150 ms of that same time; the chip under the pointer eases its own
// colours over 100 ms; a card that is selected, let go or marked seen eases to its new tint over
// 150 ms. One delegate paints every row, so the motion lives here, beside the
// view, and reaches the delegate as a frame of plain values.
#include "screens/shell/inbox/inbox_row_layout.h"

#include <QHash>
#include <QObject>

#include <optional>
#include <vector>

class QVariantAnimation;

namespace oz {

struct InboxMotionFrame {
    struct Row {
        int row = -1;
        qreal open = 0;  // the quick actions, eased, 0 to 1
        qreal hover = 0; // the card's hover colours, 0 to 1
    };
    // A card easing from the look it had before its selection or seen flag changed.
    struct Tint {
        int id = 0; // the activity
        bool wasSelected = false;
        bool wasUnseen = false;
        qreal progress = 0;
    };
    Row entering; // the row under the pointer
    Row leaving;  // the row it left, closing
    std::optional<InboxChip> chip;
    qreal chipHover = 0;
    std::vector<Tint> tints;

    [[nodiscard]] qreal openFor(int row) const;
    [[nodiscard]] qreal hoverFor(int row) const;
    [[nodiscard]] qreal chipHoverFor(int row, InboxChip chip) const;
    [[nodiscard]] const Tint *tintFor(int id) const;
};

class InboxRowMotion final : public QObject
{
    Q_OBJECT
public:
    static constexpr int kExpandMs = 180;
    static constexpr int kHoverMs = 150;
    static constexpr int kChipMs = 100;
    static constexpr int kTintMs = 150;

    explicit InboxRowMotion(QObject *parent = nullptr);

    // The row under the pointer, -1 for none, and the chip under it.
    void hover(int row);
    void hoverChip(std::optional<InboxChip> chip);
    // The card of activity `id` changed its selected or seen flag from these.
    void retint(int id, bool wasSelected, bool wasUnseen);
    [[nodiscard]] int hoveredRow() const { return m_entering.row; }
    [[nodiscard]] InboxMotionFrame frame() const;

signals:
    // `row` moved; `resized` when its quick actions opened or closed some more.
    void rowChanged(int row, bool resized);
    // A card's tint moved; the rows do not change height.
    void tintsChanged();

private:
    struct Track {
        int row = -1;
        qreal time = 0; // linear progress of the opening, 0 to 1
        QVariantAnimation *animation = nullptr;
    };
    void run(Track &track, qreal to);

    Track m_entering;
    Track m_leaving;
    std::optional<InboxChip> m_chip;
    qreal m_chipHover = 0;
    QVariantAnimation *m_chipAnimation;
    using Tint = InboxMotionFrame::Tint;
    std::vector<Tint> m_tints;
    QHash<int, QVariantAnimation *> m_tintAnimations;
};

} // namespace oz
