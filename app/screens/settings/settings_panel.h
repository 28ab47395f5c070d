#pragma once
// The settings page's dialog card: a header with the icon in a tinted tile, the title, an
// optional subtitle and, when given a close action, a close button; the padded body; the
// actions in a footer at the end. Its width is a maximum, so a phone-wide window narrows it.
#include "components/form_kit/form_icon.h"
#include "components/screen_theme.h"

#include <QWidget>

#include <functional>
#include <vector>

namespace oz::settings {

class Panel final : public QWidget
{
public:
    struct Params {
        int width = 400;
        const char *icon = nullptr;
        QRgb accent = 0xFF2563EB;
        QString title;
        QString subtitle;
        std::function<void()> onClose;
        QWidget *body = nullptr;
        std::vector<QWidget *> actions;
    };

    Panel(Params params, ScreenTheme theme, QWidget *parent = nullptr);

    [[nodiscard]] QWidget *closeButton() const { return m_close; }
    // Shows or hides the close button (there only while the dialog may be closed).
    void setClosable(bool closable);
    [[nodiscard]] QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;
    // Escape closes the panel as its close button does.
    void keyPressEvent(QKeyEvent *event) override;

private:
    int m_width;
    std::function<void()> m_onClose;
    ScreenTheme m_theme;
    QWidget *m_close = nullptr;
};

} // namespace oz::settings
