/*
 * Shows the current priority choice and offers all of them in a menu. A click runs openList(), and
 * a pick is passed to the callback as a PriorityChoice. The picker does not change its own
 * m_choice on a pick: that happens in setChoice(), which also updates the label.
 */
#include "screens/projects/priority_picker.h"

#include "components/app_icon.h"
#include "core/theme/app_fonts.h"
#include "core/theme/theme_tokens.h"
#include "screens/projects/choice_menu.h"

#include <QFontMetrics>
#include <QPainter>

#include <algorithm>

namespace oz {
namespace {

constexpr int kPickerHeight = 38;

QFont pickerFont() { return AppFonts::ui(13, 600); }

} // namespace

PriorityPicker::PriorityPicker(std::function<void(PriorityChoice)> onPicked, ScreenTheme theme, QWidget *parent)
    : PaintedButton(QStringLiteral("priorityPicker"), priorityChoiceLabel(PriorityChoice::any), std::move(theme), parent)
    , m_onPicked(std::move(onPicked))
{
    // Replaces the accessible name the base class took from the label, so the control is announced
    // by its purpose and not by its first choice.
    setAccessibleName(QStringLiteral("Priority"));
    connect(this, &QAbstractButton::clicked, this, &PriorityPicker::openList);
}

void PriorityPicker::setChoice(PriorityChoice choice)
{
    // Leaving early also suits a first call with `any`, since the constructor already set that
    // label.
    if (choice == m_choice)
        return;
    m_choice = choice;
    setText(priorityChoiceLabel(choice));
    updateGeometry();
    update();
}

void PriorityPicker::openList()
{
    std::vector<ChoiceMenuEntry> entries;
    // The menu deals in strings, so the enum travels as its number in text and is turned back in
    // the handler below. Building the entries at each opening keeps the tick on the current
    // choice.
    for (PriorityChoice choice : kPriorityChoices)
        entries.push_back({.value = QString::number(int(choice)), .label = priorityChoiceLabel(choice), .checked = choice == m_choice});
    auto *list = new ChoiceMenu(std::move(entries), m_theme, this);
    list->setObjectName(QStringLiteral("priorityList"));
    connect(list, &ChoiceMenu::chosen, this, [this](const QString &value) {
        if (m_onPicked)
            m_onPicked(PriorityChoice(value.toInt()));
    });
    // A QPointer, so list() returns null once the menu is destroyed.
    m_list = list;
    // Lines the menu's right edge up with the button's; a menu wider than the button has a
    // negative x here and reaches out to the left.
    list->popup(mapToGlobal(QPoint(width() - ChoiceMenu::kWidth, height() + space::k4)));
}

ChoiceMenu *PriorityPicker::list() const
{
    return m_list;
}

QSize PriorityPicker::sizeHint() const
{
    // As wide as its longest entry, so that it does not move as the choice changes.
    int widest = 0;
    for (PriorityChoice choice : kPriorityChoices)
        widest = std::max(widest, QFontMetrics(pickerFont()).horizontalAdvance(priorityChoiceLabel(choice)));
    // The 14 is the chevron's side, which paintEvent() repeats; change them together.
    return {space::k12 + widest + space::k8 + 14 + space::k10, kPickerHeight};
}

void PriorityPicker::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const bool chosen = m_choice != PriorityChoice::any;
    // A chosen priority outranks focus and hover, which show only while the choice is `any`.
    painter.setPen(QPen(m_theme(chosen ? colours::kPrimary : hasFocus() || isHovered() ? colours::kBorderStrong : colours::kBorder), 1));
    painter.setBrush(m_theme(chosen ? colours::kPrimarySoft : colours::kSurface));
    painter.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), radius::k8, radius::k8);
    const QColor ink = m_theme(chosen ? colours::kPrimary : colours::kInkSoft);
    painter.setFont(pickerFont());
    painter.setPen(ink);
    painter.drawText(QRectF(space::k12, 0, width() - space::k12 - 14 - space::k10, height()), Qt::AlignLeft | Qt::AlignVCenter, text());
    paintAppIcon(painter, AppIcon::ChevronDown, QRectF(width() - space::k10 - 14, (height() - 14) / 2.0, 14, 14), ink);
}

} // namespace oz
