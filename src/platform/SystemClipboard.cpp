#include "platform/SystemClipboard.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>
#include <QPainter>

#include <algorithm>

namespace {

const QMimeData* clipboardData()
{
    QClipboard* clipboard = QGuiApplication::clipboard();
    return clipboard ? clipboard->mimeData() : nullptr;
}

} // namespace

void PutBitmapOnClipboard(const QImage& picture, int x, int y, int width, int height, const QByteArray& marker)
{
    QImage bitmap(std::max(width, 1), std::max(height, 1), QImage::Format_ARGB32);
    bitmap.fill(Qt::white);
    {
        QPainter g(&bitmap);
        g.drawImage(QRect(x, y, width, height), picture);
    }
    auto* data = new QMimeData;
    data->setImageData(bitmap);
    if (!marker.isEmpty())
        data->setData(kClipboardMarkerType, marker);
    QGuiApplication::clipboard()->setMimeData(data);   // the clipboard owns it
}

namespace {

// The toolkit reports a picture only in the forms it can convert; a program
// may offer one under an image type alone.
bool offersImageType(const QMimeData& data)
{
    const QStringList types = data.formats();
    return std::any_of(types.begin(), types.end(),
                       [](const QString& t) { return t.startsWith(QLatin1String("image/")); });
}

} // namespace

void watchClipboard(QObject* receiver, std::function<void()> changed)
{
    QObject::connect(QGuiApplication::clipboard(), &QClipboard::dataChanged, receiver, std::move(changed));
}

bool clipboardHoldsPicture()
{
    const QMimeData* data = clipboardData();
    return data && (data->hasImage() || offersImageType(*data));
}

QByteArray clipboardMarker()
{
    const QMimeData* data = clipboardData();
    if (!data || !data->hasFormat(kClipboardMarkerType))
        return {};
    return data->data(kClipboardMarkerType);
}

PictureRead readClipboardPicture()
{
    const QMimeData* data = clipboardData();
    if (!data || !(data->hasImage() || offersImageType(*data)))
        return {{}, QStringLiteral("the clipboard holds no picture")};
    // Encoded forms offered by another program. (The toolkit's own
    // conversion would hide why a picture cannot be read.)
    PictureRead last{{}, QStringLiteral("the clipboard holds no picture")};
    bool anyEncoded = false;
    for (const QString& type : data->formats()) {
        if (!type.startsWith(QLatin1String("image/")))
            continue;
        anyEncoded = true;
        const QByteArray bytes = data->data(type);
        PictureRead read = readPictureBytes(bytes, type.mid(6).toLatin1());
        if (read)
            return read;
        last = std::move(read);
    }
    if (anyEncoded)
        return last;
    // A picture put there by this process, held as a picture.
    return acceptPicture(qvariant_cast<QImage>(data->imageData()));
}
