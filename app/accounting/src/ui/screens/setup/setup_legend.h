#pragma once
// The setup page's left column: its title, what setting up does, and the three steps of the
// form as a fixed legend (they do not follow the user's progress).
#include <QWidget>

namespace oz::accounting {

class SetupLegend final : public QWidget
{
public:
    static constexpr int kWidth = 260;

    explicit SetupLegend(QWidget *parent = nullptr);
};

} // namespace oz::accounting
