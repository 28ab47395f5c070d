#pragma once
// The bold title over a dashboard block, with its count in a pill when one is given.
#include "components/screen_theme.h"

#include <QWidget>

#include <optional>

namespace oz {

class DashSectionHeader final : public QWidget
{
    Q_OBJECT
public:
    DashSectionHeader(QString title, std::optional<qint64> count = std::nullopt, std::optional<QColor> colour = std::nullopt,
                      ScreenTheme theme = {}, QWidget *parent = nullptr);

    [[nodiscard]] const QString &title() const { return m_title; }
    [[nodiscard]] std::optional<qint64> count() const { return m_count; }
    [[nodiscard]] const std::optional<QColor> &colour() const { return m_colour; }
    [[nodiscard]] QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QString m_title;
    std::optional<qint64> m_count;
    std::optional<QColor> m_colour;
    ScreenTheme m_theme;
};

} // namespace oz
