#pragma once
// What the book settings page asks of the books: save the settings as the form holds them, and
// add, resize or remove the logo quotations print.
#include "accounting/src/domain/book_settings.h"
#include "accounting/src/domain/logo_size.h"

#include <toolkit/state/ref.h>

#include <QByteArray>
#include <QCoro/QCoroTask>
#include <QString>

namespace oz::accounting {

[[nodiscard]] QCoro::Task<> saveBookSettings(tk::Ref ref, BookSettings settings);

// A logo image ready to be stored: its bytes as the page prepared them and the size it prints at.
struct LogoDraft {
    QByteArray bytes;
    QString mimeType;
    LogoSize size;

    friend bool operator==(const LogoDraft &, const LogoDraft &) = default;
};

// Adds the logo, or replaces the one stored.
[[nodiscard]] QCoro::Task<> saveLogo(tk::Ref ref, LogoDraft logo);
[[nodiscard]] QCoro::Task<> resizeLogo(tk::Ref ref, LogoSize size);
[[nodiscard]] QCoro::Task<> removeLogo(tk::Ref ref);

} // namespace oz::accounting
