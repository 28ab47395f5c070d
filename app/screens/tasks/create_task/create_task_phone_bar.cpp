/*
 * Draws a fixed-height title bar whose look is read once, in the constructor, and then decides the
 * height, the kind of child widgets and what paintEvent() draws. The buttons only forward clicks
 * to the two callbacks. The bar keeps no saving state of its own: its owner calls render() after a
 * change, and the flags passed there become enabled, shown or hidden children. The title is
 * painted, not laid out, so the row of widgets knows nothing of it.
 */
#include "screens/tasks/create_task/create_task_phone_bar.h"

#include "components/phone_kit/mobile_page_bar.h"
#include "components/phone_kit/mobile_tokens.h"
#include "components/progress_ring.h"
#include "components/role_button.h"
#include "core/theme/theme_tokens.h"
#include "screens/tasks/create_task/icon_box.h"

#include <QHBoxLayout>
#include <QPainter>

namespace oz {
namespace {

const QString kTitle = QStringLiteral("New Task");

} // namespace

CreateTaskPhoneBar::CreateTaskPhoneBar(std::function<void()> onCancel, std::function<void()> onSubmit, ScreenTheme theme,
                                       QWidget *parent)
    : QWidget(parent)
    , m_theme(std::move(theme))
    , m_look(phoneLook())
{
    setObjectName(QStringLiteral("createTaskPhoneBar"));
    const bool apple = m_look == PhoneLook::apple;
    setFixedHeight(apple ? MobilePageBar::kAppleHeight : MobilePageBar::kMaterialHeight);
    if (apple) {
        auto *cancel = new RoleButton(QStringLiteral("phoneCancel"), QStringLiteral("Cancel"), ButtonRole::text, m_theme);
        cancel->setLabelFont(AppFonts::ui(17, 400));
        m_cancel = cancel;
        m_submit = new RoleButton(QStringLiteral("phoneSubmit"), QStringLiteral("Add"), ButtonRole::text, m_theme);
        m_submit->setLabelFont(AppFonts::ui(17, 700));
        m_progress = new ProgressRing(colours::kInkMuted, 2, 20, m_theme);
    } else {
        m_cancel = new IconBox({.icon = createTaskIcons::kClose, .tooltip = QStringLiteral("Cancel")}, m_theme);
        m_cancel->setObjectName(QStringLiteral("phoneCancel"));
        m_submit = new RoleButton(QStringLiteral("phoneSubmit"), QStringLiteral("Create"), ButtonRole::primary, m_theme);
        m_submit->setButtonSize(ButtonSize::small);
        m_submit->setRound(true);
        m_submit->setDisabledLook(DisabledLook::solid);
        m_progress = new ProgressRing(colours::kPrimary, 2, 20, m_theme);
    }
    // Both callbacks are called without a check, so they must not be empty: calling an empty
    // std::function throws.
    connect(m_cancel, &QAbstractButton::clicked, this, [onCancel = std::move(onCancel)] { onCancel(); });
    connect(m_submit, &QAbstractButton::clicked, this, [onSubmit = std::move(onSubmit)] { onSubmit(); });
    m_progress->hide();
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(apple ? space::k8 : space::k4, 0, apple ? space::k8 : space::k16, 0);
    row->setSpacing(space::k8);
    row->addWidget(m_cancel);
    row->addStretch(1);
    row->addWidget(m_progress);
    row->addWidget(m_submit);
}

void CreateTaskPhoneBar::render(bool saving, bool submitOffered)
{
    m_cancel->setEnabled(!saving);
    // A hidden widget gives up its place in the row, so the ring appears where the submit button
    // stood.
    m_submit->setVisible(!saving);
    m_submit->setEnabled(submitOffered);
    m_progress->setVisible(saving);
}

void CreateTaskPhoneBar::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    const bool apple = m_look == PhoneLook::apple;
    painter.fillRect(rect(), apple ? faded(m_theme(colours::kSurface), 0.94) : m_theme(colours::kSurface));
    painter.fillRect(QRect(0, height() - 1, width(), 1), m_theme(apple ? MobileTokens::hairline : colours::kBorder));
    painter.setPen(m_theme(MobileTokens::ink));
    if (apple) {
        painter.setFont(AppFonts::ui(17, 600));
        // Centred on the whole bar and not on the room between the buttons, so their unequal
        // widths do not push the title aside.
        painter.drawText(rect(), Qt::AlignCenter, kTitle);
    } else {
        painter.setFont(AppFonts::ui(20, 500));
        // Measured from the laid-out button, so the title follows it if its width changes.
        const int left = m_cancel->geometry().right() + space::k16;
        painter.drawText(QRect(left, 0, width() - left, height()), Qt::AlignLeft | Qt::AlignVCenter, kTitle);
    }
}

} // namespace oz
