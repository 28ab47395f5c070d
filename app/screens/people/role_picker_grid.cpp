/*
 * Lays out the role cards in two columns and reports taps as a new choice. As the cards do not
 * select themselves, the owner answers onChange with setSelected(), which starts each changed
 * card's blend between its two looks. The grid has no layout object: heightForWidth() tells the
 * parent how high it must be and resizeEvent() places the cards, so both have to use the same card
 * size and gap.
 */
#include "screens/people/role_picker_grid.h"

#include "screens/people/directory_icons.h"
#include "screens/people/people_tokens.h"

#include <QPainter>
#include <QVariantAnimation>

namespace oz::people {
namespace {

constexpr int kRoleTile = 30;

} // namespace

RoleCard::RoleCard(Role role, bool selected, std::function<void()> onTap, ScreenTheme theme, QWidget *parent)
    : QAbstractButton(parent)
    , m_role(std::move(role))
    , m_selected(selected)
    , m_theme(std::move(theme))
    , m_hover(this)
    , m_look(new QVariantAnimation(this))
{
    setObjectName(QStringLiteral("roleCard"));
    setAccessibleName(m_role.label);
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::TabFocus);
    m_look->setDuration(static_cast<int>(kLookChange.count()));
    m_look->setStartValue(selected ? 1.0 : 0.0);
    // Equal ends make the animation hold the resting look until the first change.
    m_look->setEndValue(selected ? 1.0 : 0.0);
    connect(m_look, &QVariantAnimation::valueChanged, this, qOverload<>(&QWidget::update));
    connect(this, &QAbstractButton::clicked, this, [onTap = std::move(onTap)] {
        if (onTap)
            onTap();
    });
}

void RoleCard::setSelected(bool selected)
{
    if (selected == m_selected)
        return;
    m_selected = selected;
    // Read before the ends are replaced, so a card switched halfway turns back from where it is.
    const qreal now = m_look->currentValue().toReal();
    m_look->stop();
    m_look->setStartValue(now);
    m_look->setEndValue(selected ? 1.0 : 0.0);
    // A card that is not visible takes its final look at once instead of animating later.
    if (isVisible())
        m_look->start();
    else
        m_look->setCurrentTime(m_look->duration());
    update();
}

void RoleCard::paintEvent(QPaintEvent *)
{
    const T t(m_theme);
    // The animation's value counts just while it runs; at rest m_selected decides between 0 and 1.
    const qreal on = m_look->state() == QAbstractAnimation::Running ? m_look->currentValue().toReal() : (m_selected ? 1.0 : 0.0);
    const QColor colour = t.toned(m_role.colour);
    const QColor pale = t.toned(m_role.pale);
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // An inset of 1 holds the outer half of the border, 0.75 when the pen is at its widest of 1.5.
    const QRectF box = QRectF(rect()).adjusted(1, 1, -1, -1);
    // Hover changes just the resting end of the blends below, not the picked colours.
    const QColor restFill = m_hover.isOn() ? t.slate50() : t.white();
    const QColor restBorder = m_hover.isOn() ? t.slate300() : t.slate200();
    if (on > 0) {
        painter.setPen(Qt::NoPen);
        painter.setBrush(withAlpha(colour, 0.10 * on));
        painter.drawRoundedRect(box.translated(0, 2), 10, 10);
    }
    painter.setPen(QPen(blended(restBorder, withAlpha(colour, 0.55), on), 1 + 0.5 * on));
    painter.setBrush(blended(restFill, pale, on));
    painter.drawRoundedRect(box, 10, 10);
    if (hasFocus()) {
        painter.setPen(QPen(t.blue(), 1.5));
        painter.setBrush(Qt::NoBrush);
        painter.drawRoundedRect(box.adjusted(2, 2, -2, -2), 8, 8);
    }

    const QRectF tile(12, (height() - kRoleTile) / 2.0, kRoleTile, kRoleTile);
    painter.setPen(Qt::NoPen);
    painter.setBrush(blended(t.slate100(), withAlpha(colour, 0.15), on));
    painter.drawRoundedRect(tile, 8, 8);
    // The inset of 7 on each side leaves a 16 wide icon in the 30 wide tile.
    paintAppIcon(painter, m_role.icon, tile.adjusted(7, 7, -7, -7), blended(t.slate500(), colour, on));

    const qreal textLeft = tile.right() + 10;
    // Room for the check mark (18), its margin (12) and a gap (6) is kept whether or not the card
    // is picked, so picking never cuts the label shorter. In a card 200 wide the text runs from 52
    // to 164.
    const qreal textRight = width() - 12 - 18 - 6;
    QFont label = font();
    label.setPixelSize(13);
    label.setWeight(QFont::DemiBold);
    painter.setFont(label);
    painter.setPen(blended(t.ink(), colour, on));
    // The two lines meet around the middle: in a card 60 high the label's box spans 13 to 30 and
    // the description's 31 to 46.
    const QRectF labelBox(textLeft, height() / 2.0 - 17, textRight - textLeft, 17);
    painter.drawText(labelBox, Qt::AlignLeft | Qt::AlignBottom, QFontMetrics(label).elidedText(m_role.label, Qt::ElideRight, int(labelBox.width())));
    QFont description = font();
    description.setPixelSize(11);
    painter.setFont(description);
    painter.setPen(t.slate500());
    const QRectF descriptionBox(textLeft, height() / 2.0 + 1, textRight - textLeft, 15);
    painter.drawText(descriptionBox, Qt::AlignLeft | Qt::AlignTop,
                     QFontMetrics(description).elidedText(m_role.description, Qt::ElideRight, int(descriptionBox.width())));
    if (on > 0) {
        // Not reset afterwards, as the mark is the last thing painted; anything added below would
        // fade with it.
        painter.setOpacity(on);
        paintLineDrawing(painter, directoryIcons::kCheckCircle, QRectF(width() - 12 - 18, (height() - 18) / 2.0, 18, 18), colour);
    }
}

RolePickerGrid::RolePickerGrid(std::optional<QString> selected, std::function<void(std::optional<QString>)> onChange,
                               ScreenTheme theme, QWidget *parent)
    : QWidget(parent)
    , m_selected(std::move(selected))
    , m_onChange(std::move(onChange))
{
    setObjectName(QStringLiteral("rolePickerGrid"));
    QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    // Makes a parent layout ask heightForWidth(), since the right height depends on how wide the
    // cards become.
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
    for (const Role &role : kRoles()) {
        // The choice is worked out at the time of the tap: the card already picked reports
        // nullopt, another one its own value.
        auto *card = new RoleCard(role, m_selected == role.value, [this, value = role.value] {
            const std::optional<QString> next = m_selected == value ? std::nullopt : std::optional<QString>(value);
            if (m_onChange)
                m_onChange(next);
        }, theme, this);
        m_cards.push_back(card);
    }
}

// Leaves onChange alone, so answering a tap with this call does not report a second one.
void RolePickerGrid::setSelected(std::optional<QString> selected)
{
    m_selected = std::move(selected);
    for (RoleCard *card : m_cards)
        card->setSelected(m_selected == card->role().value);
}

int RolePickerGrid::heightForWidth(int width) const
{
    const qreal cardHeight = (width - kGap) / 2.0 / kCardRatio;
    // Adding 1 before halving rounds up, so 5 cards take 3 rows, with the last one half filled and
    // 2 gaps between them.
    const int rows = static_cast<int>((m_cards.size() + 1) / 2);
    return qRound(rows * cardHeight + (rows - 1) * kGap);
}

void RolePickerGrid::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    const qreal cardWidth = (width() - kGap) / 2.0;
    const qreal cardHeight = cardWidth / kCardRatio;
    for (std::size_t index = 0; index < m_cards.size(); ++index) {
        // Cards fill row by row: index 3 lands in column 1 of row 1.
        const int column = static_cast<int>(index % 2);
        const int row = static_cast<int>(index / 2);
        // Each position is rounded from the exact product rather than added to the previous
        // card's, so rounding errors do not build up down the grid.
        m_cards[index]->setGeometry(qRound(column * (cardWidth + kGap)), qRound(row * (cardHeight + kGap)), qRound(cardWidth),
                                    qRound(cardHeight));
    }
}

} // namespace oz::people
