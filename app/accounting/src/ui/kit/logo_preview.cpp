/*
 * Paints a small quotation header that shows the logo at its printed proportion. Sizes on the page
 * are given in points and scaled to the card's width, while the grey bars standing in for text use
 * plain pixels. LogoPreview passes each logo and size both to the card, which repaints, and to the
 * caption, which gives the size in millimetres. The name and bars follow the bottom of the logo
 * box, so a taller logo pushes them down.
 */
#include "accounting/src/ui/kit/logo_preview.h"

#include "accounting/src/ui/kit/ac_colors.h"
#include "accounting/src/ui/kit/ac_label.h"
#include "accounting/src/ui/kit/ac_text.h"
#include "core/theme/theme_tokens.h"

#include <QLabel>
#include <QPainter>
#include <QVBoxLayout>

#include <cmath>

namespace oz::accounting {
namespace {

constexpr double kPreviewPageWidth = 595.28;
// 380 / 595.28 is about 0.638, so the 40-point margin is drawn about 25.5 pixels wide.
constexpr double kPreviewScale = LogoPreview::kCardWidth / kPreviewPageWidth;
constexpr double kPreviewMargin = 40;
constexpr double kPreviewBand = 6;
constexpr double kPreviewBelowBand = 26;

double previewPoints(double points)
{
    return points * kPreviewScale;
}

QString previewMillimetres(double points)
{
    // Rounded to the nearest whole number for the caption: 39.6 is shown as 40. The drawing uses
    // the unrounded points.
    return QString::number(std::lround(logoMillimetres(points)));
}

} // namespace

class LogoPreviewCard final : public QWidget
{
public:
    LogoPreviewCard() { setFixedSize(LogoPreview::kCardWidth, LogoPreview::kCardHeight); }

    void setLogo(const QImage &logo, LogoSize size, const QString &companyName)
    {
        m_logo = logo;
        m_size = size;
        m_companyName = companyName;
        update();
    }

    [[nodiscard]] QRectF logoBox() const
    {
        // The top edge lies (6 + 26) points down, about 20.4 pixels. The size is not limited here;
        // the clip in paintEvent cuts off what passes the card's edge.
        return {previewPoints(kPreviewMargin), previewPoints(kPreviewBand + kPreviewBelowBand), previewPoints(m_size.width),
                previewPoints(m_size.height)};
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        // Moved in by half a pixel so the one-pixel border lies on whole pixels inside the widget
        // rather than across its edge.
        const QRectF card = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
        painter.setPen(QPen(AcColors::line(), 1));
        painter.setBrush(AcColors::surface());
        painter.drawRoundedRect(card, 8, 8);
        // Set after the border is drawn, so a logo or bar that is too large can't paint over the
        // straight edges.
        painter.setClipRect(rect().adjusted(1, 1, -1, -1));
        const QColor dark = AcColors::ink();
        const QColor grey = AcColors::slate100();
        painter.fillRect(QRectF(0, 0, width(), previewPoints(kPreviewBand)), dark);

        const QRectF box = logoBox();
        if (m_logo.isNull()) {
            painter.fillRect(box, AcColors::slate50());
            painter.setPen(QPen(AcColors::line(), 1, Qt::DashLine));
            painter.setBrush(Qt::NoBrush);
            painter.drawRect(box);
            // A third of the box height, held between 7 and 11: a height of 15 gives 7, 27 gives 9
            // and 60 gives 11.
            painter.setFont(acFont(std::max(7.0, std::min(11.0, box.height() / 3))));
            painter.setPen(AcColors::slate500());
            painter.drawText(box, Qt::AlignCenter, QStringLiteral("Your logo"));
        } else {
            painter.drawImage(box, m_logo);
        }
        const double left = previewPoints(kPreviewMargin);
        double top = box.bottom() + previewPoints(8);
        painter.setFont(acFont(previewPoints(15), QFont::Bold));
        painter.setPen(dark);
        const QString name = m_companyName.isEmpty() ? QStringLiteral("Company name") : m_companyName;
        const double nameHeight = QFontMetricsF(painter.font()).height();
        // The name gets half the card and is shortened to fit, which leaves the right side for the
        // title.
        painter.drawText(QRectF(left, top, width() / 2.0, nameHeight), Qt::AlignLeft | Qt::AlignVCenter,
                         acElided(painter.font(), name, width() / 2.0));
        top += nameHeight + 4;
        painter.fillRect(QRectF(left, top, 90, 4), grey);
        painter.fillRect(QRectF(left, top + 8, 70, 4), grey);

        painter.setFont(acFont(previewPoints(19), QFont::Bold, previewPoints(1.5)));
        const QString title = QStringLiteral("QUOTATION");
        const double titleWidth = acTextWidth(painter.font(), title);
        // Placed from the measured width so that it ends at the right margin, level with the top
        // of the logo.
        painter.drawText(QRectF(width() - left - titleWidth, box.top(), titleWidth, QFontMetricsF(painter.font()).height()),
                         Qt::AlignRight | Qt::AlignTop, title);

        // Normally starts at 250 × 0.62 = 155. A tall logo moves it down to top + 24, which is 12
        // pixels below the second grey bar, as that one ends at top + 12.
        double lines = std::max(top + 24, height() * 0.62);
        painter.fillRect(QRectF(left, lines, width() - 2 * left, 8), dark);
        for (int line = 0; line < 4; ++line) {
            // From a start of 155 the bars lie at 171, 187, 203 and 219, the last ending at 223
            // within the 250-pixel card.
            lines += 16;
            painter.fillRect(QRectF(left, lines, width() - 2 * left, 4), grey);
        }
    }

private:
    QImage m_logo;
    LogoSize m_size{kLogoDefaultWidth, kLogoDefaultHeight};
    QString m_companyName;
};

LogoPreview::LogoPreview(QWidget *parent)
    : QWidget(parent), m_card(new LogoPreviewCard), m_caption(acLabel(QStringLiteral("logoPreviewCaption"), {}, &AcText::muted))
{
    setObjectName(QStringLiteral("logoPreview"));
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(space::k8);
    column->addWidget(acLabel(QStringLiteral("logoPreviewEyebrow"), QStringLiteral("PREVIEW"), &AcText::eyebrow));
    column->addWidget(m_card);
    column->addWidget(m_caption);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    // Gives the caption its first text and shows the placeholder at the default size until a logo
    // is set.
    setLogo(QImage(), {kLogoDefaultWidth, kLogoDefaultHeight}, {});
}

void LogoPreview::setLogo(const QImage &logo, LogoSize size, const QString &companyName)
{
    m_card->setLogo(logo, size, companyName);
    m_caption->setText(QStringLiteral("Prints at ") + previewMillimetres(size.width) + QStringLiteral(" × ") +
                       previewMillimetres(size.height) + QStringLiteral(" mm"));
}

} // namespace oz::accounting
