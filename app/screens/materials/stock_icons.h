#pragma once
// The line drawings of the stock pages (transactions, barcode export, the production list, stock
// entry and scanning), on
// the 24-point grid of the kit's line icons.
namespace oz::stockIcons {

inline constexpr const char *kUpload = R"(<path d="M12 16V5"/><path d="M7.5 9.5L12 5l4.5 4.5"/><path d="M5 19h14"/>)";
inline constexpr const char *kRefresh = R"(<path d="M19 12a7 7 0 1 1-2.1-5"/><path d="M19 4v4h-4"/>)";
inline constexpr const char *kArrowUp = R"(<path d="M12 19V5"/><path d="M6 11l6-6l6 6"/>)";
inline constexpr const char *kArrowDown = R"(<path d="M12 5v14"/><path d="M6 13l6 6l6-6"/>)";
inline constexpr const char *kSwap = R"(<path d="M7 4v15"/><path d="M4 16l3 3l3-3"/><path d="M17 20V5"/><path d="M14 8l3-3l3 3"/>)";
inline constexpr const char *kBarcode = R"(<path d="M4 6v12"/><path d="M7 6v12"/><path d="M11 6v12"/><path d="M13 6v12"/><path d="M17 6v12"/><path d="M20 6v12"/>)";
inline constexpr const char *kBarcodeScan = R"(<path d="M3 8V4h4"/><path d="M17 4h4v4"/><path d="M21 16v4h-4"/><path d="M7 20H3v-4"/><path d="M7 8v8"/><path d="M10 8v8"/><path d="M13 8v8"/><path d="M17 8v8"/>)";
inline constexpr const char *kImage = R"(<path d="M4 5h16v14H4z"/><path d="M4 16l5-5l4 4l2-2l5 5"/><path d="M15.5 8.5a1 1 0 1 0 0 .1z"/>)";
inline constexpr const char *kPerson = R"(<path d="M12 4a4 4 0 1 0 0 8a4 4 0 1 0 0-8z"/><path d="M4.5 20a7.5 7.5 0 0 1 15 0"/>)";
inline constexpr const char *kReceipt = R"(<path d="M6 3h12v18l-3-2l-3 2l-3-2l-3 2z"/><path d="M9 8h6"/><path d="M9 12h6"/><path d="M9 16h3"/>)";

} // namespace oz::stockIcons
