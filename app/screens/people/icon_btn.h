#pragma once
// A small slate icon in a square that fills lightly under the pointer, with a tooltip: the
// panel's close and copy buttons and, painted inside rows and cards, their edit buttons.
#include "components/app_icon.h"
#include "components/form_kit/hover_flag.h"
#include "components/screen_theme.h"

#include <QAbstractButton>

#include <functional>
#include <variant>

namespace oz::people {

// One of the application's icons, or a line drawing on its grid (components/app_icon).
using IconGlyph = std::variant<AppIcon, const char *>;

inline constexpr int kIconBtnSide = 28;

// Paints the button in `square` as it looks `hovered`, at `opacity` (a fading edit button).
void paintIconBtn(QPainter &painter, const QRectF &square, const IconGlyph &glyph, bool hovered, qreal opacity,
                  const ScreenTheme &theme);

class IconBtn final : public QAbstractButton
{
    Q_OBJECT
public:
    IconBtn(const QString &objectName, IconGlyph glyph, const QString &tooltip, std::function<void()> onTap,
            ScreenTheme theme = ScreenTheme::current(), QWidget *parent = nullptr);

    [[nodiscard]] QSize sizeHint() const override { return {kIconBtnSide, kIconBtnSide}; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    IconGlyph m_glyph;
    ScreenTheme m_theme;
    HoverFlag m_hover;
};

} // namespace oz::people
