#pragma once
// The kit's one push button, painted by its role: what the button means picks its colours, its
// size picks its height, corner, font and padding. Pages and parts ask for a role instead of a
// style sheet of their own, so every button of a kind looks and behaves alike in both looks.
//
//   auto *save = new RoleButton(QStringLiteral("save"), QStringLiteral("Save"), ButtonRole::primary, theme);
//   connect(save, &QAbstractButton::clicked, this, &EditorPage::save);
//
// The label is shown as it stands: an "&" in it (a project's name, say) is a character, never a
// shortcut mark. A disabled button keeps its place, greyed, and takes no focus.
#include "components/form_kit/colour_transition.h"
#include "components/form_kit/form_icon.h"
#include "components/form_kit/hover_flag.h"
#include "components/screen_theme.h"

#include <QAbstractButton>

#include <optional>

namespace oz {

enum class ButtonRole {
    primary,     // the page's or dialog's main action: white on the accent
    secondary,   // a second action beside it: ink on a muted fill
    outlined,    // a choice or a neutral action: ink on the surface, framed
    tonal,       // an accented but quieter action: accent on its tint
    destructive, // deletes or cancels something for good: white on red
    ghost,       // a toolbar or row action: ink, a fill only under the pointer
    text,        // a link-like action: accent text, no frame or fill
};

enum class ButtonSize {
    small,  // 32 points: rows, cards, menus and toolbars
    medium, // 38 points: dialogs, panels and forms
    large,  // 48 points: a full-width action of a page
    choice, // 58 points: a full-width choice, icon first, text left-aligned
};

class RoleButton final : public QAbstractButton
{
    Q_OBJECT
public:
    RoleButton(const QString &objectName, const QString &label, ButtonRole role, ScreenTheme theme,
               QWidget *parent = nullptr);

    void setLabel(const QString &label);
    [[nodiscard]] ButtonRole role() const { return m_role; }
    void setRole(ButtonRole role);
    [[nodiscard]] ButtonSize buttonSize() const { return m_size; }
    void setButtonSize(ButtonSize size);
    // An icon before the label (for a choice, at its left edge).
    void setKitIcon(std::optional<KitIcon> icon);
    // The accent a primary, tonal or text button paints with instead of the primary blue, as an
    // ARGB token value read through the theme.
    void setAccent(QRgb accent);
    // Takes the width its layout offers instead of the label's own.
    void setFullWidth(bool fullWidth);

    // What the button paints now, for a test to read without comparing pixels.
    [[nodiscard]] QColor fillColour() const;
    [[nodiscard]] QColor inkColour() const;

    [[nodiscard]] QSize sizeHint() const override;
    [[nodiscard]] QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    [[nodiscard]] bool hovered() const { return m_hover.isOn() && isEnabled(); }
    [[nodiscard]] int contentWidth() const;

    ButtonRole m_role;
    ButtonSize m_size = ButtonSize::medium;
    ScreenTheme m_theme;
    std::optional<KitIcon> m_icon;
    std::optional<QRgb> m_accent;
    HoverFlag m_hover;
    ColourTransition m_fill;
};

} // namespace oz
