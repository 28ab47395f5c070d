#pragma once
// A clickable field: the value (or a muted placeholder) on one line, an optional clear cross,
// and an icon at the right end, in the outlined look of the inputs (36 high) or, dense, bare and
// 32 high for line rows. The pointer tints it; a click, Space or Enter calls `onTap`.
#include "accounting/src/ui/kit/ac_icon.h"
#include "accounting/src/ui/kit/ac_tap_target.h"
#include "components/role_button.h"

#include <functional>
#include <optional>

namespace oz::accounting {

struct AcFieldButtonParams {
    std::optional<QString> value;
    QString placeholder;
    AcIcon icon = AcIcon::unfold;
    std::function<void()> onTap;
    // A clear cross shows only with one.
    std::function<void()> onClear;
    bool dense = false;
};

class AcFieldButton final : public AcTapTarget
{
public:
    explicit AcFieldButton(AcFieldButtonParams params, QWidget *parent = nullptr);

    void setValue(const std::optional<QString> &value);
    [[nodiscard]] const std::optional<QString> &value() const { return m_params.value; }
    void setPlaceholder(const QString &placeholder);
    // Shows the clear cross calling `onClear`, or none without it.
    void setOnClear(std::function<void()> onClear);
    [[nodiscard]] RoleButton *clearButton() const { return m_clear; }
    // What it shows: the value, else the placeholder.
    [[nodiscard]] QString shownText() const;

    [[nodiscard]] QSize sizeHint() const override;
    [[nodiscard]] QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    [[nodiscard]] int iconSide() const { return m_params.dense ? 14 : 15; }
    [[nodiscard]] QRect textRoom() const;

    AcFieldButtonParams m_params;
    RoleButton *m_clear;
};

} // namespace oz::accounting
