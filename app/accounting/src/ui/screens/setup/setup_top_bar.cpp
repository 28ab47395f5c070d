/*
 * Lays out the setup page's bar as one row of widgets and paints the dark ground they sit on. The
 * constructor adds the back button, the mark and the texts from left to right, and paintEvent
 * fills the strip behind them. Colours are fetched while painting, or through the function handed
 * to a label, so these widgets store none.
 */
#include "accounting/src/ui/screens/setup/setup_top_bar.h"

#include "accounting/src/ui/kit/ac_colors.h"
#include "accounting/src/ui/kit/ac_icon_buttons.h"
#include "accounting/src/ui/kit/ac_icon.h"
#include "accounting/src/ui/kit/ac_label.h"
#include "core/theme/theme_tokens.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>

namespace oz::accounting {
namespace {

// The module's mark: a bank on a small blue square.
class SetupMark final : public QWidget
{
public:
    // The painting below counts on this size: the icon's 14 plus a margin of 4 on both sides makes
    // 22.
    SetupMark() { setFixedSize(22, 22); }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        painter.setBrush(AcColors::blue());
        painter.drawRoundedRect(QRectF(rect()), 5, 5);
        paintAcIcon(painter, AcIcon::bank, QRectF(4, 4, 14, 14), acWhite());
    }
};

QLabel *setupBarText(const char *objectName, const QString &text, int weight, qreal opacity)
{
    // The style is passed as a function that holds weight and opacity by value, so it can still be
    // called after this one returns.
    return acLabel(QString::fromLatin1(objectName), text, [weight, opacity] { return AcTextStyle{acFont(13.5, weight), acWhite(opacity)}; });
}

} // namespace

SetupTopBar::SetupTopBar(std::function<void()> onBack, QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("setupTopBar"));
    setFixedHeight(kHeight);
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(space::k10, 0, space::k16, 0);
    row->setSpacing(0);
    auto *back = acDarkIconButton(AcIcon::arrowLeft, QStringLiteral("Return to ozmira workspace"), {.iconSide = 18}, std::move(onBack));
    back->setObjectName(QStringLiteral("setupBack"));
    row->addWidget(back);
    row->addSpacing(space::k10);
    row->addWidget(new SetupMark);
    row->addSpacing(9);
    // The row has no spacing of its own, so the trailing blank is what separates the two words.
    row->addWidget(setupBarText("setupProductWord", QStringLiteral("ozmira "), 400, 0.55));
    row->addWidget(setupBarText("setupProductName", QStringLiteral("Finance"), 700, 1));
    row->addSpacing(space::k8);
    row->addWidget(setupBarText("setupBarTitle", QStringLiteral("· Company setup"), 400, 0.55));
    row->addStretch(1);
}

void SetupTopBar::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.fillRect(rect(), AcColors::sidebar());
    // Drawn after the fill, which would cover it; in a bar 48 high it takes y 47.
    painter.fillRect(QRect(0, height() - 1, width(), 1), AcColors::sidebarLine());
}

} // namespace oz::accounting
