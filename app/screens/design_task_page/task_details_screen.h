#pragma once
// The full desktop page of one task ("/desktop/design-task-details"): a header with the back
// control, the task's name, its project and stage badge and the stage buttons ("Approve Deisgn
// Stage" while it waits for approval, "Advance Stage" while pending or in design); under it,
// sliding and fading in, two columns of cards: the task's details, its description and its
// artworks (the task's files that are not spec sheets, with an upload), then the settings and
// the activity timeline. It follows the task holder, the projects and the members, and moves
// the task through TaskCacheProvider::setTaskState; an advance asks first on the advance-stage card
// and posts the card's note to the task's discussion once the move was accepted.
#include "components/screen_theme.h"
#include "core/models/member.h"
#include "core/models/task_attachment.h"
#include "core/models/task_row.h"
#include "enums/task_status.h"
#include "screens/design_task_page/advance_stage_popup.h"
#include "states/project_state.h"

#include <toolkit/state/ref.h>

#include <QCoro/QCoroTask>
#include <QPointer>
#include <QWidget>

#include <optional>
#include <vector>

class QLabel;
class QStackedWidget;
class QVBoxLayout;

namespace oz {

class PillSwitch;
class RoleButton;

class TaskDetailsScreen final : public QWidget
{
    Q_OBJECT
public:
    static constexpr int kEntranceMs = 500;

    TaskDetailsScreen(tk::Ref ref, int taskId, ScreenTheme theme = ScreenTheme::current(), QWidget *parent = nullptr);

    [[nodiscard]] int taskId() const { return m_taskId; }
    [[nodiscard]] RoleButton *uploadButton() const { return m_upload; }
    [[nodiscard]] PillSwitch *autoAdvance() const { return m_autoAdvance; }
    [[nodiscard]] AdvanceStagePopup *popup() const { return m_popup; }
    [[nodiscard]] QWidget *content() const { return m_content; }
    [[nodiscard]] bool isMoving() const { return m_moving; }
    [[nodiscard]] bool isUploading() const { return m_uploading; }
    [[nodiscard]] const std::vector<TaskAttachment> &artworks() const { return m_artworks; }

    // "Advance Stage": the card, or a note when the stage has no next one.
    void advance();
    void approveDesign();
    void pickArtworks();

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    [[nodiscard]] QWidget *buildHeader();
    [[nodiscard]] QWidget *buildBody();
    void render();
    void renderArtworks();
    void setMoving(bool moving);

    [[nodiscard]] QCoro::Task<> runMove(TaskStatus target, std::optional<QString> note);
    [[nodiscard]] QCoro::Task<> runPick();
    [[nodiscard]] QCoro::Task<> loadArtworks();

    tk::Ref m_ref;
    int m_taskId;
    ScreenTheme m_theme;

    TaskRow m_task;
    ProjectState m_projects;
    std::vector<Member> m_members;
    std::vector<TaskAttachment> m_artworks;
    bool m_moving = false;
    bool m_uploading = false;
    QPointer<AdvanceStagePopup> m_popup;

    QStackedWidget *m_faces = nullptr;
    QWidget *m_content = nullptr;
    QLabel *m_name = nullptr;
    QLabel *m_project = nullptr;
    QLabel *m_badge = nullptr;
    RoleButton *m_approve = nullptr;
    RoleButton *m_advance = nullptr;
    QLabel *m_assignee = nullptr;
    QLabel *m_created = nullptr;
    QLabel *m_artworkCount = nullptr;
    QLabel *m_description = nullptr;
    QLabel *m_artworkBadge = nullptr;
    RoleButton *m_upload = nullptr;
    QWidget *m_artworksEmpty = nullptr;
    QWidget *m_artworksShown = nullptr;
    QVBoxLayout *m_artworkList = nullptr;
    PillSwitch *m_autoAdvance = nullptr;
    QVBoxLayout *m_timeline = nullptr;
};

} // namespace oz
