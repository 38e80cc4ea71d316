#pragma once

// The kinds of project-tree items, as the project database and the streams store them.
enum ItemType : int {
    itProjectTitle = 1001,
    itNode = 1002,
    itEntry = 1003,
    itParticipant = 1004,
    itGallery = 1005,
    itTable = 1006,
    itBIMEntry = 1007
};
