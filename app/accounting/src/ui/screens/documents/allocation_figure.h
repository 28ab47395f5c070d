#pragma once
// One figure of the totals under an allocation table, painted: a small grey label over a bold
// amount, both right-aligned; the strong one is larger. Colours are read when it paints.
#include <QColor>
#include <QString>
#include <QWidget>

#include <functional>

namespace oz::accounting {

class AllocationFigure final : public QWidget
{
    Q_OBJECT
public:
    AllocationFigure(QString label, bool strong, QWidget *parent = nullptr);

    // `color` of the palette; none: the palette's ink.
    void setValue(const QString &value, std::function<QColor()> color = {});
    [[nodiscard]] const QString &label() const { return m_label; }
    [[nodiscard]] const QString &value() const { return m_value; }
    [[nodiscard]] QColor valueColor() const;

    [[nodiscard]] QSize sizeHint() const override;
    [[nodiscard]] QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    [[nodiscard]] QFont valueFont() const;

    QString m_label;
    bool m_strong;
    QString m_value;
    std::function<QColor()> m_color;
};

} // namespace oz::accounting
