#pragma once
// A rounded choice of the Quotation form (a product option, a known heading): blue on light
// blue while selected, dark on the surface in a grey frame otherwise. Reports clicks only.
#include "components/form_kit/hover_flag.h"
#include "components/screen_theme.h"

#include <QAbstractButton>

namespace oz {

class QuoteOptionPill final : public QAbstractButton
{
    Q_OBJECT
public:
    QuoteOptionPill(const QString &objectName, const QString &label, bool selected, ScreenTheme theme = ScreenTheme::current(),
                    QWidget *parent = nullptr);

    [[nodiscard]] bool isSelected() const { return m_selected; }
    [[nodiscard]] QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    bool m_selected;
    ScreenTheme m_theme;
    HoverFlag m_hover;
};

} // namespace oz
