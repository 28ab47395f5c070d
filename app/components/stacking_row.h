#pragma once
// A row of buttons for a dialog that can open in a narrow window: side by side, each in its
// share of the width, while every one still gets its size hint; one above the other at the
// row's full width once the row is narrower than that. Owns the widgets added to it.
#include <QWidget>

class QBoxLayout;

namespace oz {

class StackingRow final : public QWidget
{
public:
    explicit StackingRow(int spacing, QWidget *parent = nullptr);

    // Adds `widget` after the others; side by side it takes `share` parts of the width.
    void addWidget(QWidget *widget, int share = 1);

    // Whether a row `width` points wide stacks its widgets.
    [[nodiscard]] bool stacksAt(int width) const;
    [[nodiscard]] bool isStacked() const { return stacksAt(width()); }

    [[nodiscard]] QSize sizeHint() const override;
    [[nodiscard]] QSize minimumSizeHint() const override;
    [[nodiscard]] bool hasHeightForWidth() const override { return true; }
    [[nodiscard]] int heightForWidth(int width) const override;

protected:
    void resizeEvent(QResizeEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    struct Entry {
        QWidget *widget;
        int share;
    };

    // Lays the widgets out side by side or stacked, as the row's width allows.
    void arrange();
    // The width below which the widgets no longer fit side by side.
    [[nodiscard]] int sideBySideWidth() const;
    [[nodiscard]] QList<Entry> shown() const;

    // The layout sits on a widget of its own: a parent's layout asks a widget with a layout
    // that layout's height for a width, not the widget's, and the box's is not the row's.
    QWidget *m_body;
    QBoxLayout *m_box;
    QList<Entry> m_entries;
    int m_spacing;
};

} // namespace oz
