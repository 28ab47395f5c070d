#pragma once
// A row of buttons that wraps onto further lines when it is narrower than them: the page
// header's actions, aligned to the right, 6 apart both ways, each line centred on its height;
// or, aligned to the left, a form's chips. A hidden widget takes no room, so a button shown only
// in some states leaves no gap.
#include <QWidget>

#include <vector>

namespace oz {

class WrapRow final : public QWidget
{
public:
    // Takes ownership of the widgets.
    explicit WrapRow(std::vector<QWidget *> widgets, int spacing, Qt::AlignmentFlag side = Qt::AlignRight, QWidget *parent = nullptr);

    // The lines the widgets stand on as last placed.
    [[nodiscard]] int lineCount() const { return m_lines; }

    [[nodiscard]] QSize sizeHint() const override;
    [[nodiscard]] QSize minimumSizeHint() const override;
    [[nodiscard]] bool hasHeightForWidth() const override { return true; }
    [[nodiscard]] int heightForWidth(int width) const override;

protected:
    void resizeEvent(QResizeEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // The widgets' places at `width`; the height they take.
    int arrange(int width, bool place) const;
    [[nodiscard]] std::vector<QWidget *> shown() const;

    std::vector<QWidget *> m_widgets;
    int m_spacing;
    Qt::AlignmentFlag m_side;
    mutable int m_lines = 0;
};

} // namespace oz
