#pragma once
// The frame of every sign-in session: one provider container per value of AppSession's epoch,
// with the application's root view inside. When the epoch moves on, on the next event-loop turn
// the old view and then the old container go, which disposes every provider of the old session,
// and a fresh container and root view take their place. Sign-out thus replaces the container:
// state kept in providers needs no reset of its own.
#include <toolkit/state/provider_container.h>

#include <QWidget>

#include <functional>
#include <memory>

namespace oz {

class SessionScope final : public QWidget
{
public:
    using Builder = std::function<QWidget *(tk::ProviderContainer &container)>;

    explicit SessionScope(Builder builder, QWidget *parent = nullptr);
    ~SessionScope() override;

    [[nodiscard]] int epoch() const { return m_epoch; }
    [[nodiscard]] tk::ProviderContainer &container() const { return *m_container; }
    [[nodiscard]] QWidget *root() const { return m_root; }

private:
    void rebuild(int epoch);

    Builder m_builder;
    int m_epoch = -1;
    std::unique_ptr<tk::ProviderContainer> m_container;
    QWidget *m_root = nullptr;
};

} // namespace oz
