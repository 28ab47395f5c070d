/*
 * Lets a dialog's card ask for its set width and close itself through the navigator it sits in.
 */
#include "screens/projects/dialog_card.h"

#include "components/desktop_width_hint.h"
#include "core/theme/theme_tokens.h"

#include <toolkit/navigation/navigator.h>

#include <QKeyEvent>

namespace oz {

DialogCard::DialogCard(int width, ScreenTheme theme, QWidget *parent)
    : SurfaceCard(radius::k16, std::move(theme), parent)
    , m_width(width)
{
    setMaximumWidth(width);
    setFocusPolicy(Qt::StrongFocus);
}

QSize DialogCard::sizeHint() const
{
    return sizeHintAtWidth(*this, m_width);
}

// The busy check sits here, so it holds for each way of closing that calls this. Without a
// navigator above the card nothing happens.
void DialogCard::dismiss()
{
    if (isBusy())
        return;
    if (tk::Navigator *navigator = tk::Navigator::of(this))
        navigator->pop();
}

void DialogCard::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Escape) {
        // Escape is consumed even when a busy card stays open, so it does not travel on to the
        // parent.
        dismiss();
        return;
    }
    SurfaceCard::keyPressEvent(event);
}

} // namespace oz
