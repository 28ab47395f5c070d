#pragma once
// A white rounded card of the form panel with a light border and a soft shadow: a header row
// of an icon tile in the section's colours, the title and the subtitle, a thin divider, then
// the content the caller lays into content().
#include "components/screen_theme.h"

#include <QWidget>

class QVBoxLayout;

namespace oz {

class TintedTile;

class PrinterSectionCard final : public QWidget
{
    Q_OBJECT
public:
    struct Params {
        QString title;
        QString subtitle;
        const char *icon;
        QRgb ink;  // the icon's colour
        QRgb tint; // its tile's
    };

    PrinterSectionCard(const Params &params, ScreenTheme theme, QWidget *parent = nullptr);

    [[nodiscard]] QVBoxLayout *content() const { return m_content; }
    // Gives the header's icon other colours.
    void setIconColours(QRgb ink, QRgb tint);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    ScreenTheme m_theme;
    QVBoxLayout *m_content;
    TintedTile *m_tile;
    const char *m_icon;
};

} // namespace oz
