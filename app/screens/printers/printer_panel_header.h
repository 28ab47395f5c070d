#pragma once
// The bar over the printer workspace's side panels, 58 high with a bottom border: the square
// back or close button, an optional badge, the title and subtitle (one line each, cut with an
// ellipsis) and any trailing items. Also that square bordered icon button on its own, which
// the delete dialog closes with.
#include "components/form_kit/form_icon.h"
#include "components/screen_theme.h"
#include "core/theme/theme_tokens.h"

#include <QWidget>

#include <functional>

class QHBoxLayout;

namespace oz {

class ElidedLabel;
class RoleButton;

// A 34 × 34 outlined button that is only `icon`, with `tooltip`.
[[nodiscard]] RoleButton *headerIconButton(const QString &objectName, KitIcon icon, const QString &tooltip, ScreenTheme theme);

class PrinterPanelHeader final : public QWidget
{
    Q_OBJECT
public:
    static constexpr int kHeight = 58;

    struct Params {
        KitIcon buttonIcon = FormIcon::Close;
        QString buttonTip;
        std::function<void()> onButton;
        const char *badgeIcon = nullptr; // a white line drawing on a small blue square
        QString title;
        QString subtitle;
        QRgb background = colours::kSurface;
        QRgb border = colours::kBorder;
    };

    PrinterPanelHeader(Params params, ScreenTheme theme, QWidget *parent = nullptr);

    [[nodiscard]] RoleButton *button() const { return m_button; }
    void setTitle(const QString &title);
    // Items at the right end, in the order added.
    void addTrailing(QWidget *item);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    Params m_params;
    ScreenTheme m_theme;
    RoleButton *m_button;
    ElidedLabel *m_title;
    QHBoxLayout *m_row;
};

} // namespace oz
