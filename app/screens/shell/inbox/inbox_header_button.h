#pragma once
// The square 30-point icon button at the end of the inbox header: transparent with a grey icon
// at rest, light grey with a dark icon under the pointer, easing between the two over 120 ms.
#include <QAbstractButton>

namespace oz {

class ColourTransition;

class InboxHeaderButton final : public QAbstractButton
{
    Q_OBJECT
public:
    static constexpr int kHoverMs = 120;

    // `icon` is a line drawing (components/dashboard/dash_icons.h).
    InboxHeaderButton(const char *icon, const QString &tooltip, QWidget *parent = nullptr);

    [[nodiscard]] QSize sizeHint() const override { return {30, 30}; }
    [[nodiscard]] bool isHovered() const { return m_hovered; }

protected:
    void paintEvent(QPaintEvent *event) override;
    void enterEvent(QEnterEvent *event) override;
    void leaveEvent(QEvent *event) override;

private:
    const char *m_icon;
    bool m_hovered = false;
    ColourTransition *m_fill;
    ColourTransition *m_ink;
};

} // namespace oz
