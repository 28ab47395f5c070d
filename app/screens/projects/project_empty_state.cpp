/*
 * Builds a centred column inside a scroll area and animates it from a single start time. The
 * constructor leaves the column transparent and the ticker stopped; the first show event creates
 * the motion, and from then on each tick sets the column's opacity and top margin and asks the
 * illustration to repaint. The motion is shared: the illustration holds a reference to it and
 * reads it at the clock's current time, so a late or lost frame does not make the animation drift.
 */
#include "screens/projects/project_empty_state.h"

#include "components/app_icon.h"
#include "components/plain_label.h"
#include "components/role_button.h"
#include "core/theme/theme_tokens.h"

#include <toolkit/async/clock.h>

#include <QGraphicsOpacityEffect>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QScrollArea>

#include <array>

namespace oz {
namespace {

constexpr int kIllustration = 140;
constexpr QRgb kIllustrationRing = 0xFFDBEAFE;

struct Particle {
    // In the unscaled square of kIllustration a side, so the particles float and scale with the
    // disc.
    QPointF centre; // in the illustration's box
    qreal size;
    std::chrono::milliseconds delay;
};
constexpr std::array<Particle, 3> kParticles{Particle{{118, 26}, 8, std::chrono::milliseconds(0)},
                                             Particle{{20, 104}, 8, std::chrono::milliseconds(1000)},
                                             Particle{{124, 112}, 6, std::chrono::milliseconds(500)}};

// The task icon in a white disc inside a pale blue ring, with its particles; it paints itself
// from the state's motion at the time of the frame.
class Illustration final : public QWidget
{
public:
    // Only binds the reference: the state declares its motion after the illustration, so the
    // optional is not yet constructed here and must not be read before painting.
    Illustration(const std::optional<EmptyBoardMotion> &motion, ScreenTheme theme) : m_motion(motion), m_theme(std::move(theme))
    {
        setObjectName(QStringLiteral("emptyIllustration"));
        // The extra height is the room the drawing rises into, so the floating needs no relayout.
        setFixedSize(kIllustration, kIllustration + int(EmptyBoardMotion::kFloatHeight));
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        const QDateTime now = tk::Clock::current().now();
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        const qreal lift = m_motion ? m_motion->floatLift(now) : 0;
        const qreal scale = m_motion ? m_motion->scale(now) : 1;
        // Moves the origin to the middle of the square, so that the scaling grows and shrinks the
        // drawing around its centre; the second translate then restores the square's own
        // coordinates. At lift 0 the square starts kFloatHeight below the widget's top, and at a
        // lift of kFloatHeight it touches the top.
        painter.translate(kIllustration / 2.0, EmptyBoardMotion::kFloatHeight + kIllustration / 2.0 - lift);
        painter.scale(scale, scale);
        painter.translate(-kIllustration / 2.0, -kIllustration / 2.0);
        painter.setPen(Qt::NoPen);
        painter.setBrush(m_theme(kIllustrationRing));
        // Ring, disc and icon share the centre (70, 70): the disc covers 34 to 106 of the ring's
        // 20 to 120, which leaves a band 14 wide.
        painter.drawEllipse(QRectF(20, 20, 100, 100));
        painter.setBrush(m_theme(colours::kSurface));
        painter.drawEllipse(QRectF(34, 34, 72, 72));
        paintAppIcon(painter, AppIcon::Assignment, QRectF(54, 54, 32, 32), m_theme(colours::kPrimary));
        for (const Particle &particle : kParticles) {
            painter.setBrush(faded(m_theme(colours::kPrimary), m_motion ? m_motion->particleOpacity(now, particle.delay) : 0.3));
            painter.drawEllipse(particle.centre, particle.size / 2, particle.size / 2);
        }
    }

private:
    const std::optional<EmptyBoardMotion> &m_motion;
    ScreenTheme m_theme;
};

// "Or press" and the key cap "N" in a light box, after a keyboard icon.
class KeyHint final : public QWidget
{
public:
    explicit KeyHint(ScreenTheme theme) : m_theme(std::move(theme))
    {
        setObjectName(QStringLiteral("keyHint"));
        setAccessibleName(QStringLiteral("Or press N"));
        setFixedSize(sizeHint());
    }

    [[nodiscard]] QSize sizeHint() const override
    {
        // The same advances as x makes in paintEvent, plus the closing margin; a change to one
        // must be made in the other, or the key cap is cut off or stands off centre. The height of
        // 34 leaves 6 above and below the cap of 22.
        return {space::k12 + 16 + space::k8 + QFontMetrics(type::caption()).horizontalAdvance(kText) + space::k8 + kCap + space::k12, 34};
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        painter.setBrush(m_theme(colours::kSurfaceMuted));
        painter.drawRoundedRect(QRectF(rect()), radius::k8, radius::k8);
        qreal x = space::k12;
        paintAppIcon(painter, AppIcon::Keyboard, QRectF(x, (height() - 16) / 2.0, 16, 16), m_theme(colours::kInkMuted));
        x += 16 + space::k8;
        painter.setFont(type::caption());
        painter.setPen(m_theme(colours::kInkMuted));
        const int textWidth = QFontMetrics(type::caption()).horizontalAdvance(kText);
        painter.drawText(QRectF(x, 0, textWidth, height()), Qt::AlignVCenter | Qt::AlignLeft, kText);
        x += textWidth + space::k8;
        const QRectF cap(x, (height() - kCap) / 2.0, kCap, kCap);
        painter.setPen(QPen(m_theme(colours::kBorderStrong), 1));
        painter.setBrush(m_theme(colours::kSurface));
        // Half a pixel inwards on each side keeps the whole 1-wide outline inside the cap's
        // square.
        painter.drawRoundedRect(cap.adjusted(0.5, 0.5, -0.5, -0.5), radius::k4, radius::k4);
        painter.setFont(type::badge());
        painter.setPen(m_theme(colours::kInkSoft));
        painter.drawText(cap, Qt::AlignCenter, QStringLiteral("N"));
    }

private:
    static constexpr int kCap = 22;
    inline static const QString kText = QStringLiteral("Or press");
    ScreenTheme m_theme;
};

} // namespace

// Members are initialised in the header's order, which puts the theme before the widgets that copy
// it and the column before its effect. Only a missing project name selects the general texts; an
// empty one still gives "No tasks in ".
ProjectEmptyState::ProjectEmptyState(std::optional<QString> projectName, std::function<void()> onCreate, ScreenTheme theme,
                                     QWidget *parent)
    : QWidget(parent)
    , m_theme(std::move(theme))
    , m_illustration(new Illustration(m_motion, m_theme))
    , m_title(plainLabel(QStringLiteral("emptyTitle"),
                         projectName ? QStringLiteral("No tasks in ") + *projectName : QStringLiteral("No tasks yet"), type::title(),
                         m_theme, colours::kInk))
    , m_text(plainParagraph(QStringLiteral("emptyText"),
                            projectName ? QStringLiteral("Create your first design task to get started with this project.")
                                        : QStringLiteral("Start by creating a new design task for your team."),
                            type::body(), m_theme, colours::kInkMuted))
    , m_create(new RoleButton(QStringLiteral("createFirstTask"), QStringLiteral("Create First Task"), ButtonRole::primary, m_theme))
    , m_column(new QWidget)
    , m_fade(new QGraphicsOpacityEffect(m_column))
{
    setObjectName(QStringLiteral("projectEmptyState"));
    m_title->setAlignment(Qt::AlignCenter);
    m_text->setAlignment(Qt::AlignCenter);
    m_text->setMinimumWidth(320);
    m_text->setMaximumWidth(420);
    m_create->setKitIcon(FormIcon::Plus);
    // An empty callback is allowed: the click then does nothing.
    connect(m_create, &QAbstractButton::clicked, this, [onCreate = std::move(onCreate)] {
        if (onCreate)
            onCreate();
    });

    auto *column = new QVBoxLayout(m_column);
    column->setContentsMargins(space::k24, space::k24, space::k24, space::k24);
    column->setSpacing(space::k12);
    column->addWidget(m_illustration, 0, Qt::AlignHCenter);
    column->addWidget(m_title, 0, Qt::AlignHCenter);
    column->addWidget(m_text, 0, Qt::AlignHCenter);
    column->addSpacing(space::k8);
    column->addWidget(m_create, 0, Qt::AlignHCenter);
    column->addSpacing(space::k4);
    column->addWidget(new KeyHint(m_theme), 0, Qt::AlignHCenter);
    // Keeps the content invisible until onFrame sets the first opacity.
    m_fade->setOpacity(0);
    m_column->setGraphicsEffect(m_fade);

    auto *centred = new QWidget;
    auto *middle = new QVBoxLayout(centred);
    // Equal stretches centre the column vertically; when the space is too low they shrink to
    // nothing and the area scrolls.
    middle->addStretch();
    middle->addWidget(m_column, 0, Qt::AlignHCenter);
    middle->addStretch();
    auto *scroll = new QScrollArea;
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidgetResizable(true);
    scroll->viewport()->setAutoFillBackground(false);
    // Comes after the layout is filled and before the fill is turned off, because setWidget itself
    // turns on the content's background filling.
    scroll->setWidget(centred);
    // The area would fill its content with the platform's colour; the state paints the page.
    centred->setAutoFillBackground(false);
    auto *outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->addWidget(scroll);

    m_ticker.setSingleShot(false);
    m_ticker.setInterval(kFrame);
    connect(&m_ticker, &tk::Timer::timeout, this, &ProjectEmptyState::onFrame);
}

void ProjectEmptyState::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // Created once, so showing the board again continues from the first start time and does not
    // replay the entrance. It must exist before onFrame, which reads it unchecked.
    if (!m_motion)
        m_motion.emplace(tk::Clock::current().now());
    // Brings the column up to date at once instead of one interval later.
    onFrame();
    m_ticker.start();
}

void ProjectEmptyState::hideEvent(QHideEvent *event)
{
    QWidget::hideEvent(event);
    // The motion is kept and its time runs on: hidden at second 2 and shown again at second 12,
    // the board continues as at second 12.
    m_ticker.stop();
}

// Needs a motion; this holds because only showEvent starts the ticker, after creating it.
void ProjectEmptyState::onFrame()
{
    const QDateTime now = tk::Clock::current().now();
    m_fade->setOpacity(m_motion->opacity(now));
    // The slide: the column starts a tenth of its height below its place.
    const int below = int(m_motion->slide(now) * m_column->height());
    // This is the widget's own margin, on top of the layout's, so the content moves down inside
    // the column. A column 250 high with a slide of 0.05 gives 12.5, cut to 12.
    m_column->setContentsMargins(0, below, 0, 0);
    m_illustration->update();
}

void ProjectEmptyState::paintEvent(QPaintEvent *)
{
    // Shows through the scroll area, whose viewport and content do not fill themselves.
    QPainter(this).fillRect(rect(), m_theme(colours::kPage));
}

} // namespace oz
