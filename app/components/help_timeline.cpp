/*
 * Builds a centred column of mark, heading, picture and sentence, all in the constructor. The
 * layout makes the widgets children of the view, which then owns them. Only the mark has paint
 * code of its own; the rest are labels that are set once.
 */
#include "components/help_timeline.h"

#include "components/plain_label.h"
#include "components/toast/toast_icon.h"
#include "core/assets/app_assets.h"
#include "core/theme/app_fonts.h"
#include "core/theme/theme_tokens.h"

#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QVBoxLayout>

namespace oz {
namespace {

constexpr int kInfoMarkSide = 60;
constexpr int kPictureWidth = 225;
constexpr int kSpacing = 20;
constexpr QRgb kHelpInk = 0xFF212121; // fixed: the help reads the same in both looks

class InfoMark final : public QWidget
{
public:
    InfoMark() { setFixedSize(kInfoMarkSide, kInfoMarkSide); }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        // The inset of 4 on each side leaves the icon a square of 52 within the 60.
        paintToastIcon(painter, ToastIcon::infoCircle, QRectF(rect()).adjusted(4, 4, -4, -4), QColor::fromRgba(colours::kPrimary));
    }
};

} // namespace

HelpTimeline::HelpTimeline(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("helpTimeline"));
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(kSpacing);
    column->addWidget(new InfoMark, 0, Qt::AlignHCenter);

    auto *heading = new QLabel(QStringLiteral("How the Timeline works"));
    heading->setObjectName(QStringLiteral("helpHeading"));
    // Plain text keeps the label from looking for markup in its words.
    heading->setTextFormat(Qt::PlainText);
    heading->setFont(AppFonts::ui(24, 600));
    heading->setAlignment(Qt::AlignCenter);
    column->addWidget(heading);

    auto *picture = new QLabel;
    picture->setObjectName(QStringLiteral("helpPicture"));
    const QPixmap image(AppAssets::file(kPicture));
    // Without a readable picture the label stays empty but keeps its width.
    if (!image.isNull()) {
        // Scaled to device pixels and then marked with the ratio, so it stays sharp on a dense
        // screen: at a ratio of 2 the image is 450 pixels wide and still takes 225 in the layout.
        QPixmap scaled = image.scaledToWidth(int(kPictureWidth * devicePixelRatioF()), Qt::SmoothTransformation);
        scaled.setDevicePixelRatio(devicePixelRatioF());
        picture->setPixmap(scaled);
    }
    picture->setFixedWidth(kPictureWidth);
    picture->setAlignment(Qt::AlignCenter);
    column->addWidget(picture, 0, Qt::AlignHCenter);

    auto *text = new QLabel(QStringLiteral("The timeline shows the sequence of stages and milestones for a project."));
    text->setObjectName(QStringLiteral("helpText"));
    text->setTextFormat(Qt::PlainText);
    text->setWordWrap(true);
    text->setFont(AppFonts::ui(16, 400));
    text->setAlignment(Qt::AlignCenter);
    text->setStyleSheet(plainTextStyle(QColor::fromRgba(kHelpInk)));
    column->addWidget(text);
}

} // namespace oz
