import QtQuick 2.5
import QtTest 1.2
import TBase 1.0
import TBaseTest 1.0

// Pictures from outside shown by Images whose source is TUtils.boundedImageUrl:
// every file name reaches its file, loaded in the background or not, and a
// picture that claims gigabytes is none (Image.Error), named in the log.
TestCase {
    id: testCase
    name: "BoundedImage"

    Component {
        id: imageComponent
        Image { cache: false }
    }

    // An Image of the file once it has loaded or failed.
    function shown(path, asynchronous) {
        var image = createTemporaryObject(imageComponent, testCase, {
            asynchronous: asynchronous,
            source: TUtils.boundedImageUrl(TUtils.localFilePathToUrl(path))
        })
        verify(image !== null)
        tryVerify(function () { return image.status !== Image.Loading && image.status !== Image.Null }, 5000,
                  "loaded or failed: " + path)
        return image
    }

    function test_everyFileNameReachesItsPicture_data() {
        var names = ["coffee.png", "my photo.png", "50% off.png", "x%41y.png", "shot #1.png", "what?.png",
                     "Zürich ü.png", "back\\slash.png"]
        var rows = []
        for (var i = 0; i < names.length; ++i) {
            rows.push({ tag: names[i], name: names[i], asynchronous: false })
            rows.push({ tag: names[i] + " in the background", name: names[i], asynchronous: true })
        }
        return rows
    }

    function test_everyFileNameReachesItsPicture(row) {
        var path = TestEnv.makeFolder("names") + "/" + row.name
        if (!TUtils.fileExists(path))
            TUtils.fileCopy(TestEnv.photosFolder + "/coffee.png", path)
        var image = shown(path, row.asynchronous)
        compare(image.status, Image.Ready)
        compare(image.sourceSize, Qt.size(600, 400))
    }

    function test_aPictureThatClaimsGigabytesIsNone_data() {
        return [{ tag: "at once", asynchronous: false }, { tag: "in the background", asynchronous: true }]
    }

    function test_aPictureThatClaimsGigabytesIsNone(row) {
        var path = TestEnv.makeFolder("claims") + "/0a1b2c3d-4e5f-4a6b-8c7d-9e0f1a2b3c4d_thumb.jpg"
        verify(TUtils.fileExists(path) || TestEnv.writeGreyPngBomb(path, 46000, 46000))
        TestEnv.clearMessages()
        compare(shown(path, row.asynchronous).status, Image.Error)
        var said = TestEnv.messages().filter(function (m) {
            return m.message === "TBoundedImageProvider::requestImage() - not read: " + path
                   + " - the image is too large (46000 \u00d7 46000 pixels)"
        })
        compare(said.length, 1)
    }
}
