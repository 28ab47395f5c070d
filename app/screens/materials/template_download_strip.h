#pragma once
// The import dialog's offer of the spreadsheet template: one clickable row with a download icon
// on a green tile, "Not sure about the format?" over how to use the template, and a green
// "Download .xlsx" badge at the end. Under the pointer its frame turns green and thicker, its
// fill pale green, its second line darker and the badge appears, over 140 ms. A click opens the
// template's web address with the system's handler; a failure to open it is not reported.
#include "components/form_kit/colour_transition.h"
#include "components/form_kit/hover_flag.h"
#include "components/screen_theme.h"

#include <QAbstractButton>

namespace oz {

class TemplateDownloadStrip final : public QAbstractButton
{
    Q_OBJECT
public:
    static constexpr int kHoverMs = 140;

    TemplateDownloadStrip(QString url, ScreenTheme theme, QWidget *parent = nullptr);

    [[nodiscard]] bool isHovered() const { return m_hover.isOn(); }
    // Whether a hover change is still easing in.
    [[nodiscard]] bool isAnimating() const;

    [[nodiscard]] QSize sizeHint() const override;
    [[nodiscard]] bool hasHeightForWidth() const override { return true; }
    [[nodiscard]] int heightForWidth(int width) const override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    // Where the two lines go at `width`: their left edge and the room they have.
    [[nodiscard]] QRect textArea(int width) const;

    QString m_url;
    ScreenTheme m_theme;
    HoverFlag m_hover;
    ColourTransition m_frame;
    ColourTransition m_fill;
    ColourTransition m_secondLine;
    ColourTransition m_badge;
};

} // namespace oz
