#pragma once
// What the dialogs of the materials CSV import share: a white rounded card of a fixed desktop
// width that narrows with a phone-wide window, shown over the 35 % veil of the workspace's
// navigator; Escape, the veil and the dialog's own close controls dismiss it.
#include "components/screen_theme.h"
#include "components/tinted_tile.h"

#include <toolkit/async/future.h>

#include <QWidget>

class QHBoxLayout;

namespace oz {

class RoleButton;

class CsvDialogCard : public QWidget
{
    Q_OBJECT
public:
    [[nodiscard]] QSize sizeHint() const override;

    // Shows `card` over the veil of `context`'s navigator; true once it closed through done().
    static tk::Future<bool> open(const QWidget *context, CsvDialogCard *card);

signals:
    // The dialog's action was taken.
    void done();
    // Closed without it.
    void dismissed();

protected:
    CsvDialogCard(const QString &objectName, int width, ScreenTheme theme, QWidget *parent);

    // A head row: the badge, the title over its line, and a close button at the end.
    [[nodiscard]] QHBoxLayout *head(const TintedTile::Look &badge, const QString &title, QWidget *line);
    [[nodiscard]] QWidget *divider() const;

    void paintEvent(QPaintEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

    const ScreenTheme m_theme;

private:
    int m_width;
};

} // namespace oz
