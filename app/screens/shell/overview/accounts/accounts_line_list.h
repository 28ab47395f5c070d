#pragma once
// The painted lines of the accounts dashboard's cards: a text at the left, in bold over a small
// grey detail when it has one, and a value at the right, over a small note when it has one.
// Colours are kept as light values and toned when painted, so a change of look repaints them.
#include "components/screen_theme.h"
#include "core/theme/theme_tokens.h"

#include <QWidget>

#include <vector>

namespace oz {

struct AccountsLine {
    QString text;
    QString detail; // empty: a line of one row
    QString value;
    QRgb valueColour = colours::kInk;
    bool valueBold = true;
    QString note; // under the value, small
    QRgb noteColour = colours::kDanger;
};

class AccountsLineList final : public QWidget
{
    Q_OBJECT
public:
    // `inset` is kept free at both ends of every line; each line is `lineHeight` high.
    AccountsLineList(std::vector<AccountsLine> lines, int inset, int lineHeight, ScreenTheme theme = {}, QWidget *parent = nullptr);

    [[nodiscard]] const std::vector<AccountsLine> &lines() const { return m_lines; }
    [[nodiscard]] QSize sizeHint() const override { return {320, height()}; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    std::vector<AccountsLine> m_lines;
    int m_inset;
    int m_lineHeight;
    ScreenTheme m_theme;
};

} // namespace oz
