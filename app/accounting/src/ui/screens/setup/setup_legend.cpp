/*
 * Builds the static column of a title, an introduction and three numbered steps. SetupLegend
 * stacks them from top to bottom, and each step pairs a circle painted by SetupStepNumber with a
 * title and a line of text. Nothing here changes after construction.
 */
#include "accounting/src/ui/screens/setup/setup_legend.h"

#include "accounting/src/ui/kit/ac_colors.h"
#include "accounting/src/ui/kit/ac_label.h"
#include "core/theme/accounting_tokens.h"
#include "core/theme/theme_tokens.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QVBoxLayout>

namespace oz::accounting {
namespace {

// A step's number in an outlined circle.
class SetupStepNumber final : public QWidget
{
public:
    // The fixed square keeps the outline a circle, whatever room the row has.
    explicit SetupStepNumber(int number) : m_number(number) { setFixedSize(24, 24); }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(QPen(AcColors::lineStrong(), 1));
        painter.setBrush(AcColors::surface());
        // The pen is 1 wide and centred on the path, so the path is drawn half a pixel in: in a 24
        // by 24 widget it runs from 0.5 to 23.5 and the outline just reaches the edges without
        // being cut off.
        painter.drawEllipse(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5));
        painter.setFont(type::ac::label());
        // drawText() uses the pen for its colour, so the outline's pen is replaced only once the
        // circle is drawn.
        painter.setPen(AcColors::ink2());
        painter.drawText(rect(), Qt::AlignCenter, QString::number(m_number));
    }

private:
    int m_number;
};

QWidget *setupStepView(int number, const QString &title, const QString &line)
{
    auto *step = new QWidget;
    step->setObjectName(QStringLiteral("setupStep"));
    auto *row = new QHBoxLayout(step);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(space::k12);
    // Keeps the circle level with the step's title when the line under it wraps.
    row->addWidget(new SetupStepNumber(number), 0, Qt::AlignTop);
    auto *texts = new QVBoxLayout;
    texts->setSpacing(space::k2);
    texts->addWidget(acLabel(QStringLiteral("setupStepTitle"), title, [] { return AcTextStyle{type::ac::total(), AcColors::ink()}; }));
    texts->addWidget(acParagraph(QStringLiteral("setupStepLine"), line, &AcText::muted));
    row->addLayout(texts, 1);
    return step;
}

} // namespace

SetupLegend::SetupLegend(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("setupLegend"));
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    // Zero, because the gaps differ and are set one by one with addSpacing(); a spacing of the
    // layout itself would be added to them.
    column->setSpacing(0);
    column->addWidget(acParagraph(QStringLiteral("setupTitle"), QStringLiteral("Set up your books"), [] {
        return AcTextStyle{acFont(22, 600, -0.3), AcColors::ink()};
    }));
    column->addSpacing(space::k8);
    column->addWidget(acParagraph(QStringLiteral("setupIntro"),
                                  QStringLiteral("Tell us where the business is registered for tax. We create the chart of accounts, "
                                                 "local tax codes and filing calendar for you – everything stays editable."),
                                  [] { return AcTextStyle{type::ac::body(), AcColors::slate600()}; }));
    column->addSpacing(22);
    column->addWidget(setupStepView(1, QStringLiteral("Company"), QStringLiteral("Legal name, address and tax registration")));
    column->addSpacing(space::k14);
    column->addWidget(setupStepView(2, QStringLiteral("Currency & year"), QStringLiteral("Base currency and financial year")));
    column->addSpacing(space::k14);
    column->addWidget(setupStepView(3, QStringLiteral("Tax filing"), QStringLiteral("Return frequency and first period")));
    // Takes up the spare height, so the steps keep together at the top when the column is taller
    // than its content.
    column->addStretch(1);
}

} // namespace oz::accounting
