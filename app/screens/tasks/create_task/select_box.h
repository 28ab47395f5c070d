#pragma once
// The box of a picker of the task creation form: 42 points high, the picker's label painted at
// its start and a down arrow at its end. Red frame at 60 % on a light red fill in error, a blue
// frame 1.5 wide while its menu is open, a darker frame under the pointer. A click, Space,
// Enter or Alt+Down runs its tap action.
#include "components/form_kit/hover_flag.h"
#include "components/screen_theme.h"

#include <QWidget>

#include <functional>

namespace oz {

class SelectBox final : public QWidget
{
    Q_OBJECT
public:
    static constexpr int kHeight = 42;

    // Paints the label into the room left of the arrow.
    using PaintLabel = std::function<void(QPainter &, const QRectF &)>;

    SelectBox(std::function<void()> onTap, ScreenTheme theme = ScreenTheme::current(), QWidget *parent = nullptr);

    // `text` is what the label reads (its accessible name).
    void setLabel(const QString &text, PaintLabel paint);
    [[nodiscard]] QString text() const { return m_text; }
    void setError(bool error);
    [[nodiscard]] bool inError() const { return m_error; }
    void setOpen(bool open);
    [[nodiscard]] bool isOpen() const { return m_open; }

    [[nodiscard]] QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    std::function<void()> m_onTap;
    ScreenTheme m_theme;
    HoverFlag m_hover;
    QString m_text;
    PaintLabel m_paint;
    bool m_error = false;
    bool m_open = false;
};

} // namespace oz
