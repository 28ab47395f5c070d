#pragma once
// What the update views share: the painted card they sit on, and their labels and buttons in the
// sheets' own palette (colours::update: light and dark values chosen by the theme's dark flag,
// not toned), whose colours follow a change of the dark flag.
#include "components/screen_theme.h"
#include "self_update/release_note.h"

#include <QMargins>
#include <QWidget>

#include <chrono>

class QLabel;
class QLayout;
class QScrollArea;

namespace oz {

class RoleButton;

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
// A release note's texts, one above the other: its title in `titleDark` ink on the dark look (none
// when the note has no title, so that it leaves no empty line), then its subtitle in lines 1.4
// apart.
[[nodiscard]] QLayout *releaseNoteTexts(const ReleaseNote &note, const ScreenTheme &theme, QRgb titleDark);
// A frameless vertical scroll area over `content`, painted in the card's surface colour.
[[nodiscard]] QScrollArea *updateScrollArea(const QString &objectName, QWidget *content, const ScreenTheme &theme);
// Fades `widget` in from transparent over `duration`: the new side of a cross-fade.
void fadeIn(QWidget *widget, std::chrono::milliseconds duration);
// The sheets' main and second actions.
[[nodiscard]] RoleButton *primaryButton(const QString &objectName, const QString &text, const ScreenTheme &theme);
[[nodiscard]] RoleButton *secondaryButton(const QString &objectName, const QString &text, const ScreenTheme &theme);

} // namespace oz
