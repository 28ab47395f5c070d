#pragma once
// One bank or cash account in the banking page's list: its icon, name over code and balance;
// the selected row tinted with an accent bar on its left edge. A tap selects it.
#include "accounting/src/data/schema/account.h"
#include "accounting/src/domain/money.h"
#include "accounting/src/ui/kit/ac_tap_target.h"

namespace oz::accounting {

class BankAccountRow final : public AcTapTarget
{
    Q_OBJECT
public:
    BankAccountRow(Account account, qint64 balance, const Money &money, bool selected, std::function<void()> onTap,
                   QWidget *parent = nullptr);

    [[nodiscard]] const Account &account() const { return m_account; }
    [[nodiscard]] bool isSelected() const { return m_selected; }
    [[nodiscard]] QString balanceText() const { return m_balanceText; }
    [[nodiscard]] QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    Account m_account;
    qint64 m_balance;
    QString m_balanceText;
    bool m_selected;
};

} // namespace oz::accounting
