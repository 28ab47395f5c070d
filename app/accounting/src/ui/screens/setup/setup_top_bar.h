#pragma once
// The setup page's dark bar: the way back to the workspace, the module's mark and name, and
// "· Company setup".
#include <QWidget>

#include <functional>

namespace oz::accounting {

class SetupTopBar final : public QWidget
{
public:
    static constexpr int kHeight = 48;

    explicit SetupTopBar(std::function<void()> onBack, QWidget *parent = nullptr);

protected:
    void paintEvent(QPaintEvent *event) override;
};

} // namespace oz::accounting
