#pragma once
// A card of the material reports: a white rounded panel with a header row (the icon on a small
// tile in the card's tile colour, the title and under it the subtitle), a divider, then the
// content it is given.
#include "components/screen_theme.h"
#include "components/surface_card.h"

#include <QFont>
#include <QString>

class QLabel;

namespace oz {

// A one-line text of a report card, cut with an ellipsis, in a toned ink.
[[nodiscard]] QLabel *reportTextLine(const QString &objectName, const QString &text, const QFont &font, const ScreenTheme &theme, QRgb ink);

class ReportCard final : public SurfaceCard
{
    Q_OBJECT
public:
    struct Look {
        const char *icon = nullptr;
        QRgb accent = 0;
        QRgb tile = 0;
        QString title;
        QString subtitle;
    };

    ReportCard(const QString &objectName, const Look &look, QWidget *content, ScreenTheme theme, QWidget *parent = nullptr);

    [[nodiscard]] QWidget *content() const { return m_content; }
    // Puts `content` where the old content stood and deletes the old one.
    void setContent(QWidget *content);
    void setSubtitle(const QString &subtitle);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QWidget *m_content;
    QLabel *m_subtitle;
};

} // namespace oz
