#pragma once
// The popup menu of a FilterDropdown: one row per option, in the order given, a check in the
// accent before the current option (a blank of its width before the others) and its label in
// the accent. The rows are a list view over a model, so a list of thousands of projects costs
// no widget per row. It behaves as a desktop menu (arrows, Enter, Escape; a choice or a press
// outside closes it) and deletes itself once closed.
#include "components/screen_theme.h"
#include "screens/reports/filter_dropdown.h"

#include <QWidget>

class QListView;

namespace oz {

class FilterMenu final : public QWidget
{
    Q_OBJECT
public:
    static constexpr int kRowHeight = 32;
    static constexpr int kMaxShownRows = 10;

    FilterMenu(std::vector<FilterOption> options, QString current, QRgb accent, ScreenTheme theme, QWidget *parent = nullptr);

    // Shows the menu with its top-left corner at `globalTopLeft`, at least `minWidth` wide.
    void popup(const QPoint &globalTopLeft, int minWidth);
    [[nodiscard]] const std::vector<FilterOption> &options() const { return m_options; }
    // The position of the option shown as current, or -1 when none is.
    [[nodiscard]] int checkedRow() const;
    // Chooses the option at `row` as a click would.
    void chooseRow(int row);

signals:
    // The menu has closed with that choice.
    void chosen(const QString &value);

protected:
    void paintEvent(QPaintEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    std::vector<FilterOption> m_options;
    QString m_current;
    ScreenTheme m_theme;
    QListView *m_list;
};

} // namespace oz
