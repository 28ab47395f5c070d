#pragma once
// One status choice of the add-printer form: an icon, a title and a subtitle in a row. The
// chosen row takes its tint as the fill, a thicker border of its accent at half strength, a
// soft shadow of its accent, its title and icon in the accent and a check mark at its end that
// fades in; the others are white with a grey border. The changes ease.
#include "components/form_kit/colour_transition.h"
#include "components/screen_theme.h"
#include "enums/printer_status.h"

#include <QAbstractButton>
#include <QVariantAnimation>

namespace oz {

struct PrinterStatusOptionLook {
    PrinterStatus status;
    QString title;
    QString subtitle;
    const char *icon;
    QRgb accent;
    QRgb tint;
};
// Active, Maintenance and Offline, in this order.
[[nodiscard]] const std::vector<PrinterStatusOptionLook> &printerStatusOptionLooks();

class PrinterStatusOption final : public QAbstractButton
{
    Q_OBJECT
public:
    static constexpr int kHeight = 64;

    PrinterStatusOption(PrinterStatusOptionLook choice, ScreenTheme theme, QWidget *parent = nullptr);

    [[nodiscard]] PrinterStatus status() const { return m_choice.status; }
    void setChosen(bool chosen);
    [[nodiscard]] bool chosen() const { return m_chosen; }
    [[nodiscard]] QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    PrinterStatusOptionLook m_choice;
    ScreenTheme m_theme;
    bool m_chosen = false;
    qreal m_level = 0;
    QVariantAnimation m_ease;
};

} // namespace oz
