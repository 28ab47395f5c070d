#pragma once
// The small marks and notes of the settings sections: a rounded pill, a line icon, the lock
// note, the information banner, the inline error, the foot note under a group, an accent text
// link and the icon-only copy action.
#include "components/form_kit/hover_flag.h"
#include "components/screen_theme.h"

#include <QAbstractButton>
#include <QWidget>

#include <functional>

class QLabel;

namespace oz::settings {

// The text in `colour` on a 10 % tint of it, fully rounded.
class Pill final : public QWidget
{
public:
    Pill(QString text, QRgb colour, ScreenTheme theme, QWidget *parent = nullptr);
    [[nodiscard]] QString text() const { return m_text; }
    [[nodiscard]] QRgb colour() const { return m_colour; }
    [[nodiscard]] QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QString m_text;
    QRgb m_colour;
    ScreenTheme m_theme;
};

// One of the page's line drawings (settings_icons.h) at `side`, in a toned colour.
[[nodiscard]] QWidget *lineIcon(const char *drawing, int side, QRgb colour, const ScreenTheme &theme);

// A small square icon button (here the copy action), tooltip and accessible name `tooltip`.
class IconAction final : public QAbstractButton
{
public:
    IconAction(const char *drawing, const QString &tooltip, std::function<void()> action, ScreenTheme theme,
               QWidget *parent = nullptr);
    [[nodiscard]] QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    const char *m_drawing;
    ScreenTheme m_theme;
    HoverFlag m_hover;
};

[[nodiscard]] QWidget *lockNote(const QString &text, const ScreenTheme &theme);
[[nodiscard]] QWidget *infoBanner(const QString &text, const ScreenTheme &theme);
[[nodiscard]] QWidget *inlineError(const QString &message, const ScreenTheme &theme);
[[nodiscard]] QLabel *footNote(const QString &text, const ScreenTheme &theme);
// The accent text `label`, running `action` when clicked.
[[nodiscard]] QWidget *textLink(const QString &label, std::function<void()> action, const ScreenTheme &theme);

} // namespace oz::settings
