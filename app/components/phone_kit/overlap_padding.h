#pragma once
// Keeps a tab page's body below its collapsing header: the child is pushed down by the
// header's current overlap and its height limits shrink by as much, never below 0.
#include <QWidget>

namespace oz {

struct OverlapFit {
    int top = 0;
    int minHeight = 0;
    int maxHeight = 0; // QWIDGETSIZE_MAX stays unbounded
};

[[nodiscard]] OverlapFit overlapFit(int overlap, int minHeight, int maxHeight);

class OverlapPadding final : public QWidget
{
public:
    explicit OverlapPadding(QWidget *child, QWidget *parent = nullptr);

    // The header's overlap; a change lays the child out again at once.
    void setOverlap(int overlap);
    [[nodiscard]] int overlap() const { return m_overlap; }
    [[nodiscard]] QSize sizeHint() const override;
    [[nodiscard]] QSize minimumSizeHint() const override;

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void place();

    QWidget *m_child;
    int m_overlap = 0;
};

} // namespace oz
