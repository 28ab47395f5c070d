/*
 * Lays out and paints the card around a report. The constructor stacks three heading labels, a
 * rule and a column for the body, while paintEvent draws the background, bar and border behind
 * them. Texts and body are set separately and can be replaced at any time. Colours are kept in the
 * child widgets' palettes, so applyColors runs once at construction and again when the palette or
 * style changes.
 */
#include "accounting/src/ui/screens/reports/report_frame.h"

#include "accounting/src/ui/kit/ac_colors.h"
#include "accounting/src/ui/kit/ac_text.h"
#include "core/theme/accounting_tokens.h"
#include "core/theme/theme_tokens.h"

#include <QEvent>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QVBoxLayout>

namespace oz::accounting {
namespace {

constexpr int kReportFrameBar = 4;
constexpr qreal kReportFrameRadius = 6;

QLabel *reportFrameLabel(const char *name, const QFont &font, QWidget *parent)
{
    auto *label = new QLabel(parent);
    label->setObjectName(QLatin1String(name));
    label->setFont(font);
    // Names and titles show exactly as typed, even if they contain something that looks like
    // markup.
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true); // a long period line still fits a phone
    return label;
}

void setReportFrameColor(QLabel *label, const QColor &color)
{
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, color);
    label->setPalette(palette);
}

} // namespace

ReportFrame::ReportFrame(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("reportFrame"));
    auto *column = new QVBoxLayout(this);
    // The margins keep the children off the painted border, 1 pixel on each side, and off the bar,
    // which makes 4 + 1 = 5 at the top.
    column->setContentsMargins(1, kReportFrameBar + 1, 1, 1);
    column->setSpacing(0);
    auto *heading = new QVBoxLayout;
    heading->setContentsMargins(16, 14, 16, 12);
    heading->setSpacing(space::k4);
    m_company = reportFrameLabel("reportCompany", acFont(11, QFont::Normal, 1), this);
    m_title = reportFrameLabel("reportTitle", acFont(18, QFont::Bold), this);
    m_period = reportFrameLabel("reportPeriod", type::ac::muted(), this);
    heading->addWidget(m_company);
    heading->addWidget(m_title);
    heading->addWidget(m_period);
    column->addLayout(heading);
    auto *rule = new QWidget(this);
    rule->setObjectName(QStringLiteral("reportFrameRule"));
    rule->setFixedHeight(1);
    // A plain child widget fills itself with its palette's Window colour only when this is on, and
    // applyColors sets that colour.
    rule->setAutoFillBackground(true);
    column->addWidget(rule);
    m_bodyColumn = new QVBoxLayout;
    m_bodyColumn->setContentsMargins(16, 16, 16, 16);
    column->addLayout(m_bodyColumn, 1);
    // This comes last because it needs the labels and the rule to exist.
    applyColors();
}

void ReportFrame::setTexts(const ReportFrameTexts &texts)
{
    m_company->setText(texts.companyName.toUpper());
    m_title->setText(texts.title);
    m_period->setText(texts.period + QStringLiteral(" · Amounts in ") + texts.currencyCode);
}

void ReportFrame::setBody(QWidget *body)
{
    // Setting the shown body again must not go on, as the steps below would delete it.
    if (m_body == body)
        return;
    if (m_body) {
        // The pressed control may be inside: the old body goes on the next turn.
        m_body->hide();
        // Losing its parent also takes the old body out of m_bodyColumn, so it shares no space
        // with the new one while it waits for deletion.
        m_body->setParent(nullptr);
        m_body->deleteLater();
    }
    // m_body is a QPointer and turns null if the body is destroyed elsewhere, so the branch above
    // never touches a dead widget. A null body leaves the frame empty.
    m_body = body;
    if (body)
        m_bodyColumn->addWidget(body, 1);
}

void ReportFrame::applyColors()
{
    setReportFrameColor(m_company, AcColors::slate500());
    setReportFrameColor(m_title, AcColors::ink());
    setReportFrameColor(m_period, AcColors::slate500());
    // The rule is found by its object name, which must stay the same as the one set in the
    // constructor.
    if (auto *rule = findChild<QWidget *>(QStringLiteral("reportFrameRule"))) {
        QPalette palette = rule->palette();
        palette.setColor(QPalette::Window, AcColors::line());
        rule->setPalette(palette);
    }
}

void ReportFrame::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::PaletteChange || event->type() == QEvent::StyleChange)
        applyColors();
    QWidget::changeEvent(event);
}

void ReportFrame::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // Half a pixel of inset puts the 1 pixel pen on whole pixels: at a width of 200 the outline
    // runs from 0.5 to 199.5.
    const QRectF card = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    QPainterPath outline;
    outline.addRoundedRect(card, kReportFrameRadius, kReportFrameRadius);
    painter.fillPath(outline, AcColors::surface());
    painter.save();
    // The clip rounds the bar's top corners with the card. It is dropped before the outline is
    // drawn, or the outer half of that line would be cut off.
    painter.setClipPath(outline);
    painter.fillRect(QRectF(0, 0, width(), kReportFrameBar), AcColors::ink());
    painter.restore();
    painter.setPen(QPen(AcColors::line(), 1));
    painter.drawPath(outline);
}

} // namespace oz::accounting
