import QtQuick 2.5

// LightFlarePicturesDriver with the picture reader aborting on the picture
// of the "4748c8a7-…" preset, as a decoder that crashes on that file would.
LightFlarePicturesDriver {
    readerSeam: "abort 4748c8a7-8f56-4f73-9161-7dd6397de7fe_thumb.jpg"
}
