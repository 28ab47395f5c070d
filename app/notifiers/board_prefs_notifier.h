#pragma once
// The task board's choice of stages, stored for the whole computer: every board shares it. Built
// with the first board (boardPrefsProvider is disposed once no board watches it), it reads the
// three preferences once and, when they arrive, they replace whatever the choice holds; a value
// that does not read falls back to its default. Every change is published at once and written
// without waiting, in the order of the changes; a failed write is not reported.
#include "states/board_stage_choice.h"

#include <toolkit/state/state_notifier.h>

#include <QCoro/QCoroTask>

namespace oz {

class BoardPrefsNotifier final : public tk::StateNotifier<BoardStageChoice>
{
public:
    // Starts the read of the stored choice.
    BoardPrefsNotifier();

    void toggleHideEmpty();
    void toggleStage(TaskStatus status);
    void toggleGroup(int group);
    void toggleExpand(int group);
    // Every stage again and not only those with tasks; both stored.
    void showAllStages();

    // The stored choice has arrived (or failed to).
    [[nodiscard]] bool hasRead() const { return m_read; }

private:
    [[nodiscard]] QCoro::Task<> readStore();
    void storeHideEmpty();
    void storeHidden();
    void storeExpanded();

    bool m_read = false;
};

} // namespace oz
