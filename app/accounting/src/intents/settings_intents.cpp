/*
 * Passes the settings page's changes to the books' settings service: the whole BookSettings in one
 * save, and the logo through calls of its own. Each coroutine awaits under its own shared_ptr to
 * the books.
 */
#include "accounting/src/intents/settings_intents.h"

#include "accounting/src/providers/accounting_scope.h"
#include "accounting/src/services/books.h"

#include <memory>
#include <utility>

namespace oz::accounting {

QCoro::Task<> saveBookSettings(tk::Ref ref, BookSettings settings)
{
    // Held until the call ends, so that a module closed meanwhile cannot free them under it.
    const std::shared_ptr<Books> books = ref.read(booksProvider);
    co_await books->settings().save(std::move(settings));
}

QCoro::Task<> saveLogo(tk::Ref ref, LogoDraft logo)
{
    const std::shared_ptr<Books> books = ref.read(booksProvider);
    // Only the bytes and MIME type are moved; width and height come from logo.size, which neither
    // move touches.
    co_await books->settings().saveLogo(std::move(logo.bytes), std::move(logo.mimeType), logo.size.width, logo.size.height);
}

QCoro::Task<> resizeLogo(tk::Ref ref, LogoSize size)
{
    const std::shared_ptr<Books> books = ref.read(booksProvider);
    co_await books->settings().resizeLogo(size.width, size.height);
}

QCoro::Task<> removeLogo(tk::Ref ref)
{
    const std::shared_ptr<Books> books = ref.read(booksProvider);
    co_await books->settings().removeLogo();
}

} // namespace oz::accounting
