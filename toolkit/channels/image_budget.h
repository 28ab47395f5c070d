#pragma once
// The most of an image file the program decodes when the user hands it one to read (text
// recognition of a spec sheet, a barcode picture): checked on the file's size and on the width
// and height its header states, before a pixel is decoded. A small file can state a huge
// picture (a PNG of 900 KB inflates to 30,000 x 30,000), and decoders allocate the whole
// picture first, so the header decides. Header-only: the text-recognition module, which links
// nothing of ours, checks with it too.
#include <QtGlobal>

namespace tk {

struct ImageBudget {
    // 50 MB: a phone photograph is 2 to 12 MB, a page scanned at 600 dpi as an uncompressed TIFF
    // some 35 MB.
    static constexpr qint64 kMaxFileBytes = 50LL * 1024 * 1024;
    // 40 million pixels: an A4 page at 600 dpi (35 million) or any phone's photograph. Decoded at
    // four bytes a pixel that is 160 MB, and the recogniser keeps grey and black-and-white copies
    // beside it; ten times the pixels would not fit in the memory of many computers.
    static constexpr qint64 kMaxPixels = 40'000'000;

    [[nodiscard]] static constexpr bool allowsFile(qint64 bytes) { return bytes >= 0 && bytes <= kMaxFileBytes; }
    [[nodiscard]] static constexpr bool allowsPicture(qint64 width, qint64 height)
    {
        return width > 0 && height > 0 && width <= kMaxPixels && height <= kMaxPixels / width;
    }
};

} // namespace tk
