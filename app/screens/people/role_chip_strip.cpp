/*
 * Builds a strip of tappable chips, one for each role that inviteRoles() gives, and reports taps
 * as a new choice. A tap does not change the selection here: RolePicker hands the next value to
 * onChange, and the owner has to call setSelected() for the chips to follow. Each chip then moves
 * a value between 0 and 1, and paintEvent() blends its resting and picked looks by it.
 */
#include "screens/people/role_chip_strip.h"

#include "components/app_icon.h"
#include "screens/people/directory_icons.h"
#include "screens/people/people_tokens.h"

#include <QHBoxLayout>
#include <QPainter>
#include <QScrollBar>
#include <QVariantAnimation>
#include <QWheelEvent>

namespace oz::people {
namespace {

constexpr int kChipPadding = 14;
constexpr int kChipIcon = 16;
constexpr int kChipMark = 14;
constexpr int kChipSpacing = 6;

// Shared by sizeHint() and paintEvent(), so the text is measured in the same fonts it is painted
// in.
QFont chipLabelFont(QFont font, bool bold)
{
    font.setPixelSize(13);
    font.setWeight(bold ? QFont::Bold : QFont::DemiBold);
    return font;
}

QFont chipDescriptionFont(QFont font)
{
    font.setPixelSize(11);
    return font;
}

} // namespace

RoleChip::RoleChip(Role role, bool selected, std::function<void()> onTap, QWidget *parent)
    : QAbstractButton(parent), m_role(std::move(role)), m_selected(selected), m_hover(this), m_look(new QVariantAnimation(this))
{
    setObjectName(QStringLiteral("roleChip"));
    setAccessibleName(m_role.label);
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::TabFocus);
    setFixedSize(sizeHint());
    m_look->setDuration(static_cast<int>(kLookChange.count()));
    m_look->setStartValue(selected ? 1.0 : 0.0);
    // Start and end are equal, so the animation already holds the resting look and the first
    // setSelected() can start from it.
    m_look->setEndValue(selected ? 1.0 : 0.0);
    connect(m_look, &QVariantAnimation::valueChanged, this, qOverload<>(&QWidget::update));
    connect(this, &QAbstractButton::clicked, this, [onTap = std::move(onTap)] {
        if (onTap)
            onTap();
    });
}

QSize RoleChip::sizeHint() const
{
    // As wide as the bold label with its mark, so picking a chip never moves its neighbours.
    const int label = QFontMetrics(chipLabelFont(font(), true)).horizontalAdvance(m_role.label);
    // With a label 60 wide this is 16 + 6 + 60 + 6 + 14 = 102. A description of 90 fits under it
    // and the chip is 28 + 102 = 130 wide; one of 120 would make it 148.
    const int top = kChipIcon + kChipSpacing + label + kChipSpacing + kChipMark;
    const int description = QFontMetrics(chipDescriptionFont(font())).horizontalAdvance(m_role.description);
    return {2 * kChipPadding + std::max(top, description), kHeight};
}

void RoleChip::setSelected(bool selected)
{
    if (selected == m_selected)
        return;
    m_selected = selected;
    // Starting from the present value keeps a change of mind smooth: a chip dropped when 0.4 of
    // the way in runs from 0.4 back to 0 rather than jumping to 1 first.
    const qreal now = m_look->currentValue().toReal();
    m_look->stop();
    m_look->setStartValue(now);
    m_look->setEndValue(selected ? 1.0 : 0.0);
    // A hidden chip goes straight to the end value, so it does not animate when it is next shown
    // and a later change starts from the right place.
    if (isVisible())
        m_look->start();
    else
        m_look->setCurrentTime(m_look->duration());
    update();
}

void RoleChip::paintEvent(QPaintEvent *)
{
    const qreal on = m_look->state() == QAbstractAnimation::Running ? m_look->currentValue().toReal() : (m_selected ? 1.0 : 0.0);
    const QColor colour = QColor::fromRgba(m_role.colour);
    const QColor grey = QColor::fromRgba(T::kSlate500);
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // The sides leave room for the border at its thickest. The bottom leaves 3 because the shadow
    // sits 2 lower: in a chip 60 high the box ends at 57 and the shadow at 59.
    const QRectF box = QRectF(rect()).adjusted(1.5, 1.5, -1.5, -3);
    if (on > 0) {
        painter.setPen(Qt::NoPen);
        painter.setBrush(withAlpha(colour, 0.12 * on));
        painter.drawRoundedRect(box.translated(0, 2), 12, 12);
    }
    const QColor restFill = QColor::fromRgba(m_hover.isOn() ? T::kSlate50 : T::kWhite);
    painter.setPen(QPen(blended(QColor::fromRgba(T::kSlate200), withAlpha(colour, 0.55), on), 1 + 0.5 * on));
    painter.setBrush(blended(restFill, QColor::fromRgba(m_role.pale), on));
    painter.drawRoundedRect(box, 12, 12);
    if (hasFocus()) {
        painter.setPen(QPen(QColor::fromRgba(T::kBlue), 1.5));
        painter.setBrush(Qt::NoBrush);
        painter.drawRoundedRect(box.adjusted(2.5, 2.5, -2.5, -2.5), 10, 10);
    }

    const QColor ink = blended(grey, colour, on);
    const qreal top = box.top() + 10;
    paintAppIcon(painter, m_role.icon, QRectF(kChipPadding, top, kChipIcon, kChipIcon), ink);
    // The weight switches at once with m_selected, while the colours blend. The check mark is
    // placed after the width measured in this font, so it stays beside the label in either weight.
    const QFont label = chipLabelFont(font(), m_selected);
    painter.setFont(label);
    painter.setPen(blended(QColor::fromRgba(T::kInk), colour, on));
    const qreal labelLeft = kChipPadding + kChipIcon + kChipSpacing;
    const int labelWidth = QFontMetrics(label).horizontalAdvance(m_role.label);
    painter.drawText(QRectF(labelLeft, top - 2, labelWidth + 2, kChipIcon + 4), Qt::AlignLeft | Qt::AlignVCenter, m_role.label);
    if (on > 0) {
        painter.setOpacity(on);
        paintLineDrawing(painter, directoryIcons::kCheckCircle, QRectF(labelLeft + labelWidth + kChipSpacing, top + 1, kChipMark, kChipMark),
                         colour);
        // Back to full opacity, or the description below would fade along with the mark.
        painter.setOpacity(1);
    }
    painter.setFont(chipDescriptionFont(font()));
    painter.setPen(blended(QColor::fromRgba(T::kSlate500), withAlpha(colour, 0.7), on));
    painter.drawText(QRectF(kChipPadding, top + kChipIcon + 6, width() - 2 * kChipPadding, 16), Qt::AlignLeft | Qt::AlignVCenter,
                     m_role.description);
}

RolePicker::RolePicker(std::optional<QString> selected, std::function<void(std::optional<QString>)> onChange, QWidget *parent)
    : QScrollArea(parent), m_selected(std::move(selected)), m_onChange(std::move(onChange))
{
    setObjectName(QStringLiteral("rolePicker"));
    setFixedHeight(kHeight);
    setFrameShape(QFrame::NoFrame);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // No bar under the chips: the wheel scrolls the strip sideways; a chip reached with the
    // keyboard or pressed scrolls into view (the scroll area's focus chain does the former).
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setWidgetResizable(true);
    setStyleSheet(QStringLiteral("QScrollArea, QScrollArea > QWidget > QWidget { background: transparent; }"));
    auto *strip = new QWidget;
    auto *row = new QHBoxLayout(strip);
    row->setContentsMargins(kEndInset, 0, kEndInset, 0);
    row->setSpacing(kGap);
    for (const Role &role : inviteRoles()) {
        // The value is copied into the callback because it outlives this loop, while m_selected is
        // read at the time of the tap. With A picked, tapping A reports no choice and tapping B
        // reports B.
        auto *chip = new RoleChip(role, m_selected == role.value, [this, value = role.value] {
            const std::optional<QString> next = m_selected == value ? std::nullopt : std::optional<QString>(value);
            if (m_onChange)
                m_onChange(next);
        });
        row->addWidget(chip, 0, Qt::AlignVCenter);
        connect(chip, &QAbstractButton::pressed, this, [this, chip] { ensureWidgetVisible(chip, kEndInset, 0); });
        m_chips.push_back(chip);
    }
    // Takes up the spare width when the chips do not fill the strip, so they stay together at the
    // left.
    row->addStretch(1);
    setWidget(strip);
}

void RolePicker::wheelEvent(QWheelEvent *event)
{
    QScrollBar *bar = horizontalScrollBar();
    const QPoint delta = event->angleDelta();
    // A sideways movement wins; an ordinary wheel has just a vertical one, which is used instead.
    const int step = delta.x() != 0 ? delta.x() : delta.y();
    // When the chips all fit there is nothing to scroll, and ignoring the event lets a scrolling
    // parent have it.
    if (bar->maximum() == 0 || step == 0) {
        event->ignore();
        return;
    }
    // Turning the wheel up gives a positive step and moves left: from 200, a step of 120 leads to
    // 80. The bar keeps the value within its range.
    bar->setValue(bar->value() - step);
    event->accept();
}

// Does not call onChange, so the owner can call this from inside that callback without a loop. A
// value that no chip has leaves them all unpicked.
void RolePicker::setSelected(std::optional<QString> selected)
{
    m_selected = std::move(selected);
    for (RoleChip *chip : m_chips)
        chip->setSelected(m_selected == chip->role().value);
}

} // namespace oz::people
