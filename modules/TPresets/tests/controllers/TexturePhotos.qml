import QtQuick 2.5
import TBase 1.0
import TPresetsTest 1.0

// Image files for the texture tests, made from the repository's photos in the
// run's temporary folder; every call writes a file of its own.
QtObject {
    property int made: 0

    readonly property string folder: TestEnv.dataFolder + "/photos"

    function photo(name) {
        return TUtils.urlToLocalFilePath(Qt.resolvedUrl("../../../../testdata/photos/" + name))
    }

    function target(fileName) {
        made += 1
        return folder + "/" + made + "/" + fileName
    }

    // The photo (coffee.png, 600 x 400, unless named) saved as fileName,
    // stretched to width x height when they are given.
    function copy(fileName, width, height, source) {
        var path = target(fileName)
        if (!TestEnv.writeImageCopy(photo(source || "coffee.png"), path, width || 0, height || 0))
            throw new Error("TexturePhotos: cannot write " + path)
        return path
    }

    // A grey PNG whose complete image data holds 60000 x 60000 pixels.
    function bomb() {
        var path = target("bomb.png")
        if (!TestEnv.writeGreyPngBomb(path, 60000, 60000))
            throw new Error("TexturePhotos: cannot write " + path)
        return path
    }

    // A PNG cut off after its header and the first image data.
    function truncatedPng() {
        var path = target("truncated.png")
        if (!TestEnv.writeTruncatedCopy(photo("coffee.png"), path, 2000))
            throw new Error("TexturePhotos: cannot write " + path)
        return path
    }
}
