#pragma once
// The shell's one-line status bar under the section's pages: the books, their currency,
// financial year and tax filing, and at the right whether periods are locked. Empty while the
// settings load; it never shows an error.
#include "accounting/src/domain/book_settings.h"

#include <QWidget>

#include <optional>

namespace oz::accounting {

class StatusBar final : public QWidget
{
public:
    explicit StatusBar(QWidget *parent = nullptr);

    void render(const std::optional<BookSettings> &settings);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    std::optional<BookSettings> m_settings;
};

} // namespace oz::accounting
