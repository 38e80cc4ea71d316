#pragma once

// A counter of a file-name pattern: the next number, what is added after each use, and the width
// the number is shown in with leading zeros.
struct EntryNameCounter
{
    int value = 1;
    int step = 1;
    int digits = 3;
};
