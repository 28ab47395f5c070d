#pragma once
// The one animation behind every bone of the reports' loading placeholder: a value that runs
// from 0 to 1 in 1400 ms and starts again from 0, for as long as the scope lives. Bones follow
// it directly, so the light band crosses them all in step; the scope asks nothing to rebuild.
#include "components/screen_theme.h"

#include <QLinearGradient>
#include <QWidget>

class QVariantAnimation;

namespace oz {

class ShimmerScope final : public QWidget
{
    Q_OBJECT
public:
    static constexpr int kPeriodMs = 1400;

    explicit ShimmerScope(QWidget *parent = nullptr);

    [[nodiscard]] QVariantAnimation *controller() const { return m_controller; }
    [[nodiscard]] qreal value() const;

private:
    QVariantAnimation *m_controller;
};

// A grey shape of the placeholder: `width` × `height` with corners of `radius`, or as wide as
// its parent lets it (`fullWidth`), filled with a band of #F1F5F9 that sweeps across it from
// left to right on #E2E8F0, measured against its own width.
class Bone final : public QWidget
{
    Q_OBJECT
public:
    struct Shape {
        int width = 0;
        int height = 0;
        qreal radius = 4;
        bool fullWidth = false;
    };

    Bone(ShimmerScope *scope, Shape shape, ScreenTheme theme, QWidget *parent = nullptr);

    // The fill at scope value `v` for a box `width` wide: from x = (4v − 1) / 2 of the width to
    // x = 2v of it, #E2E8F0, #F1F5F9, #E2E8F0, padded beyond both ends.
    [[nodiscard]] static QLinearGradient gradient(qreal v, qreal width, const ScreenTheme &theme);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    ShimmerScope *m_scope;
    Shape m_shape;
    ScreenTheme m_theme;
};

} // namespace oz
