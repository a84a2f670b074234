#pragma once
// BMP images for the Qt implementation only, read by Qt's own BMP reader alone: a QImage left
// to detect the format would first load every image format plugin to ask whether it reads the
// data, which costs the program's start a few milliseconds.

#include <QBuffer>
#include <QByteArray>
#include <QImage>
#include <QImageReader>
#include <span>

namespace platform {

// The image, or a null image when the data is no BMP that Qt reads.
inline QImage ReadBmp(std::span<const unsigned char> bmp) {
    QByteArray bytes = QByteArray::fromRawData(reinterpret_cast<const char*>(bmp.data()),
                                               static_cast<qsizetype>(bmp.size()));
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer, "bmp");
    reader.setAutoDetectImageFormat(false);
    return reader.read();
}

}  // namespace platform
