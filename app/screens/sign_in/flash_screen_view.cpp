/*
 * Builds a fixed column of brand row, tagline and animation, and paints the page colour behind it.
 * Everything is set up in the constructor; afterwards the view only repaints its background, while
 * the screen that holds it decides when to leave.
 */
#include "screens/sign_in/flash_screen_view.h"

#include "components/logo.h"
#include "components/lottie_view.h"
#include "components/plain_label.h"
#include "core/theme/theme_tokens.h"

#include <QLabel>
#include "core/assets/app_assets.h"
#include "core/theme/app_fonts.h"

#include <QHBoxLayout>
#include <QPainter>
#include <QVBoxLayout>

namespace oz {

FlashScreenView::FlashScreenView(ScreenTheme theme, QWidget *parent)
    : QWidget(parent)
    , m_theme(std::move(theme))
    , m_animation(new LottieView(AppAssets::file(QStringLiteral("assets/animations/loading.json")), QSize(150, 150)))
{
    setObjectName(QStringLiteral("flashScreen"));

    // Created without a parent; adding it to the column makes it a child of this view, which then
    // deletes it. The same goes for the labels and the animation.
    auto *brand = new QWidget;
    brand->setMaximumWidth(340);
    auto *row = new QHBoxLayout(brand);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(15);
    // This stretch and the one after the word share the spare width equally, which keeps logo and
    // word centred together.
    row->addStretch();
    row->addWidget(new Logo(60));
    QFont word = AppFonts::brand(40, 800);
    word.setLetterSpacing(QFont::AbsoluteSpacing, -1.5);
    row->addWidget(plainLabel(QStringLiteral("brandWord"), QStringLiteral("quenmar"), word, m_theme, colours::kInk));
    row->addStretch();

    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->addSpacing(100);
    column->addWidget(brand, 0, Qt::AlignHCenter);
    column->addSpacing(13);
    column->addWidget(plainLabel(QStringLiteral("tagline"), QStringLiteral("Streamlining Large-Format Printing."),
                                AppFonts::brand(15, 500), m_theme, colours::kInkMuted),
                      0, Qt::AlignHCenter);
    column->addWidget(m_animation, 0, Qt::AlignHCenter);
    // Takes up the remaining height, so the content keeps its distance from the top on tall
    // windows.
    column->addStretch();
}

void FlashScreenView::paintEvent(QPaintEvent *)
{
    // The temporary painter ends with this statement, before the child widgets are painted over
    // the background.
    QPainter(this).fillRect(rect(), m_theme(colours::kPage));
}

} // namespace oz
