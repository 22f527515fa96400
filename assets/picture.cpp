#include "picture.h"

#include <QImageReader>
#include <QResource>
#include <charconv>

namespace afairesi {

namespace {

// Reads a binary PPM with 8-bit channels: "P6", width, height and 255, each after white space,
// one white-space character, then the rows of red, green and blue bytes.
QImage readPortablePixmap(const QByteArray &data)
{
    const char *at = data.constData();
    const char *const end = at + data.size();
    auto number = [&](int &value) {
        while (at < end && (*at == ' ' || *at == '\n' || *at == '\r' || *at == '\t'))
            ++at;
        const auto [next, error] = std::from_chars(at, end, value);
        at = next;
        return error == std::errc() && value > 0;
    };
    int width = 0, height = 0, maxValue = 0;
    if (!data.startsWith("P6") || !(at += 2, number(width)) || !number(height) ||
        !number(maxValue) || maxValue != 255 || at == end)
        return {};
    ++at; // the one white-space character after the header
    if (end - at < qint64(width) * height * 3)
        return {};
    return QImage(reinterpret_cast<const uchar *>(at), width, height, width * 3,
                  QImage::Format_RGB888)
        .convertToFormat(QImage::Format_RGB32); // a copy, in the format that paints fastest
}

} // namespace

QImage PictureData::fullResolution() const
{
    if (!m_id)
        return m_image;
    // Read as JPEG and nothing else: a reader left to guess loads every image-format plug-in
    // to ask each about the file.
    QImageReader reader(QString::fromUtf16(kPictureResources[std::size_t(*m_id)]), "jpeg");
    reader.setAutoDetectImageFormat(false);
    return reader.read();
}

QPixmap PictureData::readyAt(QSize devicePixels) const
{
    for (const QPixmap &pixmap : m_ready)
        if (pixmap.size() == devicePixels)
            return pixmap;
    ++m_preparations;
    QImage image;
    if (m_id) {
        const PictureSize stored = kDisplayCopySizes[std::size_t(*m_id)];
        if (devicePixels == QSize(stored.width, stored.height))
            image = readDisplayCopy(*m_id);
    }
    if (image.isNull())
        image =
            fullResolution().scaled(devicePixels, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    m_ready.push_back(QPixmap::fromImage(std::move(image)));
    return m_ready.back();
}

Picture builtInPicture(PictureId picture)
{
    return std::make_shared<const PictureData>(picture);
}

QImage readDisplayCopy(PictureId picture)
{
    const QResource resource(QString::fromUtf16(kDisplayCopyResources[std::size_t(picture)]));
    return readPortablePixmap(resource.uncompressedData());
}

} // namespace afairesi
