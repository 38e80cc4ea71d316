#pragma once

// How the version check treats an outdated project database: the first two ask the user first.
enum EUpdateMode { eumAsk = 0, eumAskOrCopy = 1, eumSilent = 2 };
