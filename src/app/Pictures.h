#pragma once
// The interface pictures the program carries compiled in, and the routine
// that writes one out as a file of the "Images" folder.

#include <QString>
#include <QStringList>
#include <utility>
#include <vector>

// Deletes the file, then writes the compiled-in picture named `resource`
// (a name such as "BOLD" or a number such as "118") to it. Errors are ignored:
// a read-only folder or a missing picture leaves no file and says nothing.
void ExtractPicture(const QString& resource, const QString& filePath);

// The compiled-in bytes of a picture resource; empty when there is none.
QByteArray pictureResource(const QString& resource);

// The pictures start-up writes to "Images": resource name -> file name.
const std::vector<std::pair<QString, QString>>& startupPictures();

// Writes every start-up picture into `imagesFolder` (ending with a separator).
void writeStartupPictures(const QString& imagesFolder);
