/*
 * Lays out the release sheet and wraps its logo, labels, note rows and button row in parts that a
 * single animation from 0 to 1 moves in. The notes sit in a scroll area of limited height, while
 * the buttons stay in view below it. Opening goes through the navigator found from the caller's
 * widget, and the close action handed to the sheet pops that navigator. The download button starts
 * a coroutine that puts a second dialog on the navigator, waits for its result and shows any text
 * it gets as a toast. Callbacks hold the navigator weakly, since it may be gone when they run.
 */
#include "self_update/update_version_dialog_content.h"

#include "components/blocking_barrier.h"
#include "components/desktop_width_hint.h"
#include "components/logo.h"
#include "components/role_button.h"
#include "components/stacking_row.h"
#include "components/stagger_part.h"
#include "components/toast/app_toast.h"
#include "core/theme/app_fonts.h"
#include "core/theme/css_colour.h"
#include "core/theme/theme_tokens.h"

#include <toolkit/async/guarded.h>
#include <toolkit/async/launch.h>
#include <toolkit/navigation/navigator.h>
#include <toolkit/navigation/typed_routes.h>

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QScrollArea>
#include <QVBoxLayout>
#include <QVariantAnimation>

#include <stdexcept>

namespace oz {

using namespace colours::update;

namespace {

// The width of the card without its shadow; sizeHint() adds the shadow margin on both sides.
constexpr int kUpdateVersionWidth = 460;
constexpr int kMaxContentHeight = 420;
// The scroll area reaches this far into the card's right margin: room for its 6-point bar and
// a gap, beside the texts rather than over them.
constexpr int kScrollBarMargin = 14;
// Every part gets this same share and the same 0.0, so no part is timed differently from its
// neighbours.
constexpr double kEntranceShare = 0.6;

class NoteDot final : public QWidget
{
public:
    // The fixed size keeps the layout from stretching the dot, which fills its rectangle and would
    // turn into an oval.
    NoteDot() { setFixedSize(8, 8); }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        // An outline would be stroked half outside the 8-pixel square and cut off at its edges.
        painter.setPen(Qt::NoPen);
        painter.setBrush(QColor::fromRgba(kDot));
        painter.drawEllipse(rect());
    }
};

} // namespace

// The arguments are moved into the members, so the body reads m_offer and m_notes, never the
// parameters. Widgets made here without a parent get one when a layout or the scroll area takes
// them.
UpdateVersionDialogContent::UpdateVersionDialogContent(UpdateOffer offer, QList<ReleaseNote> notes,
                                                       std::function<void()> onClose, ScreenTheme theme, QWidget *parent)
    : UpdateCard(std::move(theme), parent)
    , m_offer(std::move(offer))
    , m_notes(std::move(notes))
    , m_onClose(std::move(onClose))
    , m_entrance(new QVariantAnimation(this))
{
    setObjectName(QStringLiteral("updateVersionDialog"));
    setAccessibleName(QStringLiteral("Update available"));
    // Here the parameter hides the accessor of the same name and has already been moved from, so
    // the theme is read through this.
    const ScreenTheme &look = this->theme();
    using Motion = StaggerPart::Motion;
    // Wraps a widget and records the wrapper for the entrance. The returned wrapper, not the
    // widget itself, has to go into the layout.
    const auto part = [this](QWidget *content) {
        auto *entering = new StaggerPart(content, 0.0, kEntranceShare, Motion::FadeAndSlide);
        m_parts.append(entering);
        return entering;
    };

    auto *content = new QWidget;
    auto *column = new QVBoxLayout(content);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->addWidget(part(new Logo(70)), 0, Qt::AlignHCenter);
    column->addSpacing(16);
    column->addWidget(part(updateLabel(QStringLiteral("title"), QStringLiteral("What's New in Ozmira ") + m_offer.newVersion,
                                       AppFonts::ui(28, 700), look, kInkLight, kInkDark, Qt::AlignCenter)));
    column->addSpacing(6);
    column->addWidget(part(updateLabel(QStringLiteral("subtitle"),
                                       QStringLiteral("Update from ") + m_offer.currentVersion + QStringLiteral(" to ") + m_offer.newVersion,
                                       type::bodySmall(), look, kSecondaryLight, kSecondaryDark, Qt::AlignCenter)));
    column->addSpacing(24);
    column->addWidget(part(updateLabel(QStringLiteral("notesHeading"), QStringLiteral("Release Notes"), AppFonts::ui(16, 600),
                                       look, kInkLight, kInkDark)));
    column->addSpacing(12);
    // Gaps stand only between rows: three notes get two gaps of 10, then the 40 below the last
    // one.
    for (qsizetype i = 0; i < m_notes.size(); ++i) {
        if (i > 0)
            column->addSpacing(10);
        column->addWidget(part(buildNoteRow(m_notes[i])));
    }
    if (!m_notes.isEmpty())
        column->addSpacing(40);
    // Takes up spare height, so that a short list stays at the top instead of spreading out.
    column->addStretch(1);

    m_content = content;
    m_scroll = updateScrollArea(QStringLiteral("updateScroll"), content, look);
    // Past this height the notes scroll instead of pushing the buttons down.
    m_scroll->setMaximumHeight(kMaxContentHeight);

    auto *notNow = secondaryButton(QStringLiteral("notNowButton"), QStringLiteral("Not Now"), look);
    auto *download = primaryButton(QStringLiteral("downloadButton"), QStringLiteral("Download Update"), look);
    // The sheet does not close itself: without a close action this button does nothing.
    connect(notNow, &QAbstractButton::clicked, this, [this] {
        if (m_onClose)
            m_onClose();
    });
    connect(download, &QAbstractButton::clicked, this, &UpdateVersionDialogContent::showDownloadDialog);
    auto *buttons = new StackingRow(12);
    buttons->addWidget(notNow);
    buttons->addWidget(download);

    auto *card = new QVBoxLayout(this);
    // The right margin is 14 smaller than the left so that the scroll area can reach into it. The
    // button column below adds the 14 back, which lines the buttons up with the texts.
    card->setContentsMargins(kShadowMargin + 28, kShadowMargin + 28, kShadowMargin + 28 - kScrollBarMargin, kShadowMargin + 24);
    card->setSpacing(16);
    card->addWidget(m_scroll, 1);
    auto *buttonColumn = new QHBoxLayout;
    buttonColumn->setContentsMargins(0, 0, kScrollBarMargin, 0);
    buttonColumn->addWidget(part(buttons));
    card->addLayout(buttonColumn);

    m_entrance->setDuration(int(kEntrance.count()));
    m_entrance->setStartValue(0.0);
    m_entrance->setEndValue(1.0);
    connect(m_entrance, &QVariantAnimation::valueChanged, this, [this](const QVariant &value) {
        for (StaggerPart *entering : m_parts)
            entering->setProgress(value.toDouble());
    });
    // Puts the parts at their beginning now, so that the first paint does not depend on when the
    // animation reports its first value.
    for (StaggerPart *entering : m_parts)
        entering->setProgress(0.0);
    m_entrance->start();
}

QWidget *UpdateVersionDialogContent::buildNoteRow(const ReleaseNote &note) const
{
    const ScreenTheme &look = theme();
    auto *row = new QWidget;
    row->setObjectName(QStringLiteral("releaseNote"));
    auto *line = new QHBoxLayout(row);
    line->setContentsMargins(0, 0, 0, 0);
    line->setSpacing(12);
    // The dot has a column of its own: 6 points push it down towards the middle of the first text
    // line, and the stretch below holds it there when the note wraps over several lines.
    auto *dotBox = new QVBoxLayout;
    dotBox->setContentsMargins(0, 6, 0, 0);
    dotBox->addWidget(new NoteDot);
    dotBox->addStretch(1);
    line->addLayout(dotBox);
    line->addLayout(releaseNoteTexts(note, look, kNoteTitleDark), 1);
    return row;
}

// Throws at once, not through the future, when the context is in no navigator. The sheet is
// created only after that check.
tk::Future<std::any> UpdateVersionDialogContent::show(const QWidget *context, UpdateOffer offer, QList<ReleaseNote> notes)
{
    tk::Navigator *navigator = tk::Navigator::of(context);
    if (!navigator)
        throw std::logic_error("the update offer needs a view shown in a navigator");
    QPointer<tk::Navigator> target(navigator);
    auto *sheet = new UpdateVersionDialogContent(std::move(offer), std::move(notes), [target] {
        if (target)
            target->pop();
    }, ScreenTheme::current());
    return navigator->showDialog(sheet, {.name = QStringLiteral("updateVersionDialog"),
                                         .barrier = blockingBarrier(QStringLiteral("Update available"))},
                                 dialogInsets());
}

// A click handler cannot await, so the coroutine is launched from here.
void UpdateVersionDialogContent::showDownloadDialog()
{
    tk::launch(this, runDownloadDialog());
}

// Unlike show(), this ends quietly when there is no navigator, as it runs from a click with no
// caller to catch an error.
QCoro::Task<> UpdateVersionDialogContent::runDownloadDialog()
{
    tk::Navigator *navigator = tk::Navigator::of(this);
    if (!navigator)
        co_return;
    auto *dialog = new DownloadUpdateDialogContent(m_offer, theme());
    QPointer<tk::Navigator> target(navigator);
    // The text given to pop() is what the awaited future yields below. The connection is made
    // before the dialog is shown, so no early request to close is missed.
    connect(dialog, &DownloadUpdateDialogContent::closeRequested, navigator, [target](const QString &result) {
        if (target)
            target->pop(result);
    });
    tk::Future<std::optional<QString>> closed = tk::showDialog<QString>(
        *navigator, dialog,
        {.name = QStringLiteral("downloadUpdateDialog"), .barrier = blockingBarrier(QStringLiteral("Downloading Update"))},
        dialogInsets());
    const std::optional<QString> result = co_await tk::guarded(this, std::move(closed));
    // Empty when the dialog closed without a text; then there is no toast.
    if (result)
        AppToast::show(*result, ToastTone::warning, {.icon = ToastIcon::infoCircle});
}

// At the hinted width the scroll area gets 460 - 28 - 14 = 418 points and the content 404, which
// is the card less 28 on either side.
void UpdateVersionDialogContent::resizeEvent(QResizeEvent *event)
{
    UpdateCard::resizeEvent(event);
    // The texts wrap at the same width whether the scroll bar shows or not; it stands in the
    // card's margin at their right.
    m_content->setFixedWidth(m_scroll->width() - kScrollBarMargin);
}

QSize UpdateVersionDialogContent::sizeHint() const
{
    return sizeHintAtWidth(*this, kUpdateVersionWidth + 2 * kShadowMargin);
}

} // namespace oz
