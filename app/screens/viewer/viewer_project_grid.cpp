/*
 * Sizes and positions a set of card widgets that the grid owns. One routine, arrange(), does the
 * arithmetic for both measuring and placing, so the height reported to a parent layout matches the
 * rows drawn. setCards() and resizeEvent() have it move the cards at the current width, while
 * heightForWidth() and sizeHint() leave them where they are.
 */
#include "screens/viewer/viewer_project_grid.h"

#include <algorithm>

namespace oz {

ViewerProjectGrid::ViewerProjectGrid(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("viewerProjectGrid"));
    QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
}

void ViewerProjectGrid::setCards(std::vector<QWidget *> cards)
{
    // The held cards are deleted before the new list is taken, so that list must not contain any
    // of them.
    for (QWidget *card : m_cards)
        delete card;
    m_cards = std::move(cards);
    for (QWidget *card : m_cards) {
        card->setParent(this);
        // Qt keeps a child added to an already visible parent hidden until it is shown.
        card->show();
    }
    arrange(width(), true);
    updateGeometry();
}

int ViewerProjectGrid::cardWidthFor(int width)
{
    const int columns = columnsFor(width);
    // The gaps come off before the division: 932 wide gives three columns, (932 - 2 * 16) / 3 =
    // 300 each.
    return std::max(0, (width - (columns - 1) * kSpacing) / columns);
}

int ViewerProjectGrid::heightForWidth(int width) const
{
    return arrange(width, false);
}

QSize ViewerProjectGrid::sizeHint() const
{
    return {600, arrange(600, false)};
}

void ViewerProjectGrid::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    arrange(width(), true);
}

int ViewerProjectGrid::arrange(int width, bool place) const
{
    const int columns = columnsFor(width);
    const int cardWidth = cardWidthFor(width);
    int y = 0;
    for (std::size_t start = 0; start < m_cards.size(); start += std::size_t(columns)) {
        int rowHeight = 0;
        for (std::size_t i = start; i < std::min(m_cards.size(), start + std::size_t(columns)); ++i) {
            QWidget *card = m_cards[i];
            const int height = card->heightForWidth(cardWidth);
            if (place)
                card->setGeometry(int(i - start) * (cardWidth + kSpacing), y, cardWidth, height);
            rowHeight = std::max(rowHeight, height);
        }
        y += rowHeight + kSpacing;
    }
    // Each row added a gap after itself, so the last one is taken off again.
    return m_cards.empty() ? 0 : y - kSpacing;
}

} // namespace oz
