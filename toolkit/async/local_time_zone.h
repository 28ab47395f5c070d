#pragma once
// Process set-up for local time conversions; call before any thread converts a time.
namespace tk {

// With TZ unset, the C library looks at /etc/localtime again on every local time conversion, and
// Qt converts each local QDateTime through it: reading a long list of dated rows spends most of
// its time there. Naming the same file once in TZ keeps the system's zone and skips those looks;
// a change of the system's zone is then seen at the next start. A TZ already set is left alone.
void pinLocalTimeZone();

} // namespace tk
