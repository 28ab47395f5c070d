#pragma once
// A compact filter button of the reports' top bar: an icon, its label and a down chevron, white
// with a grey border, or tinted with its accent while its filter is active. A click opens a
// FilterMenu of its options just below it; choosing one reports the option's value, also when
// it is the current one.
#include "components/screen_theme.h"

#include <QPointer>
#include <QString>
#include <QWidget>

#include <functional>
#include <vector>

namespace oz {

class FilterMenu;

struct FilterOption {
    QString value;
    QString label;
    friend bool operator==(const FilterOption &, const FilterOption &) = default;
};

class FilterDropdown final : public QWidget
{
    Q_OBJECT
public:
    static constexpr int kHeight = 32;

    struct Inputs {
        QString buttonLabel;
        std::vector<FilterOption> options;
        QString current;
        bool active = false;
        friend bool operator==(const Inputs &, const Inputs &) = default;
    };

    FilterDropdown(const QString &objectName, const char *icon, QRgb accent, std::function<void(const QString &)> chosen,
                   ScreenTheme theme, QWidget *parent = nullptr);
    ~FilterDropdown() override;

    void setInputs(Inputs inputs);
    [[nodiscard]] const Inputs &inputs() const { return m_inputs; }
    // Opens the menu as a click does; the menu on screen, for tests.
    FilterMenu *openMenu();
    [[nodiscard]] FilterMenu *menu() const;

    [[nodiscard]] QSize sizeHint() const override;
    [[nodiscard]] QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    bool event(QEvent *event) override;

private:
    const char *m_icon;
    QRgb m_accent;
    std::function<void(const QString &)> m_chosen;
    ScreenTheme m_theme;
    Inputs m_inputs;
    QPointer<FilterMenu> m_menu;
};

} // namespace oz
