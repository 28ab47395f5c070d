#pragma once
// The people sheets' text field: a prefix icon and a borderless input in a rounded box that is
// white with a 1.5-point blue border while focused and pale slate with a thin border otherwise,
// the change easing over 150 ms.
#include "components/screen_theme.h"
#include "screens/people/icon_btn.h"

#include <QWidget>

#include <chrono>

class QLineEdit;
class QVariantAnimation;

namespace oz::people {

class SheetTextField final : public QWidget
{
    Q_OBJECT
public:
    static constexpr std::chrono::milliseconds kFocusChange{150};
    static constexpr int kHeight = 46;

    SheetTextField(const QString &hint, IconGlyph prefixGlyph, ScreenTheme theme = ScreenTheme::current(),
                   QWidget *parent = nullptr);

    [[nodiscard]] QLineEdit *input() const { return m_input; }
    [[nodiscard]] bool focused() const { return m_focused; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    void onFocus(bool focused);

    QLineEdit *m_input;
    IconGlyph m_glyph;
    ScreenTheme m_theme;
    QVariantAnimation *m_look;
    bool m_focused = false;
};

} // namespace oz::people
