#pragma once
// The body of the Files tab's section: the task's files that are not spec sheets, as an add
// tile and one card per file (keyed by the file's id), or the empty zone when there are none.
// A click on the tile or the zone opens the system's picker for several files of any type;
// files over 3 MiB are skipped with a warning naming them and the rest go to the upload action,
// one pick at a time. A click on a stored card previews an image or a text file and hands any
// other file to the system; the preview saves the file where the user says. It reports every
// change of the list through its actions and shows the list it is given.
#include "components/screen_theme.h"
#include "screens/task_panel/attachment_rules.h"
#include "screens/task_panel/follow_preview.h"

#include <QCoro/QCoroTask>
#include <QWidget>

#include <functional>
#include <map>
#include <vector>

namespace oz {

class AddFilesTile;
class AttachmentCard;
class EmptyDropZone;
class FlowLayout;

class AttachmentsSection final : public QWidget
{
    Q_OBJECT
public:
    struct Actions {
        std::function<QCoro::Task<>(QStringList paths)> upload; // the whole batch, one file after another
        std::function<void(const TaskAttachment &)> remove;
        std::function<void(const TaskAttachment &)> openExternally;
        std::function<QCoro::Task<QByteArray>(QString url)> loadImage; // a card's thumbnail
        FollowPreview<QByteArray> followImagePreview;
        FollowPreview<QString> followTextPreview;
        std::function<QCoro::Task<QByteArray>(QString url)> download;
    };

    explicit AttachmentsSection(Actions actions, ScreenTheme theme = ScreenTheme::current(), QWidget *parent = nullptr);

    void render(const Attachments &attachments);

    // Opens the picker unless a pick and its uploads are under way.
    void pickFiles();
    // A preview, the system's application or, without an address, nothing.
    void openAttachment(const TaskAttachment &attachment);
    // Asks where to save the file, fetches it and writes it there, saying how it went.
    void saveAttachment(const TaskAttachment &attachment);

    [[nodiscard]] bool isBusy() const { return m_busy; }
    [[nodiscard]] EmptyDropZone *emptyZone() const { return m_empty; }
    [[nodiscard]] AddFilesTile *addTile() const { return m_addTile; }
    // The cards in the order shown.
    [[nodiscard]] std::vector<AttachmentCard *> cards() const { return m_order; }

private:
    QCoro::Task<> pickAndUpload();
    QCoro::Task<> download(TaskAttachment attachment);
    void setBusy(bool busy);
    [[nodiscard]] AttachmentCard *cardFor(const TaskAttachment &attachment);

    Actions m_actions;
    ScreenTheme m_theme;
    EmptyDropZone *m_empty;
    QWidget *m_grid;
    FlowLayout *m_flow;
    AddFilesTile *m_addTile;
    std::map<int, AttachmentCard *> m_cards;
    std::vector<AttachmentCard *> m_order;
    bool m_busy = false;
};

} // namespace oz
