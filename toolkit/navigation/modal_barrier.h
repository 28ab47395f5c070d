#pragma once
// The tinted layer behind a dialog, a bottom sheet or modal progress: it takes every click
// aimed at the pages below. A dismissible barrier says so with dismissed() when clicked.
#include <QColor>
#include <QWidget>

namespace tk {

struct BarrierOptions {
    QColor color = QColor(0, 0, 0, 138);
    bool dismissible = true;
    QString accessibleName; // what a screen reader announces for the barrier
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
