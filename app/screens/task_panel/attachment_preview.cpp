/*
 * Frames a given body widget with a header that names the file and offers save and close, and
 * shows the result as a dialog. The panel does not know how it is shown: it just calls the close
 * callback, from the button or from Escape. showAttachmentPreview supplies that callback, bound to
 * the navigator, and returns the future that showDialog gave it.
 */
#include "screens/task_panel/attachment_preview.h"

#include "components/elided_label.h"
#include "components/keep_toned.h"
#include "components/plain_label.h"
#include "components/role_button.h"
#include "core/theme/theme_tokens.h"
#include "screens/task_panel/file_icons.h"
#include "screens/task_panel/panel_icons.h"

#include <toolkit/navigation/navigator.h>

#include <QAbstractButton>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QPainter>
#include <QPointer>
#include <QVBoxLayout>

#include <algorithm>
#include <memory>
#include <stdexcept>

namespace oz {
namespace {

// The veil is black at 75 % in both looks: a toned black would turn pale.
constexpr QRgb kPreviewVeil = 0xBF000000;
// The layout, the size hints and the painted divider all use this height, so they have to change
// together.
constexpr int kPreviewHeaderHeight = 48;
constexpr int kPreviewIconSide = 18;

constexpr int kPreviewButtonSide = 30;

ButtonMetrics previewButtonMetrics(ButtonRole, ButtonSize)
{
    return {kPreviewButtonSide, radius::k6, 0, kPreviewIconSide, 0, QFont()};
}

// A grey icon, darker on a muted square under the pointer.
ButtonLook previewButtonLook(ButtonRole, ButtonStyle::State state)
{
    ButtonLook look;
    look.fill = state.hovered ? state.theme(colours::kSurfaceMuted) : QColor(Qt::transparent);
    look.ink = state.theme(state.hovered ? colours::kInk : colours::kInkMuted);
    look.iconInk = look.ink;
    return look;
}

const ButtonStyle &previewButtonStyle()
{
    // Static because the header buttons are given its address.
    static const ButtonStyle style = instantIconStyle(&previewButtonMetrics, &previewButtonLook);
    return style;
}

// A small icon of the header, its tooltip on hover.
RoleButton *previewHeaderButton(const QString &objectName, KitIcon icon, const QString &tooltip, ScreenTheme theme)
{
    auto *button = new RoleButton(objectName, QString(), ButtonRole::ghost, std::move(theme));
    button->setStyle(&previewButtonStyle());
    button->setKitIcon(std::move(icon));
    button->setToolTip(tooltip);
    button->setAccessibleName(tooltip);
    button->setFixedSize(kPreviewButtonSide, kPreviewButtonSide);
    return button;
}

} // namespace

// The layouts adopt the header, its parts and the body as children, so the panel owns the body
// from here on. Both callbacks must be set: they are called without a test, and an empty
// std::function throws. The close callback is kept as a member because Escape needs it too.
AttachmentPreview::AttachmentPreview(const TaskAttachment &attachment, QWidget *body, std::function<void()> save,
                                     std::function<void()> close, ScreenTheme theme, QWidget *parent)
    : QWidget(parent)
    , m_close(std::move(close))
    , m_theme(std::move(theme))
    , m_header(new QWidget)
    , m_body(body)
{
    setObjectName(QStringLiteral("attachmentPreview"));
    // Without a focus policy the panel could not be focused by click or Tab; the Escape handling
    // relies on it receiving keys.
    setFocusPolicy(Qt::StrongFocus);
    setMaximumSize(kMaxWidth, kMaxHeight);

    auto *name = new ElidedLabel(attachment.fileName);
    name->setObjectName(QStringLiteral("attachmentPreviewName"));
    name->setFont(AppFonts::ui(14, 700));
    keepStyleSheet(name, [theme = m_theme] { return plainTextStyle(theme(colours::kInk)); });
    RoleButton *saveButton = previewHeaderButton(QStringLiteral("attachmentPreviewSave"), fileKitIcon(FileIcon::Download), QStringLiteral("Save to…"), m_theme);
    RoleButton *closeButton = previewHeaderButton(QStringLiteral("attachmentPreviewClose"), panelKitIcon(PanelIcon::Close), QStringLiteral("Close"), m_theme);
    connect(saveButton, &QAbstractButton::clicked, this, [save = std::move(save)] { save(); });
    connect(closeButton, &QAbstractButton::clicked, this, [this] { m_close(); });

    m_header->setFixedHeight(kPreviewHeaderHeight);
    auto *row = new QHBoxLayout(m_header);
    row->setContentsMargins(space::k16, 0, space::k8, 0);
    row->setSpacing(space::k4);
    row->addWidget(name, 1);
    row->addWidget(saveButton);
    row->addWidget(closeButton);

    auto *column = new QVBoxLayout(this);
    // The body stops above the rounded corners, so its ground never shows past them.
    column->setContentsMargins(0, 0, 0, radius::k12);
    column->setSpacing(1); // the divider is painted in the gap
    column->addWidget(m_header);
    column->addWidget(m_body, 1);
}

// The height adds header, divider, body and the bottom margin, capped at kMaxHeight: a body 400
// high asks for 48 + 1 + 400 plus the margin. Width is held between both limits, while height has
// no lower one here.
QSize AttachmentPreview::sizeHint() const
{
    const QSize body = m_body->sizeHint();
    return {std::clamp(body.width(), kMinWidth, kMaxWidth), std::min(kPreviewHeaderHeight + 1 + body.height() + radius::k12, kMaxHeight)};
}

QSize AttachmentPreview::minimumSizeHint() const
{
    return {kMinWidth, kPreviewHeaderHeight + 1 + 200};
}

void AttachmentPreview::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(m_theme(colours::kSurface));
    painter.drawRoundedRect(QRectF(rect()), radius::k12, radius::k12);
    // Falls exactly in the one point gap that the column's spacing leaves under the header;
    // elsewhere the child widgets would cover it.
    painter.fillRect(QRect(0, kPreviewHeaderHeight, width(), 1), m_theme(colours::kBorder));
}

// Escape is consumed here. Other keys go to QWidget, which ignores them so that they can travel on
// to the parent.
void AttachmentPreview::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Escape) {
        m_close();
        return;
    }
    QWidget::keyPressEvent(event);
}

tk::Future<std::any> showAttachmentPreview(const QWidget *context, const TaskAttachment &attachment, QWidget *body,
                                           std::function<void()> save)
{
    // Checked before the panel is made, so when this throws the body has not been adopted and is
    // still the caller's to delete.
    tk::Navigator *navigator = tk::Navigator::of(context);
    if (!navigator)
        throw std::logic_error("showAttachmentPreview needs a view shown in a navigator");
    // The dialog closes itself only while it is the top route: a second close pops nothing under it.
    QPointer<tk::Navigator> shownIn(navigator);
    // The close callback is needed to construct the panel, yet has to refer to that panel. This
    // shared holder breaks the circle: it is captured empty and filled right after construction.
    // It holds a QPointer, so the callback does not keep the panel alive and does nothing once the
    // panel or the navigator is gone.
    const auto shown = std::make_shared<QPointer<AttachmentPreview>>();
    auto *preview = new AttachmentPreview(attachment, body, std::move(save), [shownIn, shown] {
        if (shownIn && *shown)
            shownIn->popIfTop(shown->data());
    });
    *shown = preview;
    const tk::PopupOptions options{.name = QStringLiteral("attachmentPreview"),
                                   .barrier = {.color = QColor::fromRgba(kPreviewVeil), .accessibleName = attachment.fileName}};
    constexpr int inset = AttachmentPreview::kWindowInset;
    tk::Future<std::any> closed = navigator->showDialog(preview, options, QMargins(inset, inset, inset, inset));
    // Focus goes to the panel itself, so Escape works without a click into it first.
    preview->setFocus();
    return closed;
}

} // namespace oz
