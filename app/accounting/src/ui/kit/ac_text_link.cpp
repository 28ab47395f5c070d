/*
 * Paints a line of text as a link, underlined while the pointer is over it; the tap itself is
 * handled by AcTapTarget.
 */
#include "accounting/src/ui/kit/ac_text_link.h"

#include "accounting/src/ui/kit/ac_colors.h"
#include "accounting/src/ui/kit/ac_text.h"
#include "core/theme/accounting_tokens.h"

#include <QPainter>

namespace oz::accounting {
namespace {

// Shared by sizeHint and paintEvent, so the text is measured in the font it is drawn in.
QFont textLinkFont()
{
    return type::ac::label();
}

} // namespace

AcTextLink::AcTextLink(const QString &text, std::function<void()> onTap, QWidget *parent)
    : AcTapTarget(std::move(onTap), parent), m_text(text)
{
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    repaintOnHover();
}

QSize AcTextLink::sizeHint() const
{
    // Two spare pixels on top of the rounded width: text 60.3 wide asks for 63.
    return {acTextWidth(textLinkFont(), m_text) + 2, 18};
}

void AcTextLink::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    QFont font = textLinkFont();
    font.setUnderline(underMouse());
    painter.setFont(font);
    painter.setPen(AcColors::blue());
    painter.drawText(rect(), Qt::AlignLeft | Qt::AlignVCenter, m_text);
}

} // namespace oz::accounting
