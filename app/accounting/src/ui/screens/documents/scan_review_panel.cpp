/*
 * Turns a bill reading into a tinted box of rows. The confidence picks the headline and a tone,
 * and that tone colours the receipt icon, the headline, the frame and the fill. The constructor
 * builds the rows once and the panel keeps nothing of the scan but the tone, so another reading
 * needs a new panel. Colours are looked up through callbacks or while painting instead of being
 * stored in the panel.
 */
#include "accounting/src/ui/screens/documents/scan_review_panel.h"

#include "accounting/src/ui/kit/ac_button.h"
#include "accounting/src/ui/kit/ac_colors.h"
#include "accounting/src/ui/kit/ac_icon_view.h"
#include "accounting/src/ui/kit/ac_label.h"
#include "core/theme/accounting_tokens.h"
#include "core/theme/theme_tokens.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QVBoxLayout>

#include <algorithm>

namespace oz::accounting {
namespace {

constexpr qreal kScanReviewRadius = 10;

struct ScanReviewColors {
    QColor text;
    QColor box;
};

// Tones other than positive and warning share the red pair, so the negative tone of a low
// confidence ends up in the default branch.
ScanReviewColors scanReviewColors(AcTone tone)
{
    switch (tone) {
    case AcTone::positive:
        return {AcColors::green700(), AcColors::green50()};
    case AcTone::warning:
        return {AcColors::amber700(), AcColors::amber50()};
    default:
        return {AcColors::red700(), AcColors::red50()};
    }
}

// The colour is a function, not a value, so the icon view can ask for it again when it needs it.
struct ScanCheckLook {
    AcIcon icon;
    std::function<QColor()> color;
};

// Info leaves the switch for the final return, which also catches a value outside the enum. With
// no default, a compiler that checks switches can point out a newly added level.
ScanCheckLook scanCheckLook(ScanCheckLevel level)
{
    switch (level) {
    case ScanCheckLevel::error:
        return {AcIcon::errorCircle, [] { return AcColors::red(); }};
    case ScanCheckLevel::warning:
        return {AcIcon::warning, [] { return AcColors::amber(); }};
    case ScanCheckLevel::info:
        break;
    }
    return {AcIcon::info, [] { return AcColors::slate500(); }};
}

QWidget *scanCheckRow(const ScanCheck &check)
{
    auto *row = new QWidget;
    row->setObjectName(QStringLiteral("scanCheck"));
    auto *line = new QHBoxLayout(row);
    line->setContentsMargins(0, 0, 0, 0);
    line->setSpacing(space::k8);
    const ScanCheckLook look = scanCheckLook(check.level);
    // Aligned to the top so the icon stays beside the first line when the message takes several;
    // the message's stretch of 1 gives it the remaining width.
    line->addWidget(new AcIconView(look.icon, 14, look.color), 0, Qt::AlignTop);
    line->addWidget(acParagraph(QStringLiteral("scanCheckMessage"), check.message, [] {
                        return AcTextStyle{acFont(12.5), AcColors::ink2()};
                    }),
                    1);
    return row;
}

} // namespace

// Low confidence shares the last return with any unknown value, so what isn't recognised gets the
// most cautious headline.
ScanHeadline scanHeadline(ScanConfidence confidence)
{
    switch (confidence) {
    case ScanConfidence::high:
        return {QStringLiteral("Read with high confidence. Check it against the invoice and save."), AcTone::positive};
    case ScanConfidence::medium:
        return {QStringLiteral("Read, but some details need a look before you save."), AcTone::warning};
    case ScanConfidence::low:
        break;
    }
    return {QStringLiteral("Parts of this invoice need checking before you save."), AcTone::negative};
}

// Sorts a copy, leaving the scan as it was. The comparison relies on the enum being declared as
// error, warning, info. The sort must be stable to keep the reading order within a level: info A,
// error B, warning C, error D becomes B, D, C, A.
std::vector<ScanCheck> scanChecksByLevel(const std::vector<ScanCheck> &checks)
{
    std::vector<ScanCheck> ordered = checks;
    std::stable_sort(ordered.begin(), ordered.end(),
                     [](const ScanCheck &a, const ScanCheck &b) { return int(a.level) < int(b.level); });
    return ordered;
}

ScanReviewPanel::ScanReviewPanel(const BillScan &scan, std::function<void()> addSupplier, QWidget *parent)
    : QWidget(parent), m_tone(scanHeadline(scan.confidence).tone)
{
    setObjectName(QStringLiteral("scanReview"));
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(14, 12, 14, 12);
    column->setSpacing(space::k8);

    const ScanHeadline headline = scanHeadline(scan.confidence);
    // A local copy lets the colour callbacks below capture the tone by value instead of holding on
    // to the panel.
    const AcTone tone = m_tone;
    auto *top = new QHBoxLayout;
    top->setSpacing(space::k8);
    top->addWidget(new AcIconView(AcIcon::receipt, 16, [tone] { return scanReviewColors(tone).text; }), 0, Qt::AlignTop);
    top->addWidget(acParagraph(QStringLiteral("scanHeadline"), headline.text,
                               [tone] { return AcTextStyle{type::ac::button(), scanReviewColors(tone).text}; }),
                   1);
    // A bill read once has 1 attempt and gets no such label.
    if (scan.attempts > 1) {
        QLabel *twice = acLabel(QStringLiteral("scanReadTwice"), QStringLiteral("Read twice"), &AcText::muted);
        twice->setToolTip(QStringLiteral("The first reading didn't add up, so the invoice was read a second time."));
        top->addWidget(twice, 0, Qt::AlignTop);
    }
    column->addLayout(top);

    for (const ScanCheck &check : scanChecksByLevel(scan.checks))
        column->addWidget(scanCheckRow(check));

    // An empty std::function counts as false. The test has to come before the callback is moved
    // into the button.
    if (addSupplier) {
        auto *add = acButton(QStringLiteral("Add ") + scan.supplier.name.value_or(QString()) + QStringLiteral(" as a supplier"),
                                 ButtonRole::secondary, std::move(addSupplier));
        add->setObjectName(QStringLiteral("scanAddSupplier"));
        add->setKitIcon(acKitIcon(AcIcon::users));
        add->setButtonSize(ButtonSize::small);
        column->addWidget(add, 0, Qt::AlignLeft);
    }
}

void ScanReviewPanel::paintEvent(QPaintEvent *)
{
    const ScanReviewColors colors = scanReviewColors(m_tone);
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    QColor frame = colors.text;
    // The frame is the text colour at 35 percent opacity, so it stays in the tone without
    // competing with the headline.
    frame.setAlphaF(0.35);
    painter.setPen(QPen(frame, 1));
    painter.setBrush(colors.box);
    // A pen one pixel wide is centred on the path, so the half-pixel inset keeps the whole stroke
    // inside the widget: at a width of 200 the path runs from 0.5 to 199.5.
    painter.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), kScanReviewRadius, kScanReviewRadius);
}

} // namespace oz::accounting
