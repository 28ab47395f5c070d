#pragma once
// Image files that state a picture far larger than the file, as hostile ones do, written in
// pieces so that making one never holds the picture: a PNG and a TIFF of grey pixels, all zero,
// deflated. `whole` writes every row (a 30,000 x 30,000 PNG is some 875 KB, a 40,000 x 40,000
// TIFF some 1.5 MB, and deflating them takes seconds: benchmarks); without it the file stops
// after a few rows, which is all a reader that checks the header before decoding looks at (tests).
#include <QString>

namespace oz::test {

void writePngBomb(const QString &path, int width, int height, bool whole);
void writeTiffBomb(const QString &path, int width, int height, bool whole);

} // namespace oz::test
