#pragma once
// The wide layout's drawer at the right of the materials workspace: 480 points wide when open
// and 0 when shut, eased out over 200 ms. Its content is always laid out 480 wide and clipped,
// so it slides rather than reflows; the content it was last given stays while it shuts and is
// dropped once it is shut. Open, it has a border line and a soft shadow on its left, drawn in
// a room left of its width that reaches over the table.
#include "components/screen_theme.h"

#include <QPointer>
#include <QWidget>

class QVariantAnimation;

namespace oz {

class MaterialSideDrawer final : public QWidget
{
    Q_OBJECT
public:
    static constexpr int kWidth = 480;
    static constexpr int kDurationMs = 200;
    static constexpr int kShadowRoom = 16;

    explicit MaterialSideDrawer(ScreenTheme theme, QWidget *parent = nullptr);

    // Opens with `child` (which it takes), or shuts when `open` is false (the child may be none).
    // A child given while open replaces the one shown at once.
    void render(bool open, QWidget *child);

    [[nodiscard]] bool isOpen() const { return m_open; }
    // The drawer's width now, 0 to 480, as the animation has it.
    [[nodiscard]] int shownWidth() const { return m_width; }
    [[nodiscard]] QWidget *child() const { return m_child; }
    // Jumps to the end of a running animation (tests, and the phone layout's switch).
    void finish();

signals:
    void widthChanged(int width);

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void setShownWidth(int width);
    void placeChild();

    ScreenTheme m_theme;
    bool m_open = false;
    int m_width = 0;
    QPointer<QWidget> m_child;
    QVariantAnimation *m_motion;
};

} // namespace oz
