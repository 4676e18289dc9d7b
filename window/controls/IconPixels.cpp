// SPDX-License-Identifier: GPL-3.0-or-later
// A step of the build: a PNG's pixels as the window's icon takes them, unpremultiplied 32-bit
// ARGB in this machine's byte order, row after row and nothing else. The window makes its icon
// from these without a PNG reader; reading PNGs at its start cost more than half a MiB of memory
// that stayed for the whole run.
//
//   icon_pixels input.png output.argb
#include <QFile>
#include <QImage>
#include <QString>

#include <cstdio>

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fputs("usage: icon_pixels input.png output.argb\n", stderr);
        return 2;
    }
    const QImage image =
        QImage(QString::fromLocal8Bit(argv[1])).convertToFormat(QImage::Format_ARGB32);
    if (image.isNull() || image.width() != image.height()) {
        std::fprintf(stderr, "icon_pixels: %s is no square picture\n", argv[1]);
        return 1;
    }
    QFile output(QString::fromLocal8Bit(argv[2]));
    if (!output.open(QIODevice::WriteOnly)) {
        std::fprintf(stderr, "icon_pixels: cannot write %s\n", argv[2]);
        return 1;
    }
    for (int y = 0; y < image.height(); ++y) {
        const auto* row = reinterpret_cast<const char*>(image.constScanLine(y));
        if (output.write(row, qint64(image.width()) * 4) != qint64(image.width()) * 4) {
            std::fprintf(stderr, "icon_pixels: cannot write %s\n", argv[2]);
            return 1;
        }
    }
    return 0;
}
