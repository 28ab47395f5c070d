#pragma once
// The question asked before a printing task's billing is cancelled: stop the print job as well,
// or let it finish? It only asks; the billing cell turns the answer into its save. On a window
// at most 700 points wide it is a bottom sheet with a drag handle, on a wider one a dialog.
//
//   const std::optional<CancelPrintingChoice> choice =
//       co_await tk::guarded(this, confirmCancelBillingWhilePrinting(this, *task, nickname));
//   if (!choice) co_return;   // dismissed, or "Keep billing as it is"
#include "components/screen_theme.h"
#include "core/models/task.h"

#include <toolkit/async/future.h>

#include <QString>
#include <QWidget>

#include <functional>
#include <optional>

namespace oz {

enum class CancelPrintingChoice {
    stopPrinting, // cancel the billing and take the job off the printer, back to Hand to Printing
    letItFinish,  // cancel the billing and keep printing; the task can then only be finished or stopped
};

// The question's content: the task heading it, the explanation naming the printer (or "its
// printer"), a note on letting it finish, and the answers; `compact` lays it out for the sheet.
class CancelBillingPanel final : public QWidget
{
    Q_OBJECT
public:
    static constexpr int kDialogMaxWidth = 470;

    CancelBillingPanel(const Task &task, std::optional<QString> printerNickname, bool compact,
                       std::function<void(std::optional<CancelPrintingChoice>)> answer,
                       ScreenTheme theme = ScreenTheme::current(), QWidget *parent = nullptr);

    [[nodiscard]] bool isCompact() const { return m_compact; }
    // Gives the answer once; later ones are ignored.
    void answerWith(std::optional<CancelPrintingChoice> choice);
    [[nodiscard]] QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    bool m_compact;
    std::function<void(std::optional<CancelPrintingChoice>)> m_answer;
    ScreenTheme m_theme;
};

// Asks over the navigator `context` is shown in and completes with the answer; none when the
// user kept the billing as it is or dismissed the question (Escape, a click beside it, dragging
// the sheet down). Throws std::logic_error when `context` is in no navigator.
[[nodiscard]] tk::Future<std::optional<CancelPrintingChoice>>
confirmCancelBillingWhilePrinting(const QWidget *context, const Task &task, std::optional<QString> printerNickname);

} // namespace oz
