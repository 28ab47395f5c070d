#pragma once
// What the update views share: their colours (light and dark values chosen by the theme's dark
// flag, not toned), the painted card they sit on, and their labels and buttons, whose colours
// follow a change of the dark flag.
#include "components/screen_theme.h"

#include <QMargins>
#include <QWidget>

#include <chrono>

class QLabel;
class QPushButton;
class QScrollArea;

namespace oz::update_palette {

inline constexpr QRgb kSurfaceLight = 0xFFFFFFFF;
inline constexpr QRgb kSurfaceDark = 0xFF1C1C1E;
inline constexpr QRgb kInkLight = 0xFF0F172A;
inline constexpr QRgb kInkDark = 0xFFFFFFFF;
inline constexpr QRgb kNoteTitleDark = 0xFFEEEEEE;
inline constexpr QRgb kSecondaryLight = 0xFFAAAAAA;
inline constexpr QRgb kSecondaryDark = 0xFF98989D;
inline constexpr QRgb kDot = 0xFF2563EB;
inline constexpr QRgb kPrimary = 0xFF2563EB;
inline constexpr QRgb kSecondaryButtonLight = 0xFFF1F5F9;
inline constexpr QRgb kSecondaryButtonDark = 0xFF2C2C2E;
inline constexpr QRgb kAccentLight = 0xFF007AFF; // icons, played video
inline constexpr QRgb kAccentDark = 0xFF0A84FF;
inline constexpr QRgb kVideoPanelLight = 0xFFF2F2F2;
inline constexpr QRgb kVideoPanelDark = 0xFF2C2C2E;
inline constexpr QRgb kBufferedLight = 0xFFDDDDDD;
inline constexpr QRgb kBufferedDark = 0xFF48484A;
inline constexpr QRgb kTrackLight = 0xFFEEEEEE;
inline constexpr QRgb kTrackDark = 0xFF3A3A3C;
inline constexpr QRgb kSkipLinkLight = 0xFFBBBBBB;
inline constexpr QRgb kSkipLinkDark = 0xFF8E8E93;
inline constexpr QRgb kReplayVeil = 0x80000000;
inline constexpr QRgb kWhite = 0xFFFFFFFF;

} // namespace oz::update_palette

namespace oz {

// A rounded card with a soft shadow, kShadowMargin inside the widget's edges.
class UpdateCard : public QWidget
{
    Q_OBJECT
public:
    // Room around the card for its shadow: in the dark look it falls 12 below the card and fades
    // out some 60 further down. The same room on every side keeps the card centred.
    static constexpr int kShadowMargin = 76;
    static constexpr int kRadius = 16;

    // Where a dialog on this card is placed in the window: the card keeps 56 points from the
    // window's edges, and the room for its shadow reaches past them rather than narrowing it.
    [[nodiscard]] static QMargins dialogInsets();

    explicit UpdateCard(ScreenTheme theme, QWidget *parent = nullptr);

    [[nodiscard]] const ScreenTheme &theme() const { return m_theme; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    ScreenTheme m_theme;
};

// A plain-text label in `font` and the light or dark colour.
[[nodiscard]] QLabel *updateLabel(const QString &objectName, const QString &text, const QFont &font,
                                  const ScreenTheme &theme, QRgb light, QRgb dark, Qt::Alignment alignment = Qt::AlignLeft);
// A frameless vertical scroll area over `content`, painted in the card's surface colour.
[[nodiscard]] QScrollArea *updateScrollArea(const QString &objectName, QWidget *content, const ScreenTheme &theme);
// Fades `widget` in from transparent over `duration`: the new side of a cross-fade.
void fadeIn(QWidget *widget, std::chrono::milliseconds duration);
[[nodiscard]] QPushButton *primaryButton(const QString &objectName, const QString &text, const ScreenTheme &theme);
[[nodiscard]] QPushButton *secondaryButton(const QString &objectName, const QString &text, const ScreenTheme &theme);

} // namespace oz
