#pragma once
// The user's settings of the editor, kept once: the main window holds them (and stores them),
// the surface and the surface's input read them.
#include "Editing.h"

struct EditorSettings
{
    bool rasterOn = true;
    int rasterStep = 4;
    // The raster's points are shown on the bare surface while the raster is on.
    bool showRaster = true;
    // Labels show their extent in grey.
    bool markLabels = false;
    // Each item shows its place in the file.
    bool showOrder = false;
    // A press on a label or field selects it without bringing it to the front, so that the
    // file's order stays as Set order left it.
    bool keepFileOrder = false;
    // Saving keeps the file as it was as a .BAK copy.
    bool makeBackup = true;
    // A frame dragged or moved by the keys carries what lies wholly inside it.
    bool framesCarryContents = false;

    Raster raster() const { return {rasterOn, rasterStep}; }
    // The distance of the raster's points the surface shows; 0 for none.
    int rasterDots() const { return rasterOn && showRaster && rasterStep >= 1 ? rasterStep : 0; }
};
