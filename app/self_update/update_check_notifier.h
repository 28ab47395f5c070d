#pragma once
// Holds the session's update check: the pages that start it when they open (the sign-in screen,
// the admin shell) send `check`, and the one that is shown opens the dialog for what it found,
// then says so with `promptShown`. A check asked for while one runs joins it, and a finding
// already shown in this session is not shown again, so a sign-in followed by the shell offers
// a release once. Owned by updateCheckProvider, for one sign-in session.
#include "self_update/update_check.h"
#include "self_update/update_prompt.h"

#include <toolkit/state/notifier_provider.h>
#include <toolkit/state/state_notifier.h>

#include <QCoro/QCoroTask>

#include <optional>

namespace oz {

struct UpdateCheckState {
    bool checking = false;
    // Found by the last check and not shown yet.
    std::optional<UpdatePrompt> prompt;
    // The last one a page showed.
    std::optional<UpdatePrompt> shown;
    friend bool operator==(const UpdateCheckState &, const UpdateCheckState &) = default;
};

class UpdateCheckNotifier final : public tk::StateNotifier<UpdateCheckState>
{
public:
    explicit UpdateCheckNotifier(UpdateCheckOptions options = UpdateCheckOptions::ofBuild());

    // Reads the feed unless a check runs; what it finds becomes the prompt. Never fails.
    [[nodiscard]] QCoro::Task<> check();
    // A page opened the prompt's dialog: no other page shows it again.
    void promptShown();

private:
    UpdateCheckOptions m_options;
};

extern const tk::NotifierProvider<UpdateCheckNotifier> updateCheckProvider;

} // namespace oz
