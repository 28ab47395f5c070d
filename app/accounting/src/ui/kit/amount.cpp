/*
 * Shows a sum of money as right-aligned text. The text, style and colour are worked out again at
 * each use, so measuring and painting agree and the default style follows the palette.
 */
#include "accounting/src/ui/kit/amount.h"

#include "accounting/src/ui/kit/ac_colors.h"

#include <QPainter>

namespace oz::accounting {

QString amountText(const Money &money, qint64 minor, bool withCode)
{
    return withCode ? money.format(minor, {.parens = true}) : money.plain(minor, {.parens = true});
}

Amount::Amount(qint64 minor, Money money, AmountOptions options, QWidget *parent)
    : QWidget(parent), m_minor(minor), m_money(std::move(money)), m_options(std::move(options))
{
    setObjectName(QStringLiteral("amount"));
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
}

QString Amount::text() const
{
    return amountText(m_money, m_minor, m_options.withCode);
}

AcTextStyle Amount::style() const
{
    return m_options.style.value_or(AcText::amount());
}

QColor Amount::color() const
{
    // Strictly below zero: an amount of 0 keeps the style's colour, as does a negative one without
    // redNegative.
    return m_options.redNegative && m_minor < 0 ? AcColors::red700() : style().color;
}

QSize Amount::sizeHint() const
{
    const QFontMetrics metrics(style().font);
    return {acTextWidth(style().font, text()), metrics.height()};
}

QSize Amount::minimumSizeHint() const
{
    // A zero minimum width lets a layout squeeze the amount below its full text; paintEvent then
    // shortens it with an ellipsis.
    return {0, sizeHint().height()};
}

void Amount::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setFont(style().font);
    painter.setPen(color());
    painter.drawText(rect(), Qt::AlignRight | Qt::AlignVCenter, acElided(painter.font(), text(), width()));
}

} // namespace oz::accounting
