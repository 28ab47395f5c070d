#pragma once
// The tinted layer behind a dialog, a bottom sheet or modal progress: it takes every click
// aimed at the pages below. A dismissible barrier says so with dismissed() when clicked.
#include <QColor>
#include <QWidget>

#include <functional>

namespace tk {

struct BarrierOptions {
    QColor color = QColor(0, 0, 0, 138);
    bool dismissible = true;
    QString accessibleName; // what a screen reader announces for the barrier
    // Asked at each click of a dismissible barrier: false keeps the popup open for now, while
    // work in it must not be cut short. None: every click dismisses.
    std::function<bool()> mayDismiss;
};

class ModalBarrier final : public QWidget
{
    Q_OBJECT

public:
    explicit ModalBarrier(BarrierOptions options, QWidget *parent = nullptr);

    [[nodiscard]] const BarrierOptions &options() const { return m_options; }

signals:
    void dismissed();

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;

private:
    BarrierOptions m_options;
};

} // namespace tk
