#pragma once
// The role sheet's picker: the six roles as cards, two to a row, 10 apart, each 3.2 times as
// wide as high; the grid is as high as its rows. A card shows the role's icon tile, label and
// description and, selected, a check mark in the role's colour on the role's pale fill. Tapping
// a card picks it; tapping the picked one clears the choice. Looks change over 140 ms.
#include "components/form_kit/hover_flag.h"
#include "components/screen_theme.h"
#include "screens/people/member_roles.h"

#include <QAbstractButton>
#include <QWidget>

#include <chrono>
#include <functional>
#include <optional>
#include <vector>

class QVariantAnimation;

namespace oz::people {

class RoleCard final : public QAbstractButton
{
    Q_OBJECT
public:
    static constexpr std::chrono::milliseconds kLookChange{140};

    RoleCard(Role role, bool selected, std::function<void()> onTap, ScreenTheme theme, QWidget *parent = nullptr);

    void setSelected(bool selected);
    [[nodiscard]] const Role &role() const { return m_role; }
    [[nodiscard]] bool selected() const { return m_selected; }
    [[nodiscard]] bool hovered() const { return m_hover.isOn(); }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    Role m_role;
    bool m_selected;
    ScreenTheme m_theme;
    HoverFlag m_hover;
    QVariantAnimation *m_look; // 0 unselected .. 1 selected
};

class RolePickerGrid final : public QWidget
{
    Q_OBJECT
public:
    static constexpr qreal kCardRatio = 3.2;
    static constexpr int kGap = 10;

    RolePickerGrid(std::optional<QString> selected, std::function<void(std::optional<QString>)> onChange,
                   ScreenTheme theme = ScreenTheme::current(), QWidget *parent = nullptr);

    void setSelected(std::optional<QString> selected);
    [[nodiscard]] const std::vector<RoleCard *> &cards() const { return m_cards; }
    [[nodiscard]] bool hasHeightForWidth() const override { return true; }
    [[nodiscard]] int heightForWidth(int width) const override;
    [[nodiscard]] QSize sizeHint() const override { return {480, heightForWidth(480)}; }

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    std::optional<QString> m_selected;
    std::function<void(std::optional<QString>)> m_onChange;
    std::vector<RoleCard *> m_cards;
};

} // namespace oz::people
