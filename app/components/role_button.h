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
// shows when the keyboard brought the focus, not a click or a window's first focus. A busy
// button takes no click either, but keeps its full look with a spinner in its icon's place.
//
// A module with a palette and type of its own (the books') gives its buttons its ButtonStyle:
// the same button, roles and states, in that module's sizes and colours.
#include "components/form_kit/colour_transition.h"
#include "components/form_kit/form_icon.h"
#include "components/form_kit/hover_flag.h"
#include "components/form_kit/shadow_transition.h"
#include "components/screen_theme.h"

#include <QAbstractButton>
#include <QFont>
#include <QMarginsF>

#include <chrono>
#include <functional>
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
    dimmed,      // the whole button as it stands at 45 %: the books' action not offered now
};

// A soft shadow painted under a button's body in the body's own fill, as it eases: a filled
// action that glows in its colour. Its room is the style's body inset.
struct FillShadow {
    qreal opacity = 0; // of the fill
    QPointF offset;
    qreal blur = 0;

    friend bool operator==(const FillShadow &, const FillShadow &) = default;
};

// What a button paints in a state.
struct ButtonLook {
    QColor fill;
    QColor ink;     // the label and the busy spinner
    QColor iconInk; // the icon and the caret
    QColor frame;   // the one-point outline; invalid for none
    std::optional<DropShadow> shadow;
    std::optional<FillShadow> fillShadow;
    qreal opacity = 1; // of the whole button

    friend bool operator==(const ButtonLook &, const ButtonLook &) = default;
};

// A button's sizes: its height, corner, padding left and right of the content, icon and the
// gap after the icon or spinner, and the label's type.
struct ButtonMetrics {
    int height;
    int radius;
    int padding;
    int iconSide;
    int iconGap;
    QFont font;
};

// A look of the button other than its roles' own: another module's (the books'), or that of a
// control of the application with a look of its own (the task panel's bin): its sizes by role
// and size, what it paints by role and state, the spinner's size and the focus ring's colour.
// Such a button keeps its padding in a narrow row, and eases its fill, frame and shadow over
// `motion` (none: it changes at once). A preset is a static value that outlives every button
// that wears it.
struct ButtonStyle {
    struct State {
        bool enabled; // offered and not busy
        bool busy;
        bool hovered;         // only ever while enabled
        bool pressed = false; // held down, only ever while enabled
        bool focused = false; // the keyboard brought the focus
        ScreenTheme theme = {}; // the button's, through which a look of the application's tokens tones them
        std::optional<QRgb> accent = std::nullopt; // the token the button was given with setAccent
    };
    ButtonMetrics (*metrics)(ButtonRole role, ButtonSize size);
    ButtonLook (*look)(ButtonRole role, State state); // its opacity is the button's to set
    QColor (*focusRing)();
    int spinnerSide;
    qreal spinnerStroke;
    std::chrono::milliseconds motion;
    // The body (fill, frame and focus ring) this far inside the button's edges: the room of a
    // fill shadow.
    QMarginsF bodyInset = {};
    // The pointer over the button while busy and while it is not offered.
    Qt::CursorShape busyCursor = Qt::ArrowCursor;
    Qt::CursorShape disabledCursor = Qt::ArrowCursor;
};

// The look of a control of the application that is never busy (a dialog's "Cancel", a bar's
// icon): its sizes, paints and focus ring, easing over `motion`; no spinner.
[[nodiscard]] ButtonStyle idleStyle(ButtonMetrics (*metrics)(ButtonRole role, ButtonSize size),
                                    ButtonLook (*look)(ButtonRole role, ButtonStyle::State state), QColor (*focusRing)(),
                                    std::chrono::milliseconds motion);

// The look of an icon control of the application that changes at once and draws no focus ring
// (a toolbar's bin, a sheet's close chevron; one may light for the keyboard's focus instead):
// its sizes and paints, no spinner.
[[nodiscard]] ButtonStyle instantIconStyle(ButtonMetrics (*metrics)(ButtonRole role, ButtonSize size),
                                           ButtonLook (*look)(ButtonRole role, ButtonStyle::State state));

// The colours of a button on a surface that keeps a palette of its own instead of the toned
// tokens (the update sheets, the user menu): light and dark token values, read untoned as that
// surface reads its own. Under the pointer, pressed or focused the fill turns to `hoverFill`,
// or to the fill a shade darker when none is given, and the ink to `hoverInk` when given (an
// icon that brightens as it is pointed at); focus shows so instead of a ring, as the menu such a
// button sits in marks its keyboard row.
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
    std::optional<Pair> hoverInk = std::nullopt;
};

class ProgressRing;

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
    // The icon's side instead of its size's (or a round icon button's three fifths): an icon
    // button drawn at the side of the icons around it. None: its size's again.
    void setIconSide(std::optional<int> side);
    [[nodiscard]] const std::optional<KitIcon> &kitIcon() const { return m_icon; }
    // A down chevron after the label: the trigger of a menu.
    void setCaret(bool caret);
    // The action a click runs, for a page that hands its buttons callbacks; a button handed an
    // empty one is disabled until it is given one. A button never handed one just emits clicked.
    void setOnPressed(std::function<void()> onPressed);
    // While busy the button takes no click, pointer or key, and shows a spinner in its icon's
    // place (centred in the icon's room, so the label stays where it was) at its full look; it
    // is as enabled as it was once the work is done.
    void setBusy(bool busy);
    [[nodiscard]] bool isBusy() const { return m_busy; }
    // The look of another module instead of the application's; none: the application's.
    void setStyle(const ButtonStyle *style);
    // The accent a primary, tonal or text button paints with instead of the primary blue, as an
    // ARGB token value read through the theme; a style reads it in its state.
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

    // What the button paints now, hover included, for a test to read without comparing pixels.
    [[nodiscard]] ButtonLook look() const;

    [[nodiscard]] QSize sizeHint() const override;
    [[nodiscard]] QSize minimumSizeHint() const override;

protected:
    void changeEvent(QEvent *event) override;
    void enterEvent(QEnterEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    [[nodiscard]] bool hovered() const { return m_hover.isOn() && isEnabled(); }
    [[nodiscard]] bool lit() const;
    // Disabled and painted so: not busy, and not in the dimmed look, which keeps its colours.
    [[nodiscard]] bool greyed() const;
    [[nodiscard]] QColor pick(const ButtonColours::Pair &pair) const;
    // The application's look, from the role and the options.
    [[nodiscard]] QColor kitFill() const;
    [[nodiscard]] QColor kitInk() const;
    [[nodiscard]] QColor kitFrame() const;
    [[nodiscard]] ButtonMetrics metrics() const;
    [[nodiscard]] int padding() const;
    [[nodiscard]] QFont labelFont() const;
    [[nodiscard]] int iconSide() const;
    [[nodiscard]] int spinnerSide() const;
    // What stands before and after the label: the spinner while busy, else a leading or a
    // trailing icon; 0 for nothing.
    [[nodiscard]] int leadSide() const;
    [[nodiscard]] int trailSide() const;
    [[nodiscard]] int labelWidth() const;
    // The label as drawn: whole, or cut with an ellipsis to what a narrower button leaves it.
    [[nodiscard]] QString shownLabel() const;
    [[nodiscard]] int shownLabelWidth() const;
    // The padding a narrow row may take a button down to.
    [[nodiscard]] int leastPadding() const;
    // What stands beside the label: icons, spinner, caret and their gaps.
    [[nodiscard]] int besideLabelWidth() const;
    [[nodiscard]] int contentWidth() const;
    [[nodiscard]] int contentLeft() const;
    [[nodiscard]] QRectF body() const;
    [[nodiscard]] Qt::CursorShape cursorShape() const;
    void placeSpinner();
    // After a change of what the button holds or how large it is.
    void relayout();
    // The shadow, which a style may cast, after a change of state.
    void followShadow();

    ButtonRole m_role;
    ButtonSize m_size = ButtonSize::medium;
    ScreenTheme m_theme;
    std::optional<KitIcon> m_icon;
    IconPlace m_iconPlace = IconPlace::leading;
    std::optional<QRgb> m_accent;
    std::optional<QFont> m_font;
    std::optional<int> m_iconSide;
    std::optional<ButtonColours> m_colours;
    DisabledLook m_disabledLook = DisabledLook::faded;
    const ButtonStyle *m_style = nullptr;
    std::function<void()> m_onPressed;
    bool m_round = false;
    bool m_caret = false;
    bool m_busy = false;
    bool m_enabledWhenIdle = true; // what setBusy(false) gives back
    bool m_keyboardFocus = false;
    qreal m_iconTurn = 0;
    ProgressRing *m_spinner = nullptr; // made the first time the button is busy
    HoverFlag m_hover;
    ColourTransition m_fill;
    ColourTransition m_frame;
    ShadowTransition m_shadow;
};

} // namespace oz
