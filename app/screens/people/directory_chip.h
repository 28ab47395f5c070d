#pragma once
// One chip of a people directory's toolbar: an optional dot, the label (semi-bold when
// selected) and its count in a small rounded pill; light slate when selected or under the
// pointer, white otherwise. And the pill alone, which the header also shows.
#include "components/form_kit/hover_flag.h"
#include "components/screen_theme.h"

#include <QAbstractButton>
#include <QColor>

#include <functional>
#include <optional>

namespace oz::people {

struct DirectoryChipEntry {
    QString key; // what a tap chooses
    QString label;
    int count = 0;
    std::optional<QRgb> dot; // a light value
    friend bool operator==(const DirectoryChipEntry &, const DirectoryChipEntry &) = default;
};

// The pill's size for `count`, and the pill painted in `bounds`.
[[nodiscard]] QSize countPillSize(int count);
void paintCountPill(QPainter &painter, const QRect &bounds, int count, const ScreenTheme &theme);

class CountPill final : public QWidget
{
    Q_OBJECT
public:
    CountPill(int count, ScreenTheme theme, QWidget *parent = nullptr);
    [[nodiscard]] int count() const { return m_count; }
    [[nodiscard]] QSize sizeHint() const override { return countPillSize(m_count); }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    int m_count;
    ScreenTheme m_theme;
};

class DirectoryChip final : public QAbstractButton
{
    Q_OBJECT
public:
    DirectoryChip(DirectoryChipEntry entry, bool selected, std::function<void()> onTap, ScreenTheme theme,
                  QWidget *parent = nullptr);

    [[nodiscard]] const DirectoryChipEntry &entry() const { return m_entry; }
    [[nodiscard]] bool selected() const { return m_selected; }
    [[nodiscard]] QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    DirectoryChipEntry m_entry;
    bool m_selected;
    ScreenTheme m_theme;
    HoverFlag m_hover;
};

} // namespace oz::people
