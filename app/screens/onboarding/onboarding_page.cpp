/*
 * Builds a scrolling page around a centred card, and a header with the logo and the brand word.
 * The constructor nests the widgets: scroll area, centring widget, card, then the column that
 * takes the content. Margins and card width are left to resizeEvent, which derives them from the
 * page's width. Page and card paint their own backgrounds and ask the theme for the colours at
 * each paint.
 */
#include "screens/onboarding/onboarding_page.h"

#include "components/app_icon.h"
#include "components/logo.h"
#include "components/plain_label.h"
#include "components/role_button.h"
#include "components/slim_scroll_area.h"
#include "core/theme/theme_tokens.h"

#include <toolkit/layout/layout.h>
#include <toolkit/navigation/navigator.h>

#include <QLabel>
#include <QPainter>
#include <QScrollArea>
#include <QVBoxLayout>

namespace oz {

namespace {

constexpr int kCardRadius = 20;

// The card itself: a white rounded surface with a hairline border.
class CardSurface final : public QWidget
{
public:
    explicit CardSurface(ScreenTheme theme) : m_theme(std::move(theme)) { setObjectName(QStringLiteral("onboardingCard")); }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(QPen(m_theme(colours::kBorder), 1));
        painter.setBrush(m_theme(colours::kSurface));
        // The half-pixel inset keeps the one-wide border inside the widget; drawn on the very
        // edge, half of it would be cut off.
        painter.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), kCardRadius, kCardRadius);
    }

private:
    ScreenTheme m_theme;
};

} // namespace

OnboardingPage::OnboardingPage(ScreenTheme theme, Back back, QWidget *parent)
    : QWidget(parent)
    , m_theme(std::move(theme))
    , m_scroll(new QScrollArea(this))
    , m_card(new CardSurface(m_theme))
    , m_column(new QVBoxLayout(m_card))
{
    m_scroll->setFrameShape(QFrame::NoFrame);
    // Lets the centring widget grow to the viewport, which gives the stretches around the card
    // room to centre it.
    m_scroll->setWidgetResizable(true);
    m_scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    keepSlimScrollBar(m_scroll, m_theme);
    auto *centre = new QWidget;
    using namespace tk::layout;
    Column{noMargin, stretch, Row{stretch, m_card, stretch}, stretch}.attachTo(centre);
    // As high as its column at the card's width: wrapped paragraphs take the lines they need.
    m_card->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Preferred);
    m_column->setSpacing(0);
    m_scroll->setWidget(centre);

    if (back == Back::arrow) {
        m_back = new RoleButton(QStringLiteral("backButton"), QString(), ButtonRole::ghost, m_theme, this);
        m_back->setAccessibleName(QStringLiteral("Back"));
        m_back->setKitIcon(AppIcon::ArrowBack);
        m_back->setRound(true);
        m_back->setFixedSize(40, 40);
        // The navigator is looked up at the click, not at construction; without one the click does
        // nothing.
        connect(m_back, &QAbstractButton::clicked, this, [this] {
            if (tk::Navigator *navigator = tk::Navigator::of(this))
                navigator->pop();
        });
    }
}

void OnboardingPage::paintEvent(QPaintEvent *)
{
    QPainter(this).fillRect(rect(), m_theme(colours::kPage));
}

void OnboardingPage::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    // A page 500 wide gives an inset of 35, vertical margins of 17 and a card of 430; at 1000 the
    // inset is 70 and the card stops at 640.
    const int inset = qRound(width() / kInsetDivisor);
    m_scroll->setGeometry(rect());
    m_scroll->widget()->layout()->setContentsMargins(inset, inset / 2, inset, inset / 2);
    m_column->setContentsMargins(inset, inset / 2, inset, inset / 2);
    m_card->setFixedWidth(qMin(kMaxCardWidth, width() - 2 * inset));
    // The arrow is in no layout, so it is placed by hand and stays put over the scrolling content.
    if (m_back) {
        m_back->move(16, 16);
        m_back->raise();
    }
}

// The header is returned without a parent, so the caller must place it in a layout or delete it.
QWidget *brandHeader(const ScreenTheme &theme, int logoSide)
{
    auto *header = new QWidget;
    header->setObjectName(QStringLiteral("brandHeader"));
    QFont word = type::title();
    word.setLetterSpacing(QFont::AbsoluteSpacing, -0.4);
    using namespace tk::layout;
    Row{noMargin, Spacing{10}, stretch, new Logo(logoSide),
        plainLabel(QStringLiteral("brandWord"), QStringLiteral("quenmar"), word, theme, colours::kInk), stretch}
        .attachTo(header);
    return header;
}

} // namespace oz
