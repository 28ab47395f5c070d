#pragma once
// One reason of the write-off dialog: its icon and, at the top right, a check mark that fades in
// over 130 ms once chosen; the label over a short description. Chosen, it takes the reason's
// tint, colour and a firmer frame; otherwise it is white, lighter under the pointer.
#include "components/form_kit/hover_flag.h"
#include "components/screen_theme.h"
#include "screens/materials/write_off_reason.h"

#include <QWidget>

#include <functional>

class QVariantAnimation;

namespace oz {

class WriteOffReasonChip final : public QWidget
{
    Q_OBJECT
public:
    WriteOffReasonChip(WriteOffReason reason, std::function<void()> onTap, ScreenTheme theme, QWidget *parent = nullptr);

    void setSelected(bool selected);
    [[nodiscard]] bool isSelected() const { return m_selected; }
    [[nodiscard]] WriteOffReason reason() const { return m_reason; }
    // The check mark's opacity now: 0 unselected, rising to 1 as it fades in.
    [[nodiscard]] qreal checkOpacity() const;
    [[nodiscard]] QSize sizeHint() const override;
    [[nodiscard]] QSize minimumSizeHint() const override;

protected:
    void mouseReleaseEvent(QMouseEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:

    WriteOffReason m_reason;
    std::function<void()> m_onTap;
    ScreenTheme m_theme;
    bool m_selected = false;
    HoverFlag m_hover;
    QVariantAnimation *m_check;
};

} // namespace oz
