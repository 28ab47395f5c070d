#pragma once
// The accounting pages' button in its four kinds, painted from the module's palette: a page
// gives it a callback to make it work (none: disabled, at 45 % opacity), marks it busy while
// its action runs (a spinner in place of the icon, full opacity, no clicks), and makes it
// compact inside panels and grids. Its look is the pure acButtonLook, so a test reads what it
// paints without comparing pixels.
//
//   auto *save = new AcButton(QStringLiteral("Save"), AcButtonKind::primary, [this] { save(); });
//   save->setBusy(true);                       // while the save runs
#include "accounting/src/ui/kit/ac_icon.h"
#include "components/form_kit/colour_transition.h"

#include <QAbstractButton>
#include <QColor>
#include <QPointF>

#include <functional>
#include <optional>

class QGraphicsDropShadowEffect;
class QVariantAnimation;

namespace oz {
class ProgressRing;
}

namespace oz::accounting {

enum class AcButtonKind { primary, secondary, danger, ghost };

struct AcShadow {
    QColor color;
    qreal blur = 0;
    QPointF offset;

    friend bool operator==(const AcShadow &, const AcShadow &) = default;
};

// What a button paints in a state: enabled means it has a callback and is not busy; hover
// counts only while enabled.
struct AcButtonLook {
    QColor background;
    QColor foreground; // label and spinner
    QColor iconColor;  // icon and caret
    QColor border;
    std::optional<AcShadow> shadow;
    qreal opacity = 1;

    friend bool operator==(const AcButtonLook &, const AcButtonLook &) = default;
};

[[nodiscard]] AcButtonLook acButtonLook(AcButtonKind kind, bool enabled, bool busy, bool hovered);

class AcButton final : public QAbstractButton
{
    Q_OBJECT
public:
    AcButton(const QString &label, AcButtonKind kind, std::function<void()> onPressed = {}, QWidget *parent = nullptr);

    void setLabel(const QString &label);
    void setKind(AcButtonKind kind);
    [[nodiscard]] AcButtonKind kind() const { return m_kind; }
    // Without a callback the button is disabled.
    void setOnPressed(std::function<void()> onPressed);
    void setBusy(bool busy);
    [[nodiscard]] bool isBusy() const { return m_busy; }
    void setCompact(bool compact);
    void setIconKind(std::optional<AcIcon> icon);
    [[nodiscard]] std::optional<AcIcon> iconKind() const { return m_icon; }
    // A down chevron after the label: the trigger of a menu.
    void setCaret(bool caret);

    // The look of the moment, hover included.
    [[nodiscard]] AcButtonLook look() const;

    [[nodiscard]] QSize sizeHint() const override;
    [[nodiscard]] QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;
    void enterEvent(QEnterEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    [[nodiscard]] bool isActive() const { return m_onPressed && !m_busy; }
    // Enabled state, cursor, spinner and shadow after a change of callback, busy or hover.
    void refresh();
    void followShadow(const std::optional<AcShadow> &target);
    // Where the content row starts: centred in the button.
    [[nodiscard]] qreal contentLeft() const;
    void placeSpinner();

    AcButtonKind m_kind;
    std::function<void()> m_onPressed;
    std::optional<AcIcon> m_icon;
    bool m_busy = false;
    bool m_compact = false;
    bool m_caret = false;
    bool m_hovered = false;
    ProgressRing *m_spinner;
    QGraphicsDropShadowEffect *m_shadowEffect;
    QVariantAnimation *m_shadowMotion;
    AcShadow m_shownShadow;
    ColourTransition m_background;
    ColourTransition m_border;
};

} // namespace oz::accounting
