#pragma once
// The box a chart shows over the hovered column: a bold heading and lines of a swatch, a label
// and a value, or muted notes. It takes no pointer events, so the chart under it keeps tracking
// the pointer.
#include <QColor>
#include <QString>
#include <QWidget>

#include <optional>
#include <vector>

namespace oz::accounting {

struct ChartTooltipLine {
    std::optional<QColor> swatch;
    QString label;
    QString value;
    // A plain note in the muted colour, without swatch or value.
    bool muted = false;

    friend bool operator==(const ChartTooltipLine &, const ChartTooltipLine &) = default;
};

struct ChartTooltipContent {
    QString heading;
    std::vector<ChartTooltipLine> lines;

    friend bool operator==(const ChartTooltipContent &, const ChartTooltipContent &) = default;
};

[[nodiscard]] ChartTooltipLine tooltipRow(std::optional<QColor> swatch, const QString &label, const QString &value);
[[nodiscard]] ChartTooltipLine tooltipNote(const QString &text);

class ChartTooltip final : public QWidget
{
    Q_OBJECT

public:
    explicit ChartTooltip(QWidget *parent = nullptr);

    [[nodiscard]] const ChartTooltipContent &content() const { return m_content; }
    void setContent(ChartTooltipContent content);
    // Puts the frame's top left corner (not its shadow's) at `corner` of the parent.
    void placeFrameAt(QPoint corner);
    // The width of the frame, without its shadow.
    [[nodiscard]] int frameWidth() const { return frameSize().width(); }

    [[nodiscard]] QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    [[nodiscard]] QSize frameSize() const;

    ChartTooltipContent m_content;
};

} // namespace oz::accounting
