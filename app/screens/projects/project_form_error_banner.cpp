/*
 * Lays out an error mark beside a title, a line of advice and a link, over a rounded band that it
 * paints itself. It keeps no state about the error and does not hide itself: a click on the link
 * only runs the callback given at construction.
 */
#include "screens/projects/project_form_error_banner.h"

#include "components/form_kit/form_icon.h"
#include "components/plain_label.h"
#include "components/role_button.h"
#include "components/tinted_tile.h"
#include "core/theme/theme_tokens.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QVBoxLayout>

namespace oz {
namespace {

// Serves as both the tile's size and the icon's, so the mark fills its tile without a margin.
constexpr int kBannerMarkSide = 24;
// A circle of radius 8.5 around (12, 12), drawn as two half arcs, with a stem and a very short
// stroke as the dot of the exclamation mark.
constexpr const char *kBannerErrorMark = R"(<path d="M12 3.5a8.5 8.5 0 1 0 0 17a8.5 8.5 0 1 0 0-17z"/><path d="M12 7.5v5.5"/><path d="M12 16.3v.2"/>)";

} // namespace

ProjectFormErrorBanner::ProjectFormErrorBanner(std::function<void()> onTryAgain, ScreenTheme theme, QWidget *parent)
    : QWidget(parent)
    , m_theme(std::move(theme))
    , m_tryAgain(new RoleButton(QStringLiteral("tryAgainLink"), QStringLiteral("Try again"), ButtonRole::text, m_theme))
{
    setObjectName(QStringLiteral("createProjectErrorBanner"));
    m_tryAgain->setAccent(colours::kDanger);
    QFont underlined = type::buttonSmall();
    underlined.setUnderline(true);
    m_tryAgain->setLabelFont(underlined);
    // The button's click is tied to the banner's lifetime, and an empty callback makes it do
    // nothing.
    connect(m_tryAgain, &QAbstractButton::clicked, this, [onTryAgain = std::move(onTryAgain)] {
        if (onTryAgain)
            onTryAgain();
    });

    auto *mark = new TintedTile({.fill = 0, .icon = kBannerErrorMark, .iconColour = colours::kDanger, .iconSide = kBannerMarkSide}, m_theme);
    mark->setFixedSize(kBannerMarkSide, kBannerMarkSide);
    auto *texts = new QVBoxLayout;
    texts->setSpacing(space::k2);
    texts->addWidget(plainLineLabel(QStringLiteral("bannerTitle"), QStringLiteral("Failed to Create Project"), type::heading(), m_theme,
                                    colours::kDanger));
    texts->addWidget(plainParagraph(QStringLiteral("bannerLine"), QStringLiteral("Try again after filling all the required inputs"),
                                    type::bodySmall(), m_theme, colours::kInk));
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(space::k16, space::k12, space::k16, space::k12);
    row->setSpacing(space::k12);
    row->addWidget(mark, 0, Qt::AlignTop);
    texts->addWidget(m_tryAgain, 0, Qt::AlignLeft);
    // The stretch gives the texts all the width the mark leaves. Adding them to the banner's row
    // also makes the labels and the link its children, which it then owns.
    row->addLayout(texts, 1);
}

void ProjectFormErrorBanner::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(m_theme(colours::kDanger), 1));
    painter.setBrush(m_theme(colours::kDangerSoft));
    // The inset of half a pixel keeps the 1-wide border from being clipped at the widget's edges.
    painter.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), radius::k8, radius::k8);
}

} // namespace oz
