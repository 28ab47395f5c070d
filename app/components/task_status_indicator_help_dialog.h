#pragma once
// The help behind the job status circles: what each of the four circles means and how a job
// card shows one. No inputs and no state; its colours stay light in the dark look. Shown over
// the caller's navigator, closed by its cross, "Got it" or a click beside it.
#include <QWidget>

class QScrollArea;

namespace oz {

class RoleButton;

class TaskStatusIndicatorDialog final : public QWidget
{
    Q_OBJECT
public:
    static constexpr int kMaxWidth = 500;

    explicit TaskStatusIndicatorDialog(QWidget *parent = nullptr);

    // Over the navigator `context` is shown in; returns at once.
    static void show(const QWidget *context);

    [[nodiscard]] QSize sizeHint() const override;
    [[nodiscard]] RoleButton *gotItButton() const { return m_gotIt; }
    [[nodiscard]] RoleButton *closeButton() const { return m_close; }

protected:
    void paintEvent(QPaintEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    void close();

    QScrollArea *m_scroll;
    RoleButton *m_close;
    RoleButton *m_gotIt;
};

} // namespace oz
