#pragma once
// What a board reads beside its task cache, kept up to date for the board's host: whether the
// signed-in user sees every stage, the members whose avatars the cards show, and the stored
// choice of stages with the intents that change it. Every host of a board (the task list, the
// design dashboard) keeps one and renders its board again whenever `changed` is called.
#include "screens/tasks/task_mode_body.h"
#include "states/task_filter.h"

#include <toolkit/state/ref.h>

#include <QObject>

#include <functional>

namespace oz {

class BoardInputsFeed final : public QObject
{
    Q_OBJECT
public:
    // `cacheKey` names the cache whose counts the empty board's "Retry" loads again.
    BoardInputsFeed(tk::Ref ref, std::function<TaskFilter()> cacheKey, std::function<void()> changed, QObject *parent);

    [[nodiscard]] const BoardBodyInputs &inputs() const { return m_inputs; }

private:
    tk::Ref m_ref;
    BoardBodyInputs m_inputs;
    bool m_started = false;
};

// Asks the cache of `key` for the page of tasks around a position shown without its task; a
// failure is only logged, as the position asks again when it is shown again.
[[nodiscard]] std::function<void(int position, TaskStatus stage)> taskCachePageLoader(tk::Ref ref, TaskFilter key, QObject *context);

} // namespace oz
