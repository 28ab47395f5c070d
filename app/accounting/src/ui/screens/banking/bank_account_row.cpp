/*
 * Paints one account row by hand, without child widgets. The constructor takes the account and
 * formats the balance once; paintEvent() then works in from both ends, the icon from the left and
 * the balance from the right, and gives the name and code what is left between them. The row has
 * no setters, so a changed balance or selection needs a new row.
 */
#include "accounting/src/ui/screens/banking/bank_account_row.h"

#include "accounting/src/ui/kit/ac_colors.h"
#include "accounting/src/ui/kit/ac_icon.h"
#include "accounting/src/ui/kit/ac_text.h"
#include "accounting/src/ui/kit/amount.h"

#include <QFontMetricsF>
#include <QPainter>

namespace oz::accounting {
namespace {

constexpr int kBankRowHeight = 56;
constexpr qreal kBankRowIcon = 17;
constexpr qreal kBankRowPadding = 14;

} // namespace

BankAccountRow::BankAccountRow(Account account, qint64 balance, const Money &money, bool selected, std::function<void()> onTap,
                               QWidget *parent)
    : AcTapTarget(std::move(onTap), parent), m_account(std::move(account)), m_balance(balance),
      m_balanceText(amountText(money, balance, false)), m_selected(selected)
{
    setObjectName(QStringLiteral("bankAccountRow"));
    setAccessibleName(m_account.name);
    setFixedHeight(kBankRowHeight);
    repaintOnHover();
}

QSize BankAccountRow::sizeHint() const
{
    return {240, kBankRowHeight};
}

void BankAccountRow::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF area = rect();
    // Selection is tested before hover, so a selected row keeps its tint under the mouse.
    if (m_selected)
        painter.fillRect(area, AcColors::blue50());
    else if (underMouse())
        painter.fillRect(area, AcColors::slate50());
    if (m_selected)
        painter.fillRect(QRectF(0, 0, 3, area.height()), AcColors::blue());
    painter.fillRect(QRectF(0, area.height() - 1, area.width(), 1), AcColors::rowLine());

    const QRectF icon(kBankRowPadding, (area.height() - kBankRowIcon) / 2, kBankRowIcon, kBankRowIcon);
    paintAcIcon(painter, m_account.subtype == AccountSubtype::cash ? AcIcon::wallet : AcIcon::bank, icon,
                m_selected ? AcColors::blue() : AcColors::slate500());

    const QFont balanceFont = acFont(13, QFont::DemiBold);
    // The balance is measured first because its full width is reserved and the name gives way to
    // it.
    const qreal balanceWidth = QFontMetricsF(balanceFont).horizontalAdvance(m_balanceText);
    const qreal right = area.width() - kBankRowPadding;
    painter.setFont(balanceFont);
    painter.setPen(m_balance < 0 ? AcColors::red() : AcColors::ink());
    painter.drawText(QRectF(right - balanceWidth, 0, balanceWidth, area.height()), Qt::AlignRight | Qt::AlignVCenter, m_balanceText);

    const qreal textLeft = icon.right() + 12;
    // In a row 260 wide the text starts at 14 + 17 + 12 = 43 and the right edge is 246, so a
    // balance 70 wide leaves 246 - 70 - 10 - 43 = 123. A very wide balance would turn this
    // negative, hence the floor of 0.
    const qreal textWidth = std::max<qreal>(0, right - balanceWidth - 10 - textLeft);
    const QFont nameFont = acFont(13, m_selected ? QFont::DemiBold : QFont::Medium);
    painter.setFont(nameFont);
    painter.setPen(AcColors::ink());
    const QString name = QFontMetricsF(nameFont).elidedText(m_account.name, Qt::ElideRight, textWidth);
    // At height 56 the name rests on the middle line, y = 28, and the code starts at 29.
    painter.drawText(QRectF(textLeft, area.height() / 2 - 18, textWidth, 18), Qt::AlignLeft | Qt::AlignBottom, name);
    painter.setFont(acFont(11.5));
    painter.setPen(AcColors::slate500());
    painter.drawText(QRectF(textLeft, area.height() / 2 + 1, textWidth, 16), Qt::AlignLeft | Qt::AlignTop, m_account.code);
}

} // namespace oz::accounting
