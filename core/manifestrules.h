#pragma once

#include <QStringList>

// The manifest's deployment rules; entry i of every list belongs to rule i.
struct ManifestRules
{
    QStringList sourceNames;
    QStringList sourceFolders;
    QStringList destinationNames;
    QStringList destinationFolders;
    QStringList processors;
};
