#pragma once
// The pieces the production and project reports share: section titles, white panels, the
// status legend, bars of counts against the largest, and the empty note of a card.
#include "components/screen_theme.h"

#include <QColor>
#include <QString>

#include <vector>

class QVBoxLayout;
class QWidget;

namespace oz {

class SurfaceCard;

[[nodiscard]] QWidget *reportSectionTitle(const QString &text, const ScreenTheme &theme);
// A white rounded panel laying its content out in `column`.
[[nodiscard]] SurfaceCard *reportPanel(const QString &objectName, const ScreenTheme &theme, QVBoxLayout **column);

struct ReportCount {
    QString label;
    qint64 count = 0;
    QRgb colour = 0;
};

// One row per entry: a rounded square in its colour, the label, the count and its truncated
// share of the entries' sum.
[[nodiscard]] QWidget *reportLegend(const std::vector<ReportCount> &entries, const ScreenTheme &theme);
// One block per entry: the label and count over a bar filled to count ÷ the largest count (all
// empty when that is 0).
[[nodiscard]] QWidget *reportCountBars(const std::vector<ReportCount> &entries, const ScreenTheme &theme);
// A small label on a rounded tint: `tint` is the fill, `ink` the text.
[[nodiscard]] QWidget *reportBadge(const QString &objectName, const QString &text, QColor tint, QRgb ink, const ScreenTheme &theme);
// A card's note when it has nothing to show: the icon, a bold title and a grey line.
[[nodiscard]] QWidget *reportEmptyNote(const QString &objectName, const char *icon, const QString &title, const QString &text,
                                       const ScreenTheme &theme);

} // namespace oz
