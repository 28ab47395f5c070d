#pragma once
// The filter row above a list: its filters side by side, scrolling sideways when they do not
// fit, and an optional view at the right end (a search field) that stays where it is.
#include <QWidget>

#include <vector>

namespace oz::accounting {

class AcFilterBar final : public QWidget
{
public:
    // Takes ownership of the filters and of `trailing`.
    explicit AcFilterBar(std::vector<QWidget *> filters, QWidget *trailing = nullptr, QWidget *parent = nullptr);
};

} // namespace oz::accounting
