#pragma once
// The invitations page's role strip: a horizontally scrolling row, 78 high with 18 at each end,
// of one chip per role, 8 apart. A chip shows the role's icon and label (and, picked, a check
// mark) over its description; picked it is filled with the role's pale colour under a border
// and a faint shadow in the role's colour. Tapping a chip picks it; tapping the picked one
// clears the choice. Looks change over 150 ms. Colours are the page's fixed ones.
#include "components/form_kit/hover_flag.h"
#include "screens/people/member_roles.h"

#include <QAbstractButton>
#include <QScrollArea>

#include <chrono>
#include <functional>
#include <optional>
#include <vector>

class QVariantAnimation;

namespace oz::people {

class RoleChip final : public QAbstractButton
{
    Q_OBJECT
public:
    static constexpr std::chrono::milliseconds kLookChange{150};
    static constexpr int kHeight = 60;

    RoleChip(Role role, bool selected, std::function<void()> onTap, QWidget *parent = nullptr);

    void setSelected(bool selected);
    [[nodiscard]] const Role &role() const { return m_role; }
    [[nodiscard]] bool selected() const { return m_selected; }
    [[nodiscard]] QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    Role m_role;
    bool m_selected;
    HoverFlag m_hover;
    QVariantAnimation *m_look; // 0 unselected .. 1 selected
};

class RolePicker final : public QScrollArea
{
    Q_OBJECT
public:
    static constexpr int kHeight = 78;
    static constexpr int kEndInset = 18;
    static constexpr int kGap = 8;

    RolePicker(std::optional<QString> selected, std::function<void(std::optional<QString>)> onChange, QWidget *parent = nullptr);

    void setSelected(std::optional<QString> selected);
    [[nodiscard]] const std::vector<RoleChip *> &chips() const { return m_chips; }

protected:
    void wheelEvent(QWheelEvent *event) override;

private:
    std::optional<QString> m_selected;
    std::function<void(std::optional<QString>)> m_onChange;
    std::vector<RoleChip *> m_chips;
};

} // namespace oz::people
