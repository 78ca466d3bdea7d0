#pragma once
// File names as they come in from outside (the command line, another
// instance, the settings) and as the file system holds them.
//
// The file system holds names as bytes. Names written by this program and by
// most others are UTF-8, but a name made by a program that writes Latin-1
// ("\xe9t\xe9.qcd") is not valid UTF-8 and has no exact QString. Such a name is
// read one character per byte ("été.qcd", which is what its maker meant), and
// the bytes are found again from those characters when the file is opened.

#include <QByteArray>
#include <QString>

// A path given as bytes: UTF-8 where the bytes are valid UTF-8, otherwise one
// character per byte.
QString DecodeFileName(const QByteArray& bytes);

// The bytes naming `path` on disk: its UTF-8 form, or, when no file has that
// name but one has the Latin-1 form (a name DecodeFileName read byte by
// byte), that form.
QByteArray FileSystemName(const QString& path);

// Whether `path` names a regular file (after symbolic links); false for
// folders, devices, FIFOs and sockets, which are never read as documents.
bool IsRegularFile(const QString& path);

// Opens a regular file for reading without ever blocking: a FIFO or device
// named by `path` is refused before it could stall the reading thread.
// Returns the open descriptor, or -1 with `why` set to the cause.
int OpenRegularFile(const QString& path, QString* why);
