#pragma once
// The views the task list and the projects page open in, as the settings page shows and sets
// them: the strings stored under their keys, none until the store has been read (an absent key
// reads "list"). A choice shows at once and is then stored; a value no view names is kept as
// read, so the settings page can show that none of its options is chosen. Owned by
// defaultViewsProvider, read again each time a settings section watches it anew.
#include <toolkit/state/state_notifier.h>

#include <QCoro/QCoroTask>
#include <QString>

#include <optional>

namespace oz {

enum class DefaultView { tasks, projects };

struct DefaultViews {
    std::optional<QString> tasks;
    std::optional<QString> projects;

    [[nodiscard]] bool hasRead() const { return tasks && projects; }
    friend bool operator==(const DefaultViews &, const DefaultViews &) = default;
};

class DefaultViewsNotifier final : public tk::StateNotifier<DefaultViews>
{
public:
    // Starts the read of the store.
    DefaultViewsNotifier();

    // Ignored until the store has been read.
    void choose(DefaultView view, QString value);

private:
    [[nodiscard]] QCoro::Task<> readStore();
    [[nodiscard]] QCoro::Task<> store(DefaultView view, QString value);
};

} // namespace oz
