#pragma once

#include <QString>

// Creates a folder and whatever parents it lacks; every folder this call creates is open to its
// owner only (mode 0700), whatever the umask. Folders that exist already keep their mode. False
// when the folder cannot be made (or the path names something else than a folder).
bool makePrivateFolder(const QString& path);

// True when path is a folder (not a link to one) owned by this user that nobody else may enter.
bool isPrivateFolder(const QString& path);
