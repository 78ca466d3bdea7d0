#pragma once
// Reading a document file's bytes from disk, before they are decoded. Every
// reader of a document file (opening, the page size ahead of it, the dump
// command) comes through here.

#include <QByteArray>
#include <QString>

#include <optional>

namespace docfile {

// The most bytes read from one document file: 256 MiB. The largest document
// the slot limits allow without pictures is some 10 MiB (10001 paths of 45
// bytes, 10001 regions of a few hundred); the rest is room for the pictures
// of image regions.
inline constexpr qint64 kMaxDocumentBytes = qint64(256) << 20;

// The reason given for a file that does not start with the document magic.
inline constexpr char kNotADocument[] = "not a document (magic)";

// The whole file, read in pieces from the open file so that the limit holds
// whatever size the file claims. Refused with `why` set, before anything
// large is read: a name that is not a regular file (a device, a FIFO, a
// folder), a file whose first bytes are not the document magic, and a file
// longer than `limit` bytes.
std::optional<QByteArray> readDocumentBytes(const QString& path, QString* why,
                                            qint64 limit = kMaxDocumentBytes);

// At most `count` bytes from the start of a document file (a regular file,
// as above); nothing when it cannot be opened.
std::optional<QByteArray> readDocumentHead(const QString& path, qint64 count);

} // namespace docfile
