/*
 * Shows a name and a remove button on a painted pill. The click goes straight to the caller's
 * callback; the chip neither hides nor deletes itself, so taking it away is up to the caller.
 */
#include "accounting/src/ui/screens/projects/project_customer_chip.h"

#include "accounting/src/ui/kit/ac_colors.h"
#include "accounting/src/ui/kit/ac_icon_buttons.h"
#include "accounting/src/ui/kit/ac_label.h"
#include "accounting/src/ui/kit/ac_text.h"
#include "core/theme/theme_tokens.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>

namespace oz::accounting {

ProjectCustomerChip::ProjectCustomerChip(const QString &name, std::function<void()> onRemove, QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("projectCustomerChip"));
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(space::k10, space::k2, space::k4, space::k2);
    row->setSpacing(space::k2);
    m_name = acLabel(QStringLiteral("projectCustomerName"), name, [] {
        AcTextStyle style = AcText::amount();
        style.font = acFont(12.5, QFont::Medium);
        return style;
    });
    row->addWidget(m_name);
    m_remove = acInlineIconButton(AcIcon::close, QStringLiteral("Remove ") + name, std::move(onRemove), 12, 3);
    m_remove->setObjectName(QStringLiteral("projectCustomerRemove"));
    row->addWidget(m_remove);
    // Fixed both ways, so a layout keeps the chip at its size hint and does not stretch the pill.
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

// The label holds the only copy of the name, so its text must stay the plain name.
QString ProjectCustomerChip::name() const
{
    return m_name->text();
}

void ProjectCustomerChip::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(AcColors::line());
    painter.setBrush(AcColors::slate50());
    // The half-pixel inset keeps the one-pixel outline inside the widget. A chip of 100 by 24
    // gives a pill of 99 by 23 with corners of radius 11.5, which makes the ends half circles.
    const QRectF pill = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    painter.drawRoundedRect(pill, pill.height() / 2, pill.height() / 2);
}

} // namespace oz::accounting
