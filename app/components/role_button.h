#pragma once
// The kit's one push button, painted by its role: what the button means picks its colours, its
// size picks its height, corner, font and padding. Pages and parts ask for a role instead of a
// style sheet of their own, so every button of a kind looks and behaves alike in both looks.
//
//   auto *save = new RoleButton(QStringLiteral("save"), QStringLiteral("Save"), ButtonRole::primary, theme);
//   connect(save, &QAbstractButton::clicked, this, &EditorPage::save);
//
// The label is shown as it stands: an "&" in it (a project's name, say) is a character, never a
// shortcut mark. A disabled button keeps its place, greyed, and takes no focus. The focus ring
// shows when the keyboard brought the focus, not a click or a window's first focus.
#include "components/form_kit/colour_transition.h"
#include "components/form_kit/form_icon.h"
#include "components/form_kit/hover_flag.h"
#include "components/screen_theme.h"

#include <QAbstractButton>
#include <QFont>

#include <optional>

namespace oz {

enum class ButtonRole {
    primary,     // the page's or dialog's main action: white on the accent
    secondary,   // a second action beside it: ink on a muted fill
    outlined,    // a choice or a neutral action: ink on the surface, framed
    quiet,       // steps back beside a dialog's main action ("Cancel"): muted ink in a faint frame
    tonal,       // an accented but quieter action: accent on its tint
    destructive, // deletes or cancels something for good: white on red
    ghost,       // a toolbar or row action: ink, a fill only under the pointer
    text,        // a link-like action: accent text, no frame or fill, as high as its label
};

enum class ButtonSize {
    small,  // 32 points: rows, cards, menus and toolbars
    medium, // 38 points: dialogs, panels and forms
    large,  // 48 points: a full-width action of a page
    choice, // 58 points: a full-width choice, icon first, text left-aligned
};

enum class IconPlace {
    leading,  // before the label (for a choice, at its left edge)
    trailing, // after the label: an arrow that says where the button leads
};

enum class DisabledLook {
    faded, // faint ink on a muted fill: the action is not offered now
    solid, // a filled role keeps its white label on a grey fill: a form's main action waiting for its input
    translucent, // a filled role keeps its white label on its own fill at 40 %: an action this user may not take
};

// The colours of a button on a surface that keeps a palette of its own instead of the toned
// tokens (the update sheets, the user menu): light and dark token values, read untoned as that
// surface reads its own. Under the pointer, pressed or focused the fill turns to `hoverFill`,
// or to the fill a shade darker when none is given; focus shows so instead of a ring, as the
// menu such a button sits in marks its keyboard row.
struct ButtonColours {
    struct Pair {
        constexpr Pair(QRgb lightValue, QRgb darkValue) : light(lightValue), dark(darkValue) {}
        constexpr Pair(const QRgb (&pair)[2]) : light(pair[0]), dark(pair[1]) {} // a {light, dark} token
        QRgb light;
        QRgb dark;
    };
    Pair fill;
    Pair ink;
    std::optional<Pair> hoverFill = std::nullopt;
    std::optional<Pair> frame = std::nullopt;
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
    void setKitIcon(std::optional<KitIcon> icon, IconPlace place = IconPlace::leading);
    // The accent a primary, tonal or text button paints with instead of the primary blue, as an
    // ARGB token value read through the theme.
    void setAccent(QRgb accent);
    // Takes the width its layout offers instead of the label's own: the large and choice sizes
    // do so unless told otherwise after.
    void setFullWidth(bool fullWidth);
    // The label's type instead of its size's, for a button that stands in text of another scale
    // (the phone platform's larger type, a glyph for a label).
    void setLabelFont(std::optional<QFont> font);
    // Corners of half its height: a pill, or a circle when the button is square. The icon of a
    // round button without a label fills three fifths of it.
    void setRound(bool round);
    void setColours(std::optional<ButtonColours> colours);
    void setDisabledLook(DisabledLook look);
    // The icon turned by that share of a full turn, clockwise: a spinner while work goes on.
    void setIconTurn(qreal turn);

    // What the button paints now, for a test to read without comparing pixels.
    [[nodiscard]] QColor fillColour() const;
    [[nodiscard]] QColor inkColour() const;

    [[nodiscard]] QSize sizeHint() const override;
    [[nodiscard]] QSize minimumSizeHint() const override;

protected:
    void changeEvent(QEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    [[nodiscard]] bool hovered() const { return m_hover.isOn() && isEnabled(); }
    [[nodiscard]] bool lit() const;
    [[nodiscard]] QColor pick(const ButtonColours::Pair &pair) const;
    [[nodiscard]] QColor frameColour() const;
    [[nodiscard]] QFont labelFont() const;
    [[nodiscard]] int iconSide() const;
    [[nodiscard]] int labelWidth() const;
    [[nodiscard]] int contentWidth() const;

    ButtonRole m_role;
    ButtonSize m_size = ButtonSize::medium;
    ScreenTheme m_theme;
    std::optional<KitIcon> m_icon;
    IconPlace m_iconPlace = IconPlace::leading;
    std::optional<QRgb> m_accent;
    std::optional<QFont> m_font;
    std::optional<ButtonColours> m_colours;
    DisabledLook m_disabledLook = DisabledLook::faded;
    bool m_round = false;
    bool m_keyboardFocus = false;
    qreal m_iconTurn = 0;
    HoverFlag m_hover;
    ColourTransition m_fill;
};

} // namespace oz
