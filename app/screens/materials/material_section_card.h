#pragma once
// A titled card that groups the fields of a material form: its icon in the accent on a tinted
// tile, the title in bold over a grey subtitle, a thin rule, then the fields.
#include "components/screen_theme.h"

#include <QWidget>

namespace oz {

class MaterialSectionCard final : public QWidget
{
    Q_OBJECT
public:
    struct Look {
        const char *icon = nullptr;
        QRgb accent = 0;
        QRgb tint = 0;
        QString title;
        QString subtitle;
    };

    // Takes `child`.
    MaterialSectionCard(const QString &objectName, const Look &look, QWidget *child, ScreenTheme theme, QWidget *parent = nullptr);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    ScreenTheme m_theme;
    QWidget *m_head;
};

} // namespace oz
