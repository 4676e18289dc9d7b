// SPDX-License-Identifier: GPL-3.0-or-later
#include "WindowIcon.h"

#include <QByteArray>
#include <QDir>
#include <QIconEngine>
#include <QImage>
#include <QMap>
#include <QPainter>
#include <QPixmap>
#include <QResource>
#include <QString>
#include <QStringList>

#include <algorithm>
#include <utility>

namespace {

// A picture per size, made when it is asked for from pixels compiled in as they are shown, so
// that no PNG is decoded: decoding every PNG at the start, as QIcon's own engine does when a
// file is added, was an eighth of the start and more than half a MiB of memory for the run. On
// Wayland, where a window sends no icon, nothing is made at all.
class SizesWhenAsked : public QIconEngine {
  public:
    explicit SizesWhenAsked(QMap<int, QString> files) : files(std::move(files)) {}

    QList<QSize> availableSizes(QIcon::Mode /*mode*/, QIcon::State /*state*/) override {
        QList<QSize> sizes;
        for (const int side : files.keys()) {
            sizes.append(QSize(side, side));
        }
        return sizes;
    }

    QSize actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
        return pixmap(size, mode, state).size().boundedTo(size);
    }

    // The window's icon shows in no other mode or state than the normal one.
    QPixmap pixmap(const QSize& size, QIcon::Mode /*mode*/, QIcon::State /*state*/) override {
        if (files.isEmpty() || size.isEmpty()) {
            return {};
        }
        // The smallest picture that fills the size, else the largest there is.
        auto file = files.lowerBound(std::max(size.width(), size.height()));
        if (file == files.end()) {
            --file;
        }
        const QPixmap picture = pixels(file.key(), file.value());
        if (picture.isNull() || picture.size() == size) {
            return picture;
        }
        return picture.scaled(size, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    }

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode,
               QIcon::State state) override {
        painter->drawPixmap(rect, pixmap(rect.size(), mode, state));
    }

    QIconEngine* clone() const override { return new SizesWhenAsked(*this); }

  private:
    // A square's pixels as window/controls/IconPixels.cpp writes them, compressed in the
    // program: unpacked for the moment the platform asks, so that they are neither resident
    // for the whole run nor copied again, and kept in the format X11 takes, so that the
    // window's icon copies them only into its request (converted to the format pixmaps paint
    // with and back, two copies of each size stood on the heap at the first show).
    static QPixmap pixels(int side, const QString& file) {
        auto* bytes = new QByteArray(QResource(file).uncompressedData());
        if (bytes->size() != qint64(side) * side * 4) {
            delete bytes;
            return {};
        }
        QImage image(
            reinterpret_cast<uchar*>(bytes->data()), side, side, side * 4, QImage::Format_ARGB32,
            [](void* unpacked) { delete static_cast<QByteArray*>(unpacked); }, bytes);
        return QPixmap::fromImage(std::move(image), Qt::NoFormatConversion);
    }

    QMap<int, QString> files; // by the side of its square
};

} // namespace

QIcon calculatorIcon() {
    Q_INIT_RESOURCE(window_icon);
    const QDir folder(QStringLiteral(":/icons"));
    QMap<int, QString> files;
    for (const QString& file : folder.entryList()) {
        files.insert(file.section(u'x', 0, 0).toInt(), folder.filePath(file));
    }
    return QIcon(new SizesWhenAsked(std::move(files)));
}
