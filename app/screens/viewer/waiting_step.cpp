/*
 * Builds one step as a row: a painted circle with its connector on the left, the text column on
 * the right. The state given at construction picks the tones, the icon, the fonts and the badge,
 * and nothing here changes it later. Only the pulse moves afterwards: setPulse() hands it to the
 * mark for the circle's border, while paintGlow() is given it by the caller and paints onto
 * another widget's painter. A caller that animates a step therefore has to pass the same pulse to
 * both to keep border and glow in step.
 */
#include "screens/viewer/waiting_step.h"

#include "components/app_icon.h"
#include "components/plain_label.h"
#include "components/soft_shadow.h"
#include "core/theme/theme_tokens.h"
#include "screens/viewer/pulsed_mark.h"
#include "screens/viewer/waiting_pill.h"

#include <toolkit/layout/layout.h>

#include <QLabel>
#include <QLayout>
#include <QPainter>

namespace oz {
namespace {

constexpr qreal kStepIconSide = 18;
constexpr qreal kConnectorGap = 4;
constexpr qreal kConnectorHeight = 28;

struct StepTone {
    QRgb fill;
    QRgb accent;
};

// The upcoming state leaves the switch for the muted pair at the end, so a value outside the enum
// gets a tone as well.
StepTone toneOf(StepState state)
{
    switch (state) {
    case StepState::done:
        return {colours::kSuccessSoft, colours::kSuccess};
    case StepState::active:
        return {colours::kWarningSoft, colours::kWarning};
    case StepState::upcoming:
        break;
    }
    return {colours::kSurfaceMuted, colours::kBorderStrong};
}

// The step's circle and, under it, the connector to the next step.
class StepMark final : public PulsedMark
{
public:
    // The height makes room for the connector with a gap above and below it: 38 + 2 * 4 + 28 = 74,
    // or 38 alone for the last step.
    StepMark(const WaitingStep::Content &content, ScreenTheme theme)
        : PulsedMark(QStringLiteral("waitingStepMark"),
                     QSize(WaitingStep::kCircle, WaitingStep::kCircle + (content.last ? 0 : int(2 * kConnectorGap + kConnectorHeight))))
        , m_content(content)
        , m_theme(std::move(theme))
    {
    }

protected:
    void paintMark(QPainter &painter) override
    {
        const StepTone tone = toneOf(m_content.state);
        const QColor accent = m_theme(tone.accent);
        const QRectF circle(0, 0, WaitingStep::kCircle, WaitingStep::kCircle);
        // The active border swings between 0.4 and 0.8 opacity as the pulse goes from 0 to 1; the
        // other states hold 0.3.
        const qreal borderOpacity = m_content.state == StepState::active ? 0.4 + 0.4 * pulse() : 0.3;
        painter.setPen(QPen(faded(accent, borderOpacity), 1.5));
        painter.setBrush(m_theme(tone.fill));
        // Half of the 1.5 pen lies outside the outline, so an inset of 0.75 keeps the whole stroke
        // within the 38-point circle.
        painter.drawEllipse(circle.adjusted(0.75, 0.75, -0.75, -0.75));
        const QRectF icon(circle.center() - QPointF(kStepIconSide / 2, kStepIconSide / 2), QSizeF(kStepIconSide, kStepIconSide));
        if (m_content.state == StepState::done)
            paintAppIcon(painter, AppIcon::Check, icon, accent);
        else
            paintLineDrawing(painter, m_content.icon, icon, accent);
        if (m_content.last)
            return;
        // A done step tints the way to the next one green; otherwise the line has the plain border
        // colour.
        const QColor line = m_content.state == StepState::done ? faded(m_theme(colours::kSuccess), 0.35) : m_theme(colours::kBorder);
        // Centred under the circle, from y = 38 + 4 = 42 to 70, which leaves the lower gap of 4
        // before the mark ends at 74.
        painter.fillRect(QRectF(circle.center().x() - 0.75, circle.bottom() + kConnectorGap, 1.5, kConnectorHeight), line);
    }

private:
    WaitingStep::Content m_content;
    ScreenTheme m_theme;
};

} // namespace

// The mark is built from the members, since the parameters are already moved from. This relies on
// m_content and m_theme being declared before m_mark.
WaitingStep::WaitingStep(Content content, ScreenTheme theme, QWidget *parent)
    : QWidget(parent), m_content(std::move(content)), m_theme(std::move(theme)), m_mark(new StepMark(m_content, m_theme))
{
    setObjectName(QStringLiteral("waitingStep"));
    const bool upcoming = m_content.state == StepState::upcoming;
    QLabel *title = plainLabel(QStringLiteral("waitingStepTitle"), m_content.title, AppFonts::ui(13.5, upcoming ? 500 : 700),
                               m_theme, upcoming ? colours::kInkFaint : colours::kInkSlate);
    title->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    QLabel *subtitle = plainParagraph(QStringLiteral("waitingStepSubtitle"), m_content.subtitle, AppFonts::ui(12, 400), m_theme,
                                      upcoming ? colours::kBorderStrong : colours::kInkMuted);
    auto *titleRow = new QHBoxLayout;
    titleRow->setContentsMargins(0, 0, 0, 0);
    titleRow->setSpacing(space::k8);
    titleRow->addWidget(title);
    if (m_content.state != StepState::upcoming) {
        const bool done = m_content.state == StepState::done;
        auto *badge = new WaitingPill(QStringLiteral("waitingStepBadge"), done ? QStringLiteral("Done") : QStringLiteral("Now"),
                                      {.ink = done ? colours::kSuccess : colours::kWarning,
                                       .fill = done ? colours::kSuccessSoft : colours::kWarningSoft,
                                       .fontSize = 10,
                                       .height = 18},
                                      m_theme);
        titleRow->addWidget(badge);
    }
    titleRow->addStretch();
    using namespace tk::layout;
    // The stretch under the mark holds the circle at the top when the text is taller. The space
    // under the subtitle parts this step from the next, so the last step has none.
    Row{noMargin, Spacing{0}, Column{noMargin, m_mark, stretch}, Space{space::k14},
        Column{noMargin, Spacing{0}, Space{1}, titleRow, Space{space::k2}, subtitle, Space{m_content.last ? 0 : space::k24}, stretch}}
        .attachTo(this);
}

void WaitingStep::setPulse(double pulse)
{
    if (m_content.state == StepState::active)
        m_mark->setPulse(pulse);
}

void WaitingStep::paintGlow(QPainter &painter, const QWidget *origin, double pulse) const
{
    if (m_content.state != StepState::active)
        return;
    // The circle starts at the mark's own corner, so mapping (0, 0) is enough. mapTo() needs
    // `origin` to be an ancestor of the mark.
    const QRectF circle(m_mark->mapTo(origin, QPoint(0, 0)), QSizeF(kCircle, kCircle));
    // Over a pulse from 0 to 1 the glow's opacity rises from 0.12 to 0.30 and its extent from 10
    // to 18.
    paintSoftShadow(painter, circle, kCircle / 2.0,
                    {faded(m_theme(toneOf(m_content.state).accent), 0.12 + 0.18 * pulse), {0, 0}, 10 + 8 * pulse, 1});
}

} // namespace oz
