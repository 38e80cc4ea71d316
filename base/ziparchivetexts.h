#pragma once

#include "nolu_base_global.h"

#include <QString>

// The texts of every dialog that saves or opens a ZIP archive.
NOLU_BASE_EXPORT const QString ZipArchiveDescription();
NOLU_BASE_EXPORT const QString ZipArchiveExtension();
NOLU_BASE_EXPORT const QString ZipArchiveFilter();
