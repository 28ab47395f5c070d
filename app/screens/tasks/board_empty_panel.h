#pragma once
// The panel the task board shows in place of its lanes when they have nothing to show: a tinted
// tile with the case's icon, its title and message, its filter chips in a wrapping row and its
// buttons, centred, at most 420 points wide. A new case (another identity, or the panel coming
// back in place of the lanes) plays the entry again: the content fades in while rising 8 points
// over 260 ms.
#include "components/screen_theme.h"
#include "screens/tasks/board_empty_state.h"

#include <QWidget>

#include <functional>

class QLabel;
class QGraphicsOpacityEffect;
class QVariantAnimation;

namespace oz {

class BoardEmptyPanel final : public QWidget
{
    Q_OBJECT
public:
    static constexpr int kEntryMs = 260;

    explicit BoardEmptyPanel(ScreenTheme theme, QWidget *parent = nullptr);

    // `run` is what a button of the kind does.
    void render(const BoardEmptyState &state, const std::function<void(BoardEmptyAction::Kind)> &run);

    [[nodiscard]] const QString &identity() const { return m_identity; }
    [[nodiscard]] int entries() const { return m_entries; }

private:
    ScreenTheme m_theme;
    QString m_identity;
    int m_entries = 0;
    QWidget *m_content;
    QGraphicsOpacityEffect *m_fade;
    QVariantAnimation *m_entry;
    QWidget *m_tile = nullptr;
    QLabel *m_title;
    QLabel *m_message;
    QWidget *m_chips;
    QWidget *m_buttons;
};

} // namespace oz
