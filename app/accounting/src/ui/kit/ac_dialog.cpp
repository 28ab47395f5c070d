#include "accounting/src/ui/kit/ac_dialog.h"

#include "accounting/src/ui/kit/ac_colors.h"
#include "accounting/src/ui/kit/ac_label.h"
#include "accounting/src/ui/kit/ac_routes.h"
#include "accounting/src/ui/kit/ac_rule.h"
#include "accounting/src/ui/kit/ac_scope.h"
#include "accounting/src/ui/kit/ac_sideways_scroll.h"
#include "accounting/src/ui/kit/ac_square_icon_button.h"
#include "accounting/src/ui/kit/ac_wrap_row.h"
#include "components/soft_shadow.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QScrollArea>
#include <QVBoxLayout>

#include <stdexcept>

namespace oz::accounting {
namespace {

constexpr int kDialogShadow = 24;
constexpr int kDialogRadius = 12;
constexpr int kDialogEdge = 24;
constexpr QRgb kScrim = 0x590B1F33;

// The dialog's content on its background, the width the scroll area gives it.
class BodyFrame final : public QWidget
{
public:
    explicit BodyFrame(QWidget *body)
    {
        setObjectName(QStringLiteral("acDialogBody"));
        auto *column = new QVBoxLayout(this);
        column->setContentsMargins(20, 18, 20, 18);
        column->addWidget(body);
    }
};

tk::Future<std::any> showOnRoot(const QWidget *context, QWidget *content)
{
    tk::Navigator *root = acRootNavigatorOf(context);
    if (!root) {
        delete content;
        throw std::logic_error("showAcDialog: the view is in no page stack");
    }
    const QMargins insets = insetsForShadowedCard(QMargins(kDialogEdge, kDialogEdge, kDialogEdge, kDialogEdge), kDialogShadow);
    return root->showDialog(content, {.name = QStringLiteral("acDialog"),
                                      .barrier = {.color = QColor::fromRgba(kScrim), .dismissible = true}},
                            insets);
}

} // namespace

AcDialog::AcDialog(AcDialogParts parts, QWidget *parent)
    : QWidget(parent), m_width(parts.width), m_header(new QWidget), m_scroll(new QScrollArea)
{
    setObjectName(QStringLiteral("acDialog"));
    auto *titles = new QVBoxLayout;
    m_titles = titles;
    titles->setContentsMargins(0, 0, 0, 0);
    titles->setSpacing(2);
    QLabel *title = acLabel(QStringLiteral("acDialogTitle"), parts.title, [] { return AcTextStyle{acFont(15, 600), AcColors::ink()}; });
    title->setWordWrap(true);
    titles->addWidget(title);
    m_title = title;
    setSubtitle(parts.subtitle);
    auto *close = new AcSquareIconButton(AcIcon::close, QStringLiteral("Close"), [this] { closeAcDialog(this); });
    close->setObjectName(QStringLiteral("acDialogClose"));
    close->setCompact(true);
    auto *headerRow = new QHBoxLayout(m_header);
    headerRow->setContentsMargins(20, 14, 14, 14);
    headerRow->addLayout(titles, 1);
    headerRow->addWidget(close, 0, Qt::AlignTop);

    m_scroll->setObjectName(QStringLiteral("acDialogScroll"));
    m_scroll->setFrameShape(QFrame::NoFrame);
    m_scroll->setWidgetResizable(true);
    m_scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_scroll->setWidget(new BodyFrame(parts.body ? parts.body : new QWidget));
    acSeeThrough(m_scroll);

    auto *card = new QVBoxLayout(this);
    card->setContentsMargins(kDialogShadow, kDialogShadow, kDialogShadow, kDialogShadow);
    card->setSpacing(0);
    card->addWidget(m_header);
    card->addWidget(new AcRule);
    card->addWidget(m_scroll, 1);
    if (!parts.actions.empty() || parts.leadingAction) {
        m_footer = new QWidget;
        m_footer->setObjectName(QStringLiteral("acDialogFooter"));
        auto *buttons = new QHBoxLayout(m_footer);
        buttons->setContentsMargins(20, 12, 20, 12);
        buttons->setSpacing(8);
        if (parts.leadingAction) {
            buttons->addWidget(parts.leadingAction, 0, Qt::AlignVCenter);
            buttons->addStretch(1);
        }
        // On a narrow window the buttons wrap rather than squeeze their labels.
        buttons->addWidget(new AcWrapRow(parts.actions, 8));
        card->addWidget(new AcRule);
        card->addWidget(m_footer);
    }
}

void AcDialog::setTitle(const QString &title)
{
    m_title->setText(title);
}

void AcDialog::setSubtitle(const QString &subtitle)
{
    if (subtitle.isEmpty()) {
        delete m_subtitle;
        m_subtitle = nullptr;
    } else if (m_subtitle) {
        m_subtitle->setText(subtitle);
    } else {
        m_subtitle = acParagraph(QStringLiteral("acDialogSubtitle"), subtitle, &AcText::muted);
        m_titles->addWidget(m_subtitle);
    }
}

QString AcDialog::title() const
{
    return m_title->text();
}

QString AcDialog::subtitle() const
{
    return m_subtitle ? m_subtitle->text() : QString();
}

QRect AcDialog::cardRect() const
{
    return rect().marginsRemoved(QMargins(kDialogShadow, kDialogShadow, kDialogShadow, kDialogShadow));
}

int AcDialog::heightForWidth(int width) const
{
    // Header and footer keep their height; the body is as tall as its content at the card's
    // width, and the whole stops at the dialog's greatest height.
    const int cardWidth = width - 2 * kDialogShadow;
    const auto heightAt = [cardWidth](const QWidget *part) {
        const int forWidth = part->hasHeightForWidth() ? part->heightForWidth(cardWidth) : -1;
        return forWidth > 0 ? forWidth : part->sizeHint().height();
    };
    const int fixed = heightAt(m_header) + 1 + (m_footer ? heightAt(m_footer) + 1 : 0);
    return std::min(kAcDialogMaxHeight, fixed + heightAt(m_scroll->widget())) + 2 * kDialogShadow;
}

QSize AcDialog::sizeHint() const
{
    const int width = m_width + 2 * kDialogShadow;
    return {width, heightForWidth(width)};
}

QSize AcDialog::minimumSizeHint() const
{
    return {2 * kDialogShadow + 120, 2 * kDialogShadow + m_header->minimumSizeHint().height()};
}

void AcDialog::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF card = QRectF(cardRect()).adjusted(0.5, 0.5, -0.5, -0.5);
    paintSoftShadow(painter, card, kDialogRadius, SoftShadow{QColor::fromRgba(0x330B1F33), {0, 8}, 24, 0});
    QPainterPath clip;
    clip.addRoundedRect(card, kDialogRadius, kDialogRadius);
    painter.fillPath(clip, AcColors::surface());
    if (m_footer) {
        // The footer's darker ground, within the card's rounded corners.
        painter.save();
        painter.setClipPath(clip);
        painter.fillRect(m_footer->geometry(), AcColors::surfaceAlt());
        painter.restore();
    }
    painter.setPen(QPen(AcColors::line(), 1));
    painter.setBrush(Qt::NoBrush);
    painter.drawRoundedRect(card, kDialogRadius, kDialogRadius);
}

void AcDialog::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Escape)
        closeAcDialog(this);
    else
        QWidget::keyPressEvent(event);
}

tk::Future<std::any> showAcDialog(const QWidget *context, const std::function<QWidget *(tk::Ref)> &build)
{
    const std::optional<tk::Ref> ref = acScopeOf(context);
    if (!ref)
        throw std::logic_error("showAcDialog: the view is in no accounting module");
    return showOnRoot(context, build(*ref));
}

tk::Future<std::any> showAcDialog(const QWidget *context, QWidget *content)
{
    return showOnRoot(context, content);
}

void closeAcDialog(const QWidget *inside, std::any result)
{
    // The dialog is an entry of the root navigator's overlay: the widget below the overlay.
    tk::Navigator *root = acRootNavigatorOf(inside);
    const QWidget *entry = inside;
    while (root && entry && entry->parentWidget() != root->overlay())
        entry = entry->parentWidget();
    if (root && entry)
        root->popIfTop(entry, std::move(result));
}

} // namespace oz::accounting
