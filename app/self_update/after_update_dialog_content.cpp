/*
 * Shows the dialog seen after an update: a video phase with a seek line and skips, then a notes
 * phase whose rows finish arriving one after another. Three fields steer it, m_phase, m_videoReady
 * and m_videoFinished, and render() derives the visible parts from them. Player callbacks feed
 * onVideoStatus and onVideoTick; reaching the end or skipping sets m_videoFinished and starts the
 * notes reveal, and replayVideo goes back to the video phase. The constructor must build the
 * widgets before it calls render() and initVideo(), since render() and the player's callbacks use
 * them without null checks.
 */
#include "self_update/after_update_dialog_content.h"

#include "components/blocking_barrier.h"
#include "components/keep_toned.h"
#include "components/logo.h"
#include "components/role_button.h"
#include "components/stacking_row.h"
#include "components/stagger_part.h"
#include "core/theme/app_fonts.h"
#include "core/theme/theme_tokens.h"
#include "core/theme/css_colour.h"
#include "self_update/video_player_module.h"

#include <toolkit/navigation/navigator.h>

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QPropertyAnimation>
#include <QScrollArea>
#include <QScrollBar>
#include <QSlider>
#include <QStackedWidget>
#include <QTimer>
#include <QVBoxLayout>
#include <QVariantAnimation>

#include <algorithm>
#include <stdexcept>

namespace oz {

using namespace colours::update;

namespace {

constexpr int kAfterUpdateWidth = 520;
constexpr int kScrollBarRoom = 12;
// 520 less 28 of padding on both sides and 12 for the scroll bar gives 452. The 28 must match the
// side margins the constructor sets on the card's layout, or the video no longer fits the space it
// gets.
constexpr int kVideoWidth = kAfterUpdateWidth - 2 * 28 - kScrollBarRoom;
// Integer arithmetic: 452 * 9 / 16 is 254.25, kept as 254. The multiplication has to come first,
// since 9 / 16 alone would be 0.
constexpr int kVideoHeight = kVideoWidth * 9 / 16;
constexpr int kVideoRadius = 14;
// What the video phase needs of the scroll area beside the video panel.
constexpr int kVideoPhaseRoom = 210;

// The video panel's width in a dialog `dialogWidth` wide: its desktop width, or what a narrower
// card leaves beside the card's padding and the scroll bar.
int videoWidthFor(int dialogWidth)
{
    // A dialog of 400 plus both shadow margins leaves 400 - 56 - 12 = 332 for the video. The lower
    // bound keeps a very narrow dialog from giving a negative width, the upper one holds a wide
    // dialog at 452.
    return std::clamp(dialogWidth - 2 * UpdateCard::kShadowMargin - 2 * 28 - kScrollBarRoom, 0, kVideoWidth);
}

void paintReplayGlyph(QPainter &painter, const QRectF &box, const QColor &colour)
{
    painter.save();
    painter.setPen(QPen(colour, box.width() * 0.11, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.setBrush(Qt::NoBrush);
    const QRectF ring = box.adjusted(box.width() * 0.18, box.height() * 0.18, -box.width() * 0.18, -box.height() * 0.18);
    // Qt counts arc angles in sixteenths of a degree, anticlockwise from three o'clock. The arc
    // starts at 100 degrees and spans 300, ending at 40, so the gap of 60 degrees lies at the
    // upper right.
    painter.drawArc(ring, 100 * 16, 300 * 16);
    // The arc's start at 100 degrees lies just left of the top, hence the shift by a tenth of the
    // ring's width. The head points right, into the gap, so the ring reads as turning clockwise.
    const QPointF tip(ring.center().x() - ring.width() * 0.1, ring.top());
    painter.setBrush(colour);
    painter.setPen(Qt::NoPen);
    QPainterPath head;
    head.moveTo(tip + QPointF(box.width() * 0.16, 0));
    head.lineTo(tip + QPointF(-box.width() * 0.06, -box.height() * 0.14));
    head.lineTo(tip + QPointF(-box.width() * 0.06, box.height() * 0.14));
    head.closeSubpath();
    painter.drawPath(head);
    painter.restore();
}

void paintNoteIcon(QPainter &painter, ReleaseNoteIcon icon, const QRectF &box, const QColor &colour)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(colour, box.width() * 0.1, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.setBrush(Qt::NoBrush);
    const auto at = [&box](double x, double y) { return QPointF(box.left() + x * box.width(), box.top() + y * box.height()); };
    if (icon == ReleaseNoteIcon::trendingUp) {
        const QPointF line[] = {at(0.08, 0.75), at(0.38, 0.45), at(0.56, 0.62), at(0.9, 0.28)};
        painter.drawPolyline(line, 4);
        const QPointF head[] = {at(0.66, 0.28), at(0.9, 0.28), at(0.9, 0.52)};
        painter.drawPolyline(head, 3);
    } else {
        // Any icon other than trendingUp lands here: a rounded body with two feelers, three pairs
        // of legs and a line across. A new ReleaseNoteIcon value needs its own branch, or it gets
        // this drawing.
        painter.drawRoundedRect(QRectF(at(0.3, 0.3), at(0.7, 0.88)), box.width() * 0.2, box.width() * 0.2);
        painter.drawLine(at(0.38, 0.3), at(0.3, 0.12));
        painter.drawLine(at(0.62, 0.3), at(0.7, 0.12));
        for (const double y : {0.45, 0.62, 0.78}) {
            painter.drawLine(at(0.3, y), at(0.12, y));
            painter.drawLine(at(0.7, y), at(0.88, y));
        }
        painter.drawLine(at(0.3, 0.52), at(0.7, 0.52));
    }
    painter.restore();
}

class NoteIcon final : public QWidget
{
public:
    // The size is fixed even without an icon, so the texts of notes with and without one start at
    // the same left edge.
    NoteIcon(std::optional<ReleaseNoteIcon> icon, ScreenTheme theme) : m_icon(icon), m_theme(std::move(theme)) { setFixedSize(20, 20); }

protected:
    void paintEvent(QPaintEvent *) override
    {
        if (!m_icon)
            return;
        QPainter painter(this);
        paintNoteIcon(painter, *m_icon, QRectF(rect()), m_theme.pick(kAccentLight, kAccentDark));
    }

private:
    std::optional<ReleaseNoteIcon> m_icon;
    ScreenTheme m_theme;
};

// The panel shown until the video is ready: a plain rounded panel with a turning indicator.
class VideoPlaceholder final : public QWidget
{
public:
    explicit VideoPlaceholder(ScreenTheme theme) : m_theme(std::move(theme)), m_turn(new QVariantAnimation(this))
    {
        setObjectName(QStringLiteral("videoPlaceholder"));
        // 360 degrees paints the same picture as 0, so the endless loop restarts without a jump,
        // one turn a second.
        m_turn->setStartValue(0.0);
        m_turn->setEndValue(360.0);
        m_turn->setDuration(1000);
        m_turn->setLoopCount(-1);
        connect(m_turn, &QVariantAnimation::valueChanged, this, [this](const QVariant &angle) {
            m_angle = angle.toDouble();
            update();
        });
        m_turn->start();
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        painter.setBrush(m_theme.pick(kVideoPanelLight, kVideoPanelDark));
        painter.drawRoundedRect(QRectF(rect()), kVideoRadius, kVideoRadius);
        const QRectF ring(QPointF(width() / 2.0 - 14, height() / 2.0 - 14), QSizeF(28, 28));
        painter.setPen(QPen(m_theme.pick(kSecondaryLight, kSecondaryDark), 3, Qt::SolidLine, Qt::RoundCap));
        // The minus sign turns the arc clockwise, as Qt's angles grow anticlockwise. It spans 270
        // degrees, and the open quarter is what makes the turning visible.
        painter.drawArc(ring, int(-m_angle * 16), 270 * 16);
    }

private:
    ScreenTheme m_theme;
    QVariantAnimation *m_turn;
    double m_angle = 0;
};

// The black veil over a finished video, with its round replay button.
class ReplayVeil final : public QWidget
{
public:
    explicit ReplayVeil(std::function<void()> onReplay, QWidget *parent) : QWidget(parent), m_onReplay(std::move(onReplay))
    {
        setObjectName(QStringLiteral("replayVeil"));
        setCursor(Qt::PointingHandCursor);
        setAccessibleName(QStringLiteral("Replay"));
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        painter.setBrush(QColor::fromRgba(kReplayVeil));
        painter.drawRoundedRect(QRectF(rect()), kVideoRadius, kVideoRadius);
        // The circle sits 12 above the middle to make room for the word: together they run from 42
        // above to 46 below it, so the pair looks centred.
        const QRectF button(QPointF(width() / 2.0 - 30, height() / 2.0 - 42), QSizeF(60, 60));
        painter.setBrush(QColor::fromRgba(kOnVeil));
        painter.drawEllipse(button);
        paintReplayGlyph(painter, button.adjusted(14, 14, -14, -14), QColor::fromRgba(kAccentLight));
        painter.setPen(QColor::fromRgba(kOnVeil));
        painter.setFont(type::buttonSmall());
        painter.drawText(QRectF(0, button.bottom() + 8, width(), 20), Qt::AlignHCenter | Qt::AlignTop, QStringLiteral("Replay"));
    }
    // A release anywhere on the veil replays; the round button is only painted, not a widget.
    void mouseReleaseEvent(QMouseEvent *) override
    {
        if (m_onReplay)
            m_onReplay();
    }

private:
    std::function<void()> m_onReplay;
};

} // namespace

AfterUpdateDialogContent::AfterUpdateDialogContent(QString version, QList<ReleaseNote> notes, QUrl videoUrl,
                                                   std::function<void()> onClose, ScreenTheme theme, QWidget *parent)
    : UpdateCard(std::move(theme), parent)
    , m_version(std::move(version))
    , m_notes(std::move(notes))
    , m_videoUrl(std::move(videoUrl))
    , m_onClose(std::move(onClose))
    , m_entranceCtrl(new QVariantAnimation(this))
    , m_notesCtrl(new QVariantAnimation(this))
{
    setObjectName(QStringLiteral("afterUpdateDialog"));
    setAccessibleName(QStringLiteral("Updated to ") + m_version);
    // The `theme` parameter has been moved into the base class, so the colours must be read back
    // through theme().
    const ScreenTheme &look = this->theme();

    auto *content = new QWidget;
    auto *column = new QVBoxLayout(content);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->addWidget(new Logo(58), 0, Qt::AlignHCenter);
    column->addSpacing(14);
    column->addWidget(updateLabel(QStringLiteral("title"), QStringLiteral("Updated to ") + m_version, AppFonts::ui(26, 700), look,
                                  kInkLight, kInkDark, Qt::AlignCenter));
    column->addSpacing(6);
    m_subtitle = updateLabel(QStringLiteral("subtitle"), QString(), type::bodySmall(), look, kSecondaryLight, kSecondaryDark,
                             Qt::AlignCenter);
    column->addWidget(m_subtitle);
    column->addSpacing(18);
    column->addWidget(buildVideoSection());
    column->addSpacing(18);
    m_notesSection = buildNotesSection();
    column->addWidget(m_notesSection);
    column->addStretch(1);

    m_scroll = updateScrollArea(QStringLiteral("afterUpdateScroll"), content, look);
    // Tall enough for the whole video phase; the notes scroll in below it.
    m_scroll->setFixedHeight(kVideoHeight + kVideoPhaseRoom);

    auto *inner = new QWidget;
    auto *card = new QVBoxLayout(inner);
    card->setContentsMargins(28, 28, 28, 22);
    card->setSpacing(16);
    card->addWidget(m_scroll, 1);
    card->addWidget(buildFooter());
    m_whole = new StaggerPart(inner, 0.0, 1.0, StaggerPart::Motion::FadeAndSlide);
    auto *outer = new QVBoxLayout(this);
    outer->setContentsMargins(kShadowMargin, kShadowMargin, kShadowMargin, kShadowMargin);
    outer->addWidget(m_whole);

    m_entranceCtrl->setDuration(int(kEntrance.count()));
    m_entranceCtrl->setStartValue(0.0);
    m_entranceCtrl->setEndValue(1.0);
    m_entranceCtrl->setEasingCurve(QEasingCurve::OutCubic);
    connect(m_entranceCtrl, &QVariantAnimation::valueChanged, this, [this](const QVariant &value) { m_whole->setProgress(value.toDouble()); });
    m_notesCtrl->setDuration(int(kNotesReveal.count()));
    m_notesCtrl->setStartValue(0.0);
    m_notesCtrl->setEndValue(1.0);
    connect(m_notesCtrl, &QVariantAnimation::valueChanged, this, [this](const QVariant &value) {
        for (StaggerPart *row : m_noteRows)
            row->setProgress(value.toDouble());
    });
    // This signal also comes when the animation has run backward for a replay. Only a forward run
    // that is still revealing may move on to Phase::notes; without the check a replay could be
    // thrown out of the video phase.
    connect(m_notesCtrl, &QVariantAnimation::finished, this, [this] {
        if (m_notesCtrl->direction() == QAbstractAnimation::Forward && m_phase == Phase::revealingNotes)
            setPhase(Phase::notes);
    });
    m_whole->setProgress(0.0);
    m_entranceCtrl->start();
    render();
    initVideo();
}

// The player goes before the widgets: its view is one of them.
AfterUpdateDialogContent::~AfterUpdateDialogContent() = default;

tk::Future<std::any> AfterUpdateDialogContent::show(const QWidget *context, QString version, QList<ReleaseNote> notes, QUrl videoUrl)
{
    tk::Navigator *navigator = tk::Navigator::of(context);
    if (!navigator)
        throw std::logic_error("the after-update dialog needs a view shown in a navigator");
    // The close callback outlives this call, so it holds the navigator weakly: once the navigator
    // is gone, closing does nothing.
    QPointer<tk::Navigator> target(navigator);
    auto *dialog = new AfterUpdateDialogContent(std::move(version), std::move(notes), std::move(videoUrl), [target] {
        if (target)
            target->pop();
    }, ScreenTheme::current());
    return navigator->showDialog(dialog, {.name = QStringLiteral("afterUpdateDialog"),
                                          .barrier = blockingBarrier(QStringLiteral("What's new"))},
                                 dialogInsets());
}

QWidget *AfterUpdateDialogContent::buildVideoSection()
{
    const ScreenTheme &look = theme();
    auto *section = new QWidget;
    section->setObjectName(QStringLiteral("videoSection"));
    auto *column = new QVBoxLayout(section);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(8);

    // The panel has no layout: the stack and the veil are placed by hand, one over the other, so a
    // new size has to be given to both, as resizeEvent does.
    m_videoPanel = new QWidget;
    m_videoPanel->setFixedSize(kVideoWidth, kVideoHeight);
    m_videoStack = new QStackedWidget(m_videoPanel);
    m_videoStack->setGeometry(0, 0, kVideoWidth, kVideoHeight);
    // This is page 0 of the stack, and initVideo adds the player's view as page 1. render() picks
    // by number, so the order counts.
    m_videoStack->addWidget(new VideoPlaceholder(look));
    // Created after the stack under the same parent, so it lies on top of it.
    m_replayVeil = new ReplayVeil([this] { replayVideo(); }, m_videoPanel);
    m_replayVeil->setGeometry(0, 0, kVideoWidth, kVideoHeight);
    m_replayVeil->hide();
    column->addWidget(m_videoPanel, 0, Qt::AlignHCenter);

    m_seekLine = new QSlider(Qt::Horizontal);
    m_seekLine->setObjectName(QStringLiteral("videoProgress"));
    m_seekLine->setRange(0, 0);
    keepStyleSheet(m_seekLine, [look] {
        return QStringLiteral("QSlider::groove:horizontal { height: 4px; background: %1; border-radius: 2px; }"
                              "QSlider::sub-page:horizontal { background: %2; border-radius: 2px; }"
                              "QSlider::add-page:horizontal { background: %3; border-radius: 2px; }"
                              "QSlider::handle:horizontal { width: 10px; margin: -3px 0; border-radius: 5px; background: %2; }")
                   .arg(cssColour(look.pick(kTrackLight, kTrackDark)), cssColour(look.pick(kAccentLight, kAccentDark)),
                        cssColour(look.pick(kBufferedLight, kBufferedDark)));
    });
    // sliderMoved comes from the user's dragging, not from setValue, so the ticks that move the
    // handle in onVideoTick do not make the player seek.
    connect(m_seekLine, &QSlider::sliderMoved, this, [this](int position) {
        if (m_player)
            m_player->setPosition(position);
    });
    column->addWidget(m_seekLine);

    m_skipLink = new RoleButton(QStringLiteral("skipToNotes"), QStringLiteral("Skip to release notes"), ButtonRole::text, look);
    QFont linkFont = type::caption();
    linkFont.setUnderline(true);
    m_skipLink->setLabelFont(linkFont);
    m_skipLink->setColours(ButtonColours{.fill = {0, 0}, .ink = {kSkipLinkLight, kSkipLinkDark}, .hoverFill = {{0, 0}}});
    connect(m_skipLink, &QAbstractButton::clicked, this, &AfterUpdateDialogContent::skipVideo);
    column->addWidget(m_skipLink, 0, Qt::AlignHCenter);
    return section;
}

QWidget *AfterUpdateDialogContent::buildNotesSection()
{
    const ScreenTheme &look = theme();
    auto *section = new QWidget;
    section->setObjectName(QStringLiteral("notesSection"));
    auto *column = new QVBoxLayout(section);
    column->setContentsMargins(0, 0, 0, 8);
    column->setSpacing(20);

    auto *rule = new QWidget;
    auto *ruleRow = new QHBoxLayout(rule);
    ruleRow->setContentsMargins(0, 0, 0, 0);
    ruleRow->setSpacing(10);
    const auto line = [look] {
        auto *stroke = new QWidget;
        stroke->setFixedHeight(1);
        stroke->setAttribute(Qt::WA_StyledBackground);
        keepStyleSheet(stroke, [look] {
            return QStringLiteral("background: %1;").arg(cssColour(look.pick(kTrackLight, kTrackDark)));
        });
        return stroke;
    };
    ruleRow->addWidget(line(), 1);
    ruleRow->addWidget(updateLabel(QStringLiteral("whatsNew"), QStringLiteral("What's new"), AppFonts::ui(13, 500), look,
                                   kSecondaryLight, kSecondaryDark, Qt::AlignCenter));
    ruleRow->addWidget(line(), 1);
    column->addWidget(rule);

    const double total = double(kNotesReveal.count());
    for (qsizetype i = 0; i < m_notes.size(); ++i) {
        const ReleaseNote &note = m_notes[i];
        auto *row = new QWidget;
        row->setObjectName(QStringLiteral("noteRow"));
        auto *line = new QHBoxLayout(row);
        line->setContentsMargins(0, 0, 0, 0);
        line->setSpacing(14);
        line->addWidget(new NoteIcon(note.icon, look), 0, Qt::AlignTop);
        line->addLayout(releaseNoteTexts(note, look, kInkDark), 1);
        // Each row arrives over 380 ms plus 90 ms per row before it.
        const double end = std::min(1.0, (380.0 + 90.0 * double(i)) / total);
        // The rows start together and differ only in where they end, as shares of the 600 ms
        // reveal: row 0 ends at 380 / 600 = 0.63, row 1 at 0.78, row 2 at 0.93. Row 3 would need
        // 650 ms, so it and later rows are capped at 1.0.
        auto *entering = new StaggerPart(row, 0.0, end, StaggerPart::Motion::FadeAndSlide);
        m_noteRows.append(entering);
        column->addWidget(entering);
    }
    return section;
}

QWidget *AfterUpdateDialogContent::buildFooter()
{
    const ScreenTheme &look = theme();
    auto *footer = new QWidget;
    auto *stack = new QVBoxLayout(footer);
    stack->setContentsMargins(0, 0, 0, 0);

    m_videoFooter = new QWidget;
    auto *videoRow = new QHBoxLayout(m_videoFooter);
    videoRow->setContentsMargins(0, 0, 0, 0);
    auto *skip = primaryButton(QStringLiteral("skipButton"), QStringLiteral("Skip"), look);
    // This Skip closes the dialog, unlike the link under the video, which moves on to the notes.
    connect(skip, &QAbstractButton::clicked, this, [this] {
        if (m_onClose)
            m_onClose();
    });
    videoRow->addWidget(skip);

    auto *notesRow = new StackingRow(12);
    m_notesFooter = notesRow;
    auto *replay = secondaryButton(QStringLiteral("replayButton"), QStringLiteral("Replay"), look);
    connect(replay, &QAbstractButton::clicked, this, &AfterUpdateDialogContent::replayVideo);
    auto *getStarted = primaryButton(QStringLiteral("getStartedButton"), QStringLiteral("Get Started"), look);
    connect(getStarted, &QAbstractButton::clicked, this, [this] {
        if (m_onClose)
            m_onClose();
    });
    notesRow->addWidget(replay, 1);
    notesRow->addWidget(getStarted, 2);

    stack->addWidget(m_videoFooter);
    stack->addWidget(m_notesFooter);
    return footer;
}

void AfterUpdateDialogContent::initVideo()
{
    if (m_videoUrl.isEmpty())
        return;
    // The callbacks use m_player without a check, so they rely on not being called before
    // createVideoPlayer has returned and the pointer is set.
    m_player = createVideoPlayer({
        .statusChanged = [this](VideoStatus status) { onVideoStatus(status); },
        .positionChanged = [this](qint64 position) { onVideoTick(position, m_player->duration()); },
        .durationChanged =
            [this](qint64 duration) {
                // The range goes first: a slider clamps its value to its range, so with 0 to 0
                // still set the position would be lost.
                m_seekLine->setRange(0, int(duration));
                onVideoTick(m_player->position(), duration);
            },
    });
    if (!m_player)
        return;
    QWidget *view = m_player->view();
    view->setObjectName(QStringLiteral("videoView"));
    m_videoStack->addWidget(view);
    // The source is given last: loading it can lead to a ready status, on which render() switches
    // to page 1, and that page must be in the stack by then.
    m_player->setSource(m_videoUrl);
}

void AfterUpdateDialogContent::onVideoStatus(VideoStatus status)
{
    // Only the first ready status starts playback. m_videoReady is not cleared again, so a later
    // one does not throw the user back to the start.
    if (!m_videoReady && status == VideoStatus::ready) {
        setVideoReady();
        m_player->setPosition(0);
        m_player->play();
    }
    // Passing the duration as the position makes the end count even if the last tick fell short of
    // it, say at 29960 of 30000 ms.
    if (status == VideoStatus::ended)
        onVideoTick(m_player->duration(), m_player->duration());
}

void AfterUpdateDialogContent::setVideoReady()
{
    m_videoReady = true;
    render();
}

void AfterUpdateDialogContent::onVideoTick(qint64 positionMs, qint64 durationMs)
{
    // While the user holds the handle, playback must not pull it away from the pointer.
    if (!m_seekLine->isSliderDown())
        m_seekLine->setValue(int(positionMs));
    // A duration of 0 is not known yet, and position 0 must not count as the end then.
    // m_videoFinished lets the last tick and the ended status after it start just one reveal;
    // replayVideo clears it.
    if (durationMs <= 0 || positionMs < durationMs || m_videoFinished)
        return;
    m_videoFinished = true;
    render();
    triggerNotesReveal();
}

// Brings about the same state as a video that has ended. Without a player only the pause falls
// away, so the notes can still be reached.
void AfterUpdateDialogContent::skipVideo()
{
    if (m_player)
        m_player->pause();
    m_videoFinished = true;
    render();
    triggerNotesReveal();
}

void AfterUpdateDialogContent::triggerNotesReveal()
{
    setPhase(Phase::revealingNotes);
    m_notesCtrl->setDirection(QAbstractAnimation::Forward);
    m_notesCtrl->start();
    // setPhase has just made the notes section visible, and the delay gives the layout time to
    // take it in: read at once, the bar's maximum could still be the old one. The animation has no
    // start value, so it sets out from where the bar stands.
    QTimer::singleShot(kScrollDelay, this, [this] {
        QScrollBar *bar = m_scroll->verticalScrollBar();
        auto *scroll = new QPropertyAnimation(bar, "value", bar);
        scroll->setDuration(int(kScrollDuration.count()));
        scroll->setEndValue(bar->maximum());
        scroll->setEasingCurve(QEasingCurve::InOutCubic);
        scroll->start(QAbstractAnimation::DeleteWhenStopped);
    });
}

void AfterUpdateDialogContent::replayVideo()
{
    // Runs back from where the reveal stands, or from its end if it had finished, to return the
    // rows to 0 for the next reveal. The run is not seen, as setPhase below hides the section at
    // once.
    m_notesCtrl->setDirection(QAbstractAnimation::Backward);
    m_notesCtrl->start();
    // Cleared before setPhase, whose render() would otherwise leave the veil up.
    m_videoFinished = false;
    setPhase(Phase::video);
    if (m_player) {
        m_player->setPosition(0);
        m_player->play();
    }
}

void AfterUpdateDialogContent::setPhase(Phase phase)
{
    // Only crossing into or out of the video phase fades: video to revealingNotes does,
    // revealingNotes to notes does not, as subtitle and footer stay the same there.
    const bool videoChanged = (phase == Phase::video) != (m_phase == Phase::video);
    m_phase = phase;
    render();
    if (!videoChanged)
        return;
    fadeIn(m_subtitle, kSubtitleFade);
    fadeIn(phase == Phase::video ? m_videoFooter : m_notesFooter, kFooterFade);
}

// Works out each part from the state fields afresh, so repeated calls do no harm. A new visible
// state belongs here, not where the field changes, or the next call may undo it.
void AfterUpdateDialogContent::render()
{
    const bool video = m_phase == Phase::video;
    m_subtitle->setText((video ? QStringLiteral("Watch what's new in Ozmira ") : QStringLiteral("See what's new in Ozmira ")) + m_version);
    m_videoStack->setCurrentIndex(m_videoReady && m_player ? 1 : 0);
    m_replayVeil->setVisible(m_videoFinished);
    m_seekLine->setVisible(m_videoReady && !m_videoFinished);
    m_skipLink->setVisible(!m_videoFinished);
    m_notesSection->setVisible(!video && !m_notes.isEmpty());
    m_videoFooter->setVisible(video);
    m_notesFooter->setVisible(!video);
}

void AfterUpdateDialogContent::resizeEvent(QResizeEvent *event)
{
    UpdateCard::resizeEvent(event);
    // A narrow card shrinks the video at its aspect ratio, and the video phase's room with it.
    const QSize video(videoWidthFor(width()), videoWidthFor(width()) * 9 / 16);
    // Ends early when the size already fits, so a resize caused by the new heights below does not
    // repeat the work. An empty size, as from a width of 1, where 1 * 9 / 16 is 0, leaves the last
    // one in place.
    if (video == m_videoPanel->size() || video.isEmpty())
        return;
    m_videoPanel->setFixedSize(video);
    m_videoStack->setGeometry(QRect(QPoint(0, 0), video));
    m_replayVeil->setGeometry(QRect(QPoint(0, 0), video));
    m_scroll->setFixedHeight(video.height() + kVideoPhaseRoom);
    // The entrance's holder lays its content out by hand: the new height must reach the dialog.
    m_whole->updateGeometry();
}

QSize AfterUpdateDialogContent::sizeHint() const
{
    const int width = kAfterUpdateWidth + 2 * kShadowMargin;
    // Only the height comes from the layout. The shadow margins are added here because
    // videoWidthFor takes them off again, so at this width the video gets its full 452.
    return {width, QWidget::sizeHint().height()};
}

} // namespace oz
