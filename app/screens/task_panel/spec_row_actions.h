#pragma once
// The action area at the end of a spec row. A clean row shows a red close icon, seen only
// while the pointer is over the row (a 150 ms fade); a row with changes shows "Discard changes"
// (undo) and "Save changes" (a green check); a busy row a small grey progress circle. The area
// eases between 28 and 56 points wide over 200 ms and cross-fades its content over 150 ms.
// The close icon is the last stop of the row's tab chain: focused, it shows and Space or Enter
// removes the row.
#include "components/screen_theme.h"

#include <QWidget>

#include <functional>

class QPainter;
class QVariantAnimation;

namespace oz {

class ProgressRing;

class SpecRowActions final : public QWidget
{
    Q_OBJECT
public:
    static constexpr int kNarrow = 28;
    static constexpr int kWide = 56;
    static constexpr int kWidthMs = 200;
    static constexpr int kFadeMs = 150;

    enum class Face { clean, changed, busy };
    enum class Action { remove, discard, save };

    struct Callbacks {
        std::function<void()> remove;
        std::function<void()> discard;
        std::function<void()> save;
    };

    explicit SpecRowActions(Callbacks callbacks, ScreenTheme theme = ScreenTheme::current(), QWidget *parent = nullptr);

    void setFace(Face face);
    [[nodiscard]] Face face() const { return m_face; }
    // The pointer is over the row: the close icon shows.
    void setRowHovered(bool hovered);
    // Where an action is drawn in the face shown; empty when that face has no such action.
    [[nodiscard]] QRect rectOf(Action action) const;

protected:
    void paintEvent(QPaintEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
    bool event(QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void paintFace(QPainter &painter, Face face, qreal opacity) const;
    // The k-th square slot counted from the right edge.
    [[nodiscard]] QRect slotFromRight(int k) const;
    [[nodiscard]] QRect rectIn(Face face, Action action) const;
    // The close icon shows while the pointer is over the row or the keys are on it.
    void showClose();

    Callbacks m_callbacks;
    ScreenTheme m_theme;
    Face m_face = Face::clean;
    Face m_previous = Face::clean;
    bool m_rowHovered = false;
    QVariantAnimation *m_width;
    QVariantAnimation *m_fade;
    QVariantAnimation *m_closeShown;
    ProgressRing *m_spinner;
};

} // namespace oz
