#pragma once
// Names of the picture files of image regions. A picture's working file is
// "<document number>_<picture number>.png" in the "Temps" folder; every
// recorded version of it is "<document number>_<picture number>_<v>.png" in
// the history's own folder. A region's `imageFile` names either form, so the
// two numbers are read from its first two "_"-separated parts.

#include <QString>

#include <optional>

struct PictureName {
    QString document;
    QString picture;
};

// The two numbers of a picture file name; nothing when the name has no "_".
std::optional<PictureName> parsePictureName(const QString& imageFile);

// The working file a picture writer writes: `tempsFolder` (with its trailing
// separator) and "<document>_<picture>.png". Empty for a name that names no
// picture.
QString workingPictureFile(const QString& tempsFolder, const QString& imageFile);

// The recorded version `version` of the picture, in `folder`.
QString versionedPictureFile(const QString& folder, const PictureName& name, int version);

// Copies `from` over `to` (replacing it); false, with `to` untouched when
// `from` is missing, when the copy fails.
bool copyOver(const QString& from, const QString& to);
