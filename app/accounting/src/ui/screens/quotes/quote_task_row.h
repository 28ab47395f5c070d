#pragma once
// One task of the generate-quote dialog's list: a tick box, the task's name on one line, and the
// reason it cannot be quoted as a warning badge. A click anywhere on a ready task's row toggles
// it; a task that is not ready is greyed, its box disabled, and does nothing.
#include "accounting/src/intents/quote_intents.h"

#include <QWidget>

#include <functional>

namespace oz::accounting {

class AcTickBox;

class QuoteTaskRow final : public QWidget
{
    Q_OBJECT
public:
    // `toggled`: none for a task that is not ready.
    QuoteTaskRow(const UncoveredTask &task, bool selected, std::function<void()> toggled, QWidget *parent = nullptr);

    [[nodiscard]] qint64 taskId() const { return m_taskId; }
    [[nodiscard]] bool isTicked() const { return m_ticked; }
    [[nodiscard]] bool canToggle() const { return bool(m_toggled); }
    // Ticks or clears a ready task's box; a task that is not ready stays clear.
    void setTicked(bool ticked);

protected:
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    qint64 m_taskId;
    bool m_ready;
    bool m_ticked;
    std::function<void()> m_toggled;
    AcTickBox *m_box;
};

} // namespace oz::accounting
