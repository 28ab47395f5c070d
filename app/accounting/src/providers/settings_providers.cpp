/*
 * Loads the book settings and derives the money format from them, so a new settings value reaches
 * moneyProvider through its watch. The search for local books depends on the session instead.
 */
#include "accounting/src/providers/settings_providers.h"

#include "accounting/src/domain/day_text.h"
#include "accounting/src/providers/accounting_scope.h"
#include "accounting/src/services/books.h"

namespace oz::accounting {
namespace {

QCoro::Task<BookSettings> loadSettingsSettingDayFormat(Books &books)
{
    auto loading = books.settings().load();
    BookSettings settings = co_await loading;
    // Reached only when the load succeeded: a failed one throws at the co_await above and leaves
    // the earlier day format in force.
    setCurrentDayFormat(settings.dateFormat);
    co_return settings;
}

tk::Stream<BookSettings> watchSettings(tk::Ref ref)
{
    return liveBooks<BookSettings>(std::move(ref), {QStringLiteral("settings")}, &loadSettingsSettingDayFormat);
}

Money moneyOf(tk::Ref ref)
{
    const tk::AsyncValue<BookSettings> &settings = ref.watch(settingsProvider);
    // The missing value, not an error state, selects the fallback.
    if (const BookSettings *value = settings.value())
        return value->money();
    return Money(QStringLiteral("AED"), 2);
}

QCoro::Task<std::optional<LocalBooks>> findLocalBooks(tk::Ref ref)
{
    // Watched, so a changed session searches again for its own organization.
    const QString organizationId = ref.watch(sessionProvider).organizationId;
    auto finding = LocalBooks::find(organizationId);
    co_return co_await finding;
}

} // namespace

const tk::StreamProvider<BookSettings> settingsProvider{&watchSettings, {.name = "settingsProvider"}};

const tk::Provider<Money> moneyProvider{&moneyOf, {.name = "moneyProvider"}};

const tk::FutureProvider<std::optional<LocalBooks>> localBooksProvider{&findLocalBooks, {.name = "localBooksProvider"}};

} // namespace oz::accounting
