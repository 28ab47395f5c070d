/*
 * Runs a coroutine action from a small button set at the right end of its row. A press starts
 * run(), which holds m_running until the action has finished, so a press in between starts
 * nothing.
 */
#include "accounting/src/ui/kit/ac_action_link.h"

#include "accounting/src/ui/kit/ac_button.h"

#include <toolkit/async/guarded.h>
#include <toolkit/async/launch.h>

#include <QHBoxLayout>

namespace oz::accounting {
namespace {

constexpr int kActionLinkGapAbove = 18;

} // namespace

AcActionLink::AcActionLink(const QString &label, std::function<QCoro::Task<>()> action, int bottom, QWidget *parent)
    : QWidget(parent), m_action(std::move(action)), m_button(acButton(label, ButtonRole::ghost))
{
    m_button->setButtonSize(ButtonSize::small);
    m_button->setOnPressed([this] {
        if (!m_running)
            tk::launch(this, run());
    });
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(0, kActionLinkGapAbove, 0, bottom);
    row->addStretch();
    row->addWidget(m_button);
}

void AcActionLink::setBusy(bool busy)
{
    m_button->setBusy(busy);
}

QCoro::Task<> AcActionLink::run()
{
    // The task runs at once up to its first suspension, so the flag is up before another press can
    // arrive.
    m_running = true;
    auto running = m_action();
    co_await tk::guarded(this, std::move(running));
    m_running = false;
    // Ends the busy look even if the action left it on.
    setBusy(false);
}

} // namespace oz::accounting
