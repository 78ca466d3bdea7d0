#pragma once
// The system clipboard as the program uses it: one picture for other
// programs, and beside it a private marker that tells this program's own
// copies apart. Both go on the clipboard as one set of data, so neither can
// outlive the other. The marker has a MIME type of its own rather than
// plain text, which every text field would paste.

#include "platform/PictureReader.h"

#include <QByteArray>
#include <QImage>
#include <QString>

#include <functional>

class QObject;

// The MIME type of the marker.
inline const QString kClipboardMarkerType = QStringLiteral("application/x-quillcraft-clipboard");

// Empties the clipboard and puts on it a width x height picture, white,
// with `picture` drawn into it at (x, y, width, height), and the marker
// (none when empty). Other programs are offered the picture in the
// toolkit's image formats (image/png, image/bmp, ...).
void PutBitmapOnClipboard(const QImage& picture, int x, int y, int width, int height,
                          const QByteArray& marker = {});

// Calls `changed` whenever the clipboard's content changes, for as long as
// `receiver` lives.
void watchClipboard(QObject* receiver, std::function<void()> changed);

// Whether the clipboard holds a picture in any form.
bool clipboardHoldsPicture();
// The marker on the clipboard; empty when there is none.
QByteArray clipboardMarker();
// The picture on the clipboard, decoded by the rules of PictureReader. The
// encoded forms other programs offer are tried first, in the order offered;
// the first that decodes wins.
PictureRead readClipboardPicture();
