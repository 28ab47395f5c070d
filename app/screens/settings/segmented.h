#pragma once
// A rounded track of segments, one per option. The segment of the current value is raised
// (white, accent icon, bolder label); a click on a segment asks for its value. While there is
// no current value no segment reacts.
#include "components/screen_theme.h"

#include <QWidget>

#include <functional>
#include <optional>
#include <vector>

namespace oz::settings {

class Segmented final : public QWidget
{
public:
    struct Option {
        QString value;
        QString label;
        const char *icon = nullptr;
    };

    Segmented(std::optional<QString> current, std::vector<Option> options, std::function<void(const QString &)> onChanged,
              ScreenTheme theme, QWidget *parent = nullptr);

    void setCurrent(std::optional<QString> current);
    [[nodiscard]] const std::optional<QString> &current() const { return m_current; }
    [[nodiscard]] QRect segmentRect(int index) const;
    [[nodiscard]] QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    std::optional<QString> m_current;
    std::vector<Option> m_options;
    std::function<void(const QString &)> m_onChanged;
    ScreenTheme m_theme;
};

} // namespace oz::settings
