/*
 * Combines a laid-out value widget with a label column painted by hand. The layout's left margin
 * keeps that column free, and each paint turns the hover flag into a target colour that the
 * transition follows. The same flag picks the icon's colour, which changes at once.
 */
#include "screens/task_panel/property_row.h"

#include "components/plain_label.h"
#include "core/theme/app_fonts.h"
#include "core/theme/theme_tokens.h"

#include <toolkit/layout/elided_line.h>

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>

#include <chrono>

namespace oz {
namespace {

constexpr int kPropertyIconSide = 15;
constexpr int kPropertyLeft = space::k8;

} // namespace

PropertyRow::PropertyRow(PanelIcon icon, const QString &label, QWidget *value, bool inset, ScreenTheme theme, QWidget *parent)
    : QWidget(parent)
    , m_icon(icon)
    , m_label(label)
    , m_value(value)
    , m_theme(std::move(theme))
    , m_hover(this)
    , m_ground(this, std::chrono::milliseconds(100))
{
    setObjectName(QStringLiteral("propertyRow"));
    setAccessibleName(label);
    // Makes Qt repaint the row when the pointer enters or leaves; the hover look is worked out
    // only in paintEvent.
    setAttribute(Qt::WA_Hover);
    setMinimumHeight(kMinHeight);
    auto *row = new QHBoxLayout(this);
    // The value starts at 108, or at 112 when inset. The painted label relies on this margin to
    // stay clear of it.
    row->setContentsMargins(kLabelWidth + (inset ? kInset : 0), 0, space::k4, 0);
    row->setSpacing(0);
    // Adding the value to the layout makes it a child of this row, which then deletes it.
    row->addWidget(value, 1, Qt::AlignVCenter);
}

void PropertyRow::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const bool hovered = m_hover.isOn();
    const QColor ground = m_ground.follow(hovered ? m_theme(colours::kPage) : faded(m_theme(colours::kPage), 0));
    painter.setPen(Qt::NoPen);
    painter.setBrush(ground);
    painter.drawRoundedRect(QRectF(rect()), radius::k8, radius::k8);
    const qreal centre = height() / 2.0;
    paintPanelIcon(painter, m_icon, QRectF(kPropertyLeft, centre - kPropertyIconSide / 2.0, kPropertyIconSide, kPropertyIconSide),
                   hovered ? m_theme(colours::kInkSoft) : m_theme(colours::kInkFaint));
    painter.setFont(AppFonts::ui(12.5, 500));
    painter.setPen(m_theme(colours::kInkMuted));
    const int textLeft = kPropertyLeft + kPropertyIconSide + space::k8;
    // The width stops short of kLabelWidth, so a long label is elided before it reaches the value.
    tk::drawElidedLine(painter, QRectF(textLeft, 0, kLabelWidth - textLeft - space::k4, height()), Qt::AlignVCenter, m_label);
}

QLabel *mutedValue(const QString &text, const ScreenTheme &theme)
{
    QLabel *label = plainLabel(QStringLiteral("mutedValue"), text, AppFonts::ui(13, 400), theme, colours::kInkFaint);
    label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    return label;
}

} // namespace oz
