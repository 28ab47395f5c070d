/*
 * Builds a page whose large title and body move together in one outer scroll area under a fixed
 * bar. Scroll changes of the outer area, and of a body that scrolls itself, meet in followScroll,
 * which derives the bar's title opacity and scrolled-under state from the current positions. Wheel
 * events for such a body pass through the event filter first, which spends them on the header or
 * the pull before the body sees them.
 */
#include "components/phone_kit/mobile_tab_page.h"

#include "components/phone_kit/mobile_page_bar.h"
#include "components/phone_kit/mobile_tokens.h"
#include "components/phone_kit/overlap_padding.h"
#include "components/pull_to_refresh.h"
#include "core/theme/app_fonts.h"

#include <QFontMetrics>
#include <QPainter>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>
#include <QWheelEvent>

namespace oz {
namespace {

// The Apple title keeps a few points of air under the bar above it.
constexpr int kAppleLargeTitle = 58;
constexpr int kMaterialLargeTitle = 88;
// The last points of the large title's way under the bar fade the bar's own title in.
constexpr int kTitleFade = 16;

// The title in large type in the strip above the body, scrolled away with it.
class LargeTitle final : public QWidget
{
public:
    LargeTitle(PhoneLook look, ScreenTheme theme, QWidget *parent) : QWidget(parent), m_look(look), m_theme(std::move(theme))
    {
        setObjectName(QStringLiteral("mobilePageTitle"));
        // The title lies over the padding widget, so clicks in its strip have to pass through to
        // what is beneath.
        setAttribute(Qt::WA_TransparentForMouseEvents);
    }

    void setText(const QString &text)
    {
        m_text = text;
        update();
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.setPen(m_theme(MobileTokens::ink));
        painter.setFont(m_look == PhoneLook::apple ? AppFonts::ui(34, 700) : AppFonts::ui(28, 400));
        const QRect box = rect().adjusted(space::k16, 0, -space::k16, m_look == PhoneLook::apple ? -space::k8 : -space::k20);
        painter.drawText(box, Qt::AlignLeft | Qt::AlignBottom, QFontMetrics(painter.font()).elidedText(m_text, Qt::ElideRight, box.width()));
    }

private:
    PhoneLook m_look;
    ScreenTheme m_theme;
    QString m_text;
};

} // namespace

MobileTabPage::MobileTabPage(const QString &title, std::vector<MobileBarIcon> actions, QWidget *body, ScreenTheme theme, QWidget *parent)
    : MobileTabPage(Params{.title = title, .actions = std::move(actions), .body = body}, std::move(theme), parent)
{
}

// The initialisers depend on the member order: the ground must be known before the Material bar
// takes it over, and the padding must exist before it becomes the large title's parent. The Apple
// bar keeps the surface colour whatever ground the page has.
MobileTabPage::MobileTabPage(Params params, ScreenTheme theme, QWidget *parent)
    : QWidget(parent), m_theme(std::move(theme)), m_look(phoneLook()), m_title(params.title),
      m_background(params.background.value_or(MobileTokens::slate50)),
      m_bar(new MobilePageBar({.title = params.title,
                               .actions = std::move(params.actions),
                               .background = m_look == PhoneLook::apple ? colours::kSurface : m_background},
                              m_theme)),
      m_scroll(new QScrollArea), m_padding(new OverlapPadding(params.body ? params.body : new QWidget)),
      m_largeTitle(new LargeTitle(m_look, m_theme, m_padding)),
      m_scrollingBody(qobject_cast<QAbstractScrollArea *>(params.body))
{
    setObjectName(QStringLiteral("mobileTabPage"));
    static_cast<LargeTitle *>(m_largeTitle)->setText(m_title);
    m_scroll->setObjectName(QStringLiteral("mobilePageScroll"));
    m_scroll->setFrameShape(QFrame::NoFrame);
    m_scroll->setWidgetResizable(true);
    m_scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_scroll->viewport()->setAutoFillBackground(false);
    m_padding->setOverlap(largeTitleHeight());
    // setWidget turns the widget's background fill on, so switching it off has to come afterwards.
    m_scroll->setWidget(m_padding);
    // The page paints the ground; the area would fill its content with the platform's.
    m_padding->setAutoFillBackground(false);
    m_scroll->viewport()->installEventFilter(this);
    m_padding->installEventFilter(this);
    connect(m_scroll->verticalScrollBar(), &QScrollBar::valueChanged, this, [this] { followScroll(); });
    if (m_scrollingBody) {
        m_scrollingBody->viewport()->installEventFilter(this);
        connect(m_scrollingBody->verticalScrollBar(), &QScrollBar::valueChanged, this, [this] { followScroll(); });
    }
    if (params.onRefresh)
        m_pull = new PullToRefresh(m_scroll, std::move(params.onRefresh), m_theme(MobileTokens::accent), m_theme);
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->addWidget(m_bar);
    column->addWidget(m_scroll, 1);
    // The scroll bars report changes only, so the first state is set by hand; otherwise the bar's
    // title would start at its default full opacity beside the large one.
    followScroll();
}

// The page, the bar and the large title each hold their own copy of the text, so all three are set
// together.
void MobileTabPage::setTitle(const QString &title)
{
    m_title = title;
    m_bar->setTitle(title);
    static_cast<LargeTitle *>(m_largeTitle)->setText(title);
}

void MobileTabPage::setActions(std::vector<MobileBarIcon> actions)
{
    m_bar->setActions(std::move(actions));
}

int MobileTabPage::largeTitleHeight() const
{
    return m_look == PhoneLook::apple ? kAppleLargeTitle : kMaterialLargeTitle;
}

// With the 58-point Apple title scrolled by 20, this is the bar's height plus 38; past 58 only the
// bar counts.
int MobileTabPage::headerExtent() const
{
    return m_bar->height() + std::max(0, largeTitleHeight() - m_scroll->verticalScrollBar()->value());
}

void MobileTabPage::followScroll()
{
    const int scrolled = m_scroll->verticalScrollBar()->value();
    // In the Apple look the fade runs from 42 to 58 points of scroll: at 50 it gives (50 - 42) /
    // 16 = 0.5. In the Material look it runs from 72 to 88.
    m_bar->setTitleOpacity(std::clamp(qreal(scrolled - (largeTitleHeight() - kTitleFade)) / kTitleFade, 0.0, 1.0));
    const bool bodyScrolled = m_scrollingBody && m_scrollingBody->verticalScrollBar()->value() > 0;
    m_bar->setScrolledUnder(scrolled >= largeTitleHeight() || bodyScrolled);
}

// Returns true when the header or the pull took the wheel step, which keeps it from the body. It
// needs m_scrollingBody, which eventFilter checks before calling.
bool MobileTabPage::coordinateWheel(QEvent *event)
{
    const auto *wheel = static_cast<QWheelEvent *>(event);
    // Positive means scrolling up. Exact pixel deltas are preferred; otherwise each 120 units of
    // angle count as one notch.
    const qreal up = !wheel->pixelDelta().isNull() ? wheel->pixelDelta().y() : wheel->angleDelta().y() / 120.0 * PullToRefresh::kPullPerNotch;
    QScrollBar *outer = m_scroll->verticalScrollBar();
    // setValue clamps at the end of the range, and the step is used up whole: from 50 with a
    // maximum of 58, a step of -30 stops at 58 and the other 22 points do not reach the body.
    if (up < 0 && outer->value() < outer->maximum()) {
        outer->setValue(outer->value() - qRound(up));
        return true;
    }
    // Upward steps reach the header only once the body stands at its own top; until then the body
    // scrolls as usual.
    if (up > 0 && m_scrollingBody->verticalScrollBar()->value() <= m_scrollingBody->verticalScrollBar()->minimum()) {
        if (outer->value() > outer->minimum()) {
            outer->setValue(outer->value() - qRound(up));
            return true;
        }
        // The body's overscroll at the top is the page's own pull.
        if (m_pull) {
            m_pull->pullBy(up);
            return true;
        }
    }
    return false;
}

// Watches three widgets: the outer viewport's size sets the scroll range, the padding's width sets
// the title's, and the body's wheel is shared out. Resize events are still passed on after they
// are handled.
bool MobileTabPage::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_scroll->viewport() && event->type() == QEvent::Resize) {
        // A body that scrolls itself fills the area once the header has collapsed.
        if (m_scrollingBody)
            m_padding->setMinimumHeight(m_scroll->viewport()->height() + largeTitleHeight());
        followScroll();
    }
    // No layout places the large title, so its geometry must follow the padding's width here.
    if (watched == m_padding && event->type() == QEvent::Resize)
        m_largeTitle->setGeometry(0, 0, m_padding->width(), largeTitleHeight());
    if (m_scrollingBody && watched == m_scrollingBody->viewport() && event->type() == QEvent::Wheel)
        return coordinateWheel(event);
    return QWidget::eventFilter(watched, event);
}

void MobileTabPage::paintEvent(QPaintEvent *)
{
    QPainter(this).fillRect(rect(), m_theme(m_background));
}

} // namespace oz
