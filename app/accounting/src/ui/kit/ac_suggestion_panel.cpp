/*
 * Floats a list of choices in the overlay that serves the anchor. The constructor inserts the
 * panel with a placement function that works out its rectangle from the anchor's position, and
 * sizeHint() gives that function the wanted size from the list's content. The widget is larger
 * than the card it paints by a margin of kShadow on each side, which the placement, the size and
 * the painting all have to count in.
 */
#include "accounting/src/ui/kit/ac_suggestion_panel.h"

#include "accounting/src/ui/kit/ac_colors.h"
#include "components/form_kit/kit_overlay.h"
#include "components/soft_shadow.h"

#include <toolkit/navigation/overlay.h>

#include <QPainter>
#include <QVBoxLayout>

namespace oz::accounting {
namespace {

constexpr int kShadow = 12;
constexpr int kSuggestionCardRadius = 8;
constexpr int kListPadding = 4;

} // namespace

AcSuggestionPanel::AcSuggestionPanel(QWidget *anchor, std::function<void(int item)> onChosen)
    : m_anchor(anchor), m_list(new AcChoiceList(AcChoiceStyle::suggestions, std::move(onChosen)))
{
    setObjectName(QStringLiteral("acSuggestionPanel"));
    setFocusPolicy(Qt::NoFocus);
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(kShadow, kShadow + kListPadding, kShadow, kShadow + kListPadding);
    column->addWidget(m_list);
    // The shadow's margin reaches past the input's edges, so the panel's card lines up with it.
    const QPointer<QWidget> target(anchor);
    kitOverlayFor(anchor)->insert(this, [target](const QWidget &overlay, const QWidget &entry) {
        // The anchor may be deleted before the panel; the panel then stays where it is.
        if (!target)
            return entry.geometry();
        const QRect area = overlay.rect();
        const QRect field(overlay.mapFromGlobal(target->mapToGlobal(QPoint(0, 0))), target->size());
        const QSize size = entry.sizeHint().boundedTo(area.size());
        // QRect::bottom() is the last row inside. A field with top 70 and height 30 has bottom 99,
        // so the panel starts at 88 and its card at 100, just under the field.
        QRect placed(QPoint(field.left() - kShadow, field.bottom() + 1 - kShadow), size);
        // Flips above only if the whole panel fits there; otherwise it stays below. For the same
        // field the panel's bottom becomes 81 and the card's 69.
        if (placed.bottom() > area.bottom() && field.top() - size.height() + kShadow >= area.top())
            placed.moveBottom(field.top() - 1 + kShadow);
        // Keeps the panel inside the overlay: 404 wide in an area of 1000, its left is at most
        // 596.
        placed.moveLeft(std::clamp(placed.left(), area.left(), std::max(area.left(), area.right() - size.width() + 1)));
        return placed;
    });
}

void AcSuggestionPanel::setRows(std::vector<AcChoiceRow> rows)
{
    m_list->setRows(std::move(rows));
    updateGeometry();
}

void AcSuggestionPanel::close()
{
    if (auto *overlay = dynamic_cast<tk::Overlay *>(parentWidget()))
        overlay->remove(this);
}

QSize AcSuggestionPanel::sizeHint() const
{
    // The 280 limit is the card's, so the padding leaves the list 272.
    const int listHeight = m_list->contentHeight(kMaxHeight - 2 * kListPadding);
    return {kMaxWidth + 2 * kShadow, listHeight + 2 * kListPadding + 2 * kShadow};
}

void AcSuggestionPanel::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF card = QRectF(rect()).adjusted(kShadow, kShadow, -kShadow, -kShadow);
    paintSoftShadow(painter, card, kSuggestionCardRadius, SoftShadow{QColor::fromRgba(0x33000000), {0, 3}, 10, 0});
    painter.setPen(Qt::NoPen);
    painter.setBrush(AcColors::surface());
    painter.drawRoundedRect(card, kSuggestionCardRadius, kSuggestionCardRadius);
}

} // namespace oz::accounting
