#pragma once
// Where the parts of one inbox card sit for a given row rectangle: the delegate paints from it
// and the view hit-tests its quick-action chips with it, so both agree on every point.
#include "core/models/inbox_item.h"
#include "screens/shell/inbox/inbox_activity_text.h"

#include <QRectF>

#include <optional>
#include <vector>

namespace oz {

enum class InboxChip { viewTask, reply, markRead };

struct InboxRowLayout {
    static constexpr int kRowGap = 6;

    QRectF card;
    QRectF avatar;
    QRectF headerText;
    QRectF timeText;
    QRectF taskName;
    QRectF content;
    QRectF actions; // empty while the quick actions are closed
    std::vector<std::pair<InboxChip, QRectF>> chips;

    // `open` is how far the quick actions are open, 0 to 1.
    [[nodiscard]] static InboxRowLayout of(const QRectF &row, const InboxItem &item, qreal open);
    [[nodiscard]] static int heightOf(const InboxItem &item, qreal open);
    // The chips an item offers, in order.
    [[nodiscard]] static std::vector<InboxChip> chipsOf(const InboxItem &item);
    [[nodiscard]] static QString chipLabel(InboxChip chip);
    [[nodiscard]] std::optional<InboxChip> chipAt(const QPointF &point) const;
};

} // namespace oz
