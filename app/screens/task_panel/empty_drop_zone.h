#pragma once
// What the Files tab shows while the task has no files: a full-width rounded zone with a round
// upload badge, "Drag & drop files, or click to browse" and what files belong here. It tints
// blue under the pointer and a click asks for files; while a pick is under way it shows an
// hourglass and "Opening file picker…" and takes no clicks. It takes clicks only: nothing is
// dropped on it.
#include "components/form_kit/hover_flag.h"
#include "components/screen_theme.h"

#include <QAbstractButton>

namespace oz {

class EmptyDropZone final : public QAbstractButton
{
    Q_OBJECT
public:
    static constexpr int kHeight = 150;

    explicit EmptyDropZone(ScreenTheme theme = ScreenTheme::current(), QWidget *parent = nullptr);

    void setBusy(bool busy);
    [[nodiscard]] QString headline() const;
    [[nodiscard]] QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    ScreenTheme m_theme;
    HoverFlag m_hover;
    bool m_busy = false;
};

} // namespace oz
