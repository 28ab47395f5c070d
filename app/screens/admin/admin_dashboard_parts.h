#pragma once
// The building blocks every section of the administrator dashboard shares: the section card,
// the head row with its link, the inline empty state, pills and plain labels, and the painted bar
// of coloured segments (production health, a project's stages).
#include "components/app_icon.h"
#include "components/screen_theme.h"

#include <QColor>
#include <QString>
#include <QWidget>

#include <functional>
#include <utility>
#include <vector>

class QLabel;
class QVBoxLayout;

namespace oz {

[[nodiscard]] QLabel *adminLabel(const QString &text, int pixelSize, int weight, const QColor &colour);
// A white panel with 16 points of inner margin; its column holds the rows.
[[nodiscard]] QWidget *adminSectionCard(const ScreenTheme &theme, QVBoxLayout **column, int margin = 16);
// The section title and, when `link` is not empty, the blue link at the right.
[[nodiscard]] QWidget *adminSectionHead(const QString &title, const QString &link, std::function<void()> onLink,
                                        const ScreenTheme &theme);
// A line icon on a rounded tile of `tile`.
[[nodiscard]] QWidget *adminIconTile(AppIcon icon, QRgb colour, QRgb tile, int side, const ScreenTheme &theme);
[[nodiscard]] QWidget *adminEmptyInline(AppIcon icon, const QString &title, const QString &subtitle, const ScreenTheme &theme);
[[nodiscard]] QLabel *adminPill(const QString &text, const QColor &colour, const QColor &background, int pixelSize = 11);
// A thin rule between rows.
[[nodiscard]] QWidget *adminDivider(const ScreenTheme &theme);

class AdminSegmentBar final : public QWidget
{
    Q_OBJECT
public:
    // Each segment's width is proportional to its count; with no counts the bar is plain grey.
    AdminSegmentBar(std::vector<std::pair<int, QColor>> segments, int height, const ScreenTheme &theme, QWidget *parent = nullptr);

    [[nodiscard]] int segmentsDrawn() const;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    std::vector<std::pair<int, QColor>> m_segments;
    QColor m_empty;
};

} // namespace oz
