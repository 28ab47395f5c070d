#pragma once
// The update offer sheet: the new version, the release notes of the feed, "Not Now" (the close
// action) and "Download Update", which opens the download dialog above the sheet and shows
// the text it closes with as a warning toast. The sheet stays open in every case.
#include "self_update/download_update_dialog_content.h"
#include "self_update/release_note.h"

#include <toolkit/async/future.h>

#include <any>
#include <functional>

class QScrollArea;
class QVariantAnimation;

namespace oz {

class StaggerPart;

class UpdateVersionDialogContent final : public UpdateCard
{
    Q_OBJECT
public:
    static constexpr std::chrono::milliseconds kEntrance{1200};

    UpdateVersionDialogContent(UpdateOffer offer, QList<ReleaseNote> notes, std::function<void()> onClose,
                               ScreenTheme theme = {}, QWidget *parent = nullptr);

    // Opens the sheet over the navigator `context` is shown in; completes when it closes.
    static tk::Future<std::any> show(const QWidget *context, UpdateOffer offer, QList<ReleaseNote> notes);

    // Opens the download dialog above the sheet and waits for it.
    void showDownloadDialog();

    [[nodiscard]] const UpdateOffer &offer() const { return m_offer; }
    [[nodiscard]] QSize sizeHint() const override;

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    QCoro::Task<> runDownloadDialog();
    [[nodiscard]] QWidget *buildNoteRow(const ReleaseNote &note) const;

    UpdateOffer m_offer;
    QList<ReleaseNote> m_notes;
    std::function<void()> m_onClose;
    QWidget *m_content = nullptr;
    QScrollArea *m_scroll = nullptr;
    QVariantAnimation *m_entrance;
    QList<StaggerPart *> m_parts;
};

} // namespace oz
