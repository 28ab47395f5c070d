/*
 * Gives the import dialogs their painted card, shared head row and divider, and the route that
 * shows them. Subclasses and the card itself only emit done() or dismissed(); open() turns these
 * into popping the card's route and the pop's result into a bool. Connections are made before the
 * dialog is shown, and focus is given after it, so that Escape reaches the card.
 */
#include "screens/materials/csv_dialog_card.h"

#include "components/desktop_width_hint.h"
#include "components/form_kit/dialog_close_button.h"
#include "components/plain_label.h"
#include "core/theme/app_fonts.h"
#include "core/theme/theme_tokens.h"

#include <toolkit/async/map_future.h>
#include <toolkit/navigation/navigator.h>
#include <toolkit/navigation/typed_routes.h>

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPointer>
#include <QVBoxLayout>

#include <stdexcept>

namespace oz {

CsvDialogCard::CsvDialogCard(const QString &objectName, int width, ScreenTheme theme, QWidget *parent)
    : QWidget(parent)
    , m_theme(std::move(theme))
    , m_width(width)
{
    setObjectName(objectName);
    setMaximumWidth(width);
    // Lets the card itself hold the keyboard focus, which keyPressEvent() needs to see Escape when
    // no child has it.
    setFocusPolicy(Qt::StrongFocus);
}

QSize CsvDialogCard::sizeHint() const
{
    return sizeHintAtWidth(*this, m_width);
}

// Returns a row without a parent; the caller must add it to a layout, which then takes over the
// row and its widgets.
QHBoxLayout *CsvDialogCard::head(const TintedTile::Look &badge, const QString &title, QWidget *line)
{
    auto *tile = new TintedTile(badge, m_theme);
    tile->setFixedSize(40, 40);
    auto *titles = new QVBoxLayout;
    titles->setSpacing(space::k2);
    titles->addWidget(plainLineLabel(QStringLiteral("title"), title, AppFonts::ui(16, 700), m_theme, colours::kInk));
    titles->addWidget(line);
    auto *close = dialogCloseButton([this] { emit dismissed(); }, m_theme);
    close->setObjectName(QStringLiteral("closeButton"));
    auto *row = new QHBoxLayout;
    row->setSpacing(space::k12);
    row->addWidget(tile, 0, Qt::AlignTop);
    row->addLayout(titles, 1);
    row->addWidget(close, 0, Qt::AlignTop);
    return row;
}

QWidget *CsvDialogCard::divider() const
{
    auto *line = new TintedTile({.fill = colours::kBorder, .radius = 0}, m_theme);
    line->setFixedHeight(1);
    return line;
}

void CsvDialogCard::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // The outline is centred on its path, so the half-pixel inset below puts the 1 px stroke on
    // whole pixels and inside the widget.
    painter.setPen(QPen(m_theme(colours::kBorder), 1));
    painter.setBrush(m_theme(colours::kSurface));
    painter.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), radius::k16, radius::k16);
}

void CsvDialogCard::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Escape) {
        emit dismissed();
        return;
    }
    // The base class leaves keys it does not use unaccepted, so they travel on to the parent
    // widget.
    QWidget::keyPressEvent(event);
}

// Takes charge of the card from the call on, even on failure: without a navigator it deletes the
// card before throwing, so the caller must not touch it after an exception.
tk::Future<bool> CsvDialogCard::open(const QWidget *context, CsvDialogCard *card)
{
    tk::Navigator *navigator = tk::Navigator::of(context);
    if (!navigator) {
        delete card;
        throw std::logic_error("an import dialog needs a view shown in a navigator");
    }
    QPointer<tk::Navigator> shownIn(navigator);
    // Only the card's own route: another dialog over it stays.
    QObject::connect(card, &CsvDialogCard::done, navigator, [shownIn, card] {
        if (shownIn)
            shownIn->popIfTop(card, true);
    });
    // Pops without a value, which reaches the answer below as an empty optional, unlike the true
    // that done() passes.
    QObject::connect(card, &CsvDialogCard::dismissed, navigator, [shownIn, card] {
        if (shownIn)
            shownIn->popIfTop(card);
    });
    const QString name = card->objectName();
    tk::Future<std::optional<bool>> answer =
        tk::showDialog<bool>(*navigator, card, {.name = name, .barrier = {.color = QColor::fromRgba(colours::elevation::kBarrier)}});
    card->setFocus();
    // An empty optional means the route closed without a result, and counts as false.
    return tk::mapFuture(std::move(answer), [](const std::optional<bool> &done) { return done.value_or(false); });
}

} // namespace oz
