#pragma once
// The bar atop every panel of the materials drawer, 56 points high: in the phone drawer a
// "Back" arrow first; the panel's icon in a grey tile; its title over its subtitle, each cut to
// one line; the panel's own controls; and, wide, a "Close" button. Back and Close both call
// `onClose`. It asks where it lies each time it is shown.
#include "components/screen_theme.h"

#include <QWidget>

#include <functional>
#include <vector>

namespace oz {

class ElidedLabel;
class RoleButton;

class MaterialDrawerHeader final : public QWidget
{
    Q_OBJECT
public:
    static constexpr int kHeight = 56;

    struct Params {
        const char *icon = nullptr;
        QString title;
        QString subtitle;
        std::vector<QWidget *> actions; // taken
        std::function<void()> onClose;
    };

    MaterialDrawerHeader(Params params, ScreenTheme theme, QWidget *parent = nullptr);

    // The panel's title and subtitle after a reload renamed what it shows.
    void setTitles(const QString &title, const QString &subtitle);

    [[nodiscard]] RoleButton *backButton() const { return m_back; }
    [[nodiscard]] RoleButton *closeButton() const { return m_close; }

protected:
    void showEvent(QShowEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    ScreenTheme m_theme;
    RoleButton *m_back;
    RoleButton *m_close;
    ElidedLabel *m_title;
    ElidedLabel *m_subtitle;
};

} // namespace oz
