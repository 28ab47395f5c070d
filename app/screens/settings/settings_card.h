#pragma once
// The grouped cards the settings sections are made of: a group's spaced upper-case title over a
// card, the card itself (white, rounded, a light border and a small shadow) and its rows of a
// label, an optional hint and a control, a hairline between them.
#include "components/screen_theme.h"

#include <QWidget>

#include <vector>

namespace oz::settings {

class Card final : public QWidget
{
public:
    Card(QWidget *child, ScreenTheme theme, QWidget *parent = nullptr);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    ScreenTheme m_theme;
};

// Desktop: the label and hint in a column 190 wide, then the control. Compact: the label and
// hint above, the control below at full width. Without a label the control takes the whole row.
class Row final : public QWidget
{
public:
    struct Params {
        QString label;
        QString hint;
        QWidget *control = nullptr;
        bool last = false;
    };

    Row(Params params, bool compact, ScreenTheme theme, QWidget *parent = nullptr);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    ScreenTheme m_theme;
    bool m_last;
};

// A group's title and its card of rows (or any widgets).
[[nodiscard]] QWidget *group(const QString &title, const std::vector<QWidget *> &rows, const ScreenTheme &theme);

} // namespace oz::settings
