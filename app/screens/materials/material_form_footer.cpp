/*
 * Offers a form its two closing choices and shows when a save is under way. The owner passes
 * labels, icon and callbacks once and afterwards switches between the two states with setBusy(),
 * which sets both buttons, the label, the icon and the spinner together. Clicks go straight to the
 * callbacks, and an empty callback is passed over.
 */
#include "screens/materials/material_form_footer.h"

#include "components/role_button.h"
#include "core/theme/theme_tokens.h"

#include <QHBoxLayout>
#include <QPainter>
#include <QVariantAnimation>

namespace oz {

MaterialFormFooter::MaterialFormFooter(Look look, ScreenTheme theme, QWidget *parent)
    : QWidget(parent)
    , m_look(std::move(look))
    , m_theme(std::move(theme))
    , m_cancel(new RoleButton(QStringLiteral("cancelButton"), QStringLiteral("Cancel"), ButtonRole::outlined, m_theme))
    , m_save(new RoleButton(QStringLiteral("saveButton"), m_look.saveLabel, ButtonRole::primary, m_theme))
    , m_spin(new QVariantAnimation(this))
{
    setObjectName(QStringLiteral("formFooter"));
    for (RoleButton *button : {m_cancel, m_save}) {
        button->setButtonSize(ButtonSize::medium);
        button->setFullWidth(true);
    }
    // Busy, the save button keeps its white label and spinner on the grey.
    m_save->setDisabledLook(DisabledLook::solid);
    connect(m_cancel, &QAbstractButton::clicked, this, [this] {
        if (m_look.onCancel)
            m_look.onCancel();
    });
    connect(m_save, &QAbstractButton::clicked, this, [this] {
        if (m_look.onSave)
            m_look.onSave();
    });
    // One run goes from 0 to 1 in a second, so a quarter of a second in the value is 0.25. The
    // loop count of -1 repeats it until stop().
    m_spin->setStartValue(0.0);
    m_spin->setEndValue(1.0);
    m_spin->setDuration(1000);
    m_spin->setLoopCount(-1);
    connect(m_spin, &QVariantAnimation::valueChanged, this, [this](const QVariant &turn) { m_save->setIconTurn(turn.toDouble()); });
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(space::k20, space::k12, space::k20, space::k12);
    row->setSpacing(space::k10);
    row->addWidget(m_cancel, 1);
    row->addWidget(m_save, 2);
    // Sets the idle state through the same path as later calls; this is also where the save icon
    // is first given.
    setBusy(false);
}

void MaterialFormFooter::setBusy(bool busy)
{
    m_cancel->setEnabled(!busy);
    m_save->setEnabled(!busy);
    if (busy) {
        m_save->setLabel(m_look.busyLabel);
        m_save->setKitIcon(FormIcon::Refresh);
        // The edit form calls this on every refresh, so a spinner that is already running is left
        // to run on.
        if (m_spin->state() != QAbstractAnimation::Running)
            m_spin->start();
        return;
    }
    m_spin->stop();
    // Stopping leaves the icon at its last angle, so it is turned upright before the save icon
    // returns.
    m_save->setIconTurn(0);
    m_save->setLabel(m_look.saveLabel);
    m_save->setKitIcon(m_look.saveIcon);
}

void MaterialFormFooter::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.fillRect(rect(), m_theme(colours::kSurface));
    painter.fillRect(QRect(0, 0, width(), 1), m_theme(colours::kBorder));
}

} // namespace oz
