#pragma once
// The rounded pills of the printer panels, sized to their text: the status pill (a dot and a
// bold label in one colour over that colour at 10 % with a border at 30 %) and the info chip
// (a small grey icon and the text on white with a light grey border).
#include "components/screen_theme.h"

#include <QWidget>

namespace oz {

class PrinterPill final : public QWidget
{
    Q_OBJECT
public:
    struct Look {
        QRgb ink;                   // the text, the dot and the icon
        QRgb fill;                  // opaque, or `ink` at 10 % when 0
        QRgb border;                // opaque, or `ink` at 30 % when 0
        const char *icon = nullptr; // none: a dot
        bool bold = false;
    };

    [[nodiscard]] static PrinterPill *status(const QString &label, QRgb colour, ScreenTheme theme);
    [[nodiscard]] static PrinterPill *info(const char *icon, const QString &text, ScreenTheme theme);

    PrinterPill(const QString &text, Look look, ScreenTheme theme, QWidget *parent = nullptr);

    [[nodiscard]] QString text() const { return m_text; }
    void setText(const QString &text);
    void setLook(Look look);
    [[nodiscard]] QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    [[nodiscard]] QFont font() const;

    QString m_text;
    Look m_look;
    ScreenTheme m_theme;
};

} // namespace oz
