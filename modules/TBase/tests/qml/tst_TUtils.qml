import QtQuick 2.5
import QtQuick.LocalStorage 2.0
import QtTest 1.1
import TBase 1.0
import TBaseTest 1.0

TestCase {
    name: "TUtils"

    readonly property string zmrc: TUtils.zmrcFolder()
    readonly property string data: TestEnv.dataFolder

    function unitsOf(text) {
        var units = []
        for (var i = 0; i < text.length; i++)
            units.push(text.charCodeAt(i))
        return units
    }

    function test_resourceFolderIsTheCoreFolder() {
        compare(zmrc, data + "/zmrc")
    }

    function test_stringToUrl_data() {
        return [
            { tag: "file URL unchanged", text: "file:///tmp/a%20b.png", url: "file:///tmp/a b.png" },
            { tag: "zmrc URL unchanged", text: "zmrc:/brush.png", url: "zmrc:/brush.png" },
            { tag: "file in the resource folder", text: zmrc + "/canvas.png", url: "zmrc:/canvas.png" },
            { tag: "resource folder written unclean", text: zmrc + "/./canvas.png", url: "zmrc:/canvas.png" },
            { tag: "file in a sub-folder", text: zmrc + "/presetThumbnail/p.jpg",
              url: "file://" + zmrc + "/presetThumbnail/p.jpg" },
            { tag: "dot segments cleaned", text: "/tmp/x/./y/../photo.jpg", url: "file:///tmp/x/photo.jpg" },
            { tag: "qrc text becomes a file URL", text: "qrc:/TBase/x.js", url: "file:qrc:/TBase/x.js" },
            { tag: "space", text: "/tmp/my photo.jpg", url: "file:///tmp/my photo.jpg" },
            { tag: "percent", text: "/tmp/50% off.jpg", url: "file:///tmp/50%25 off.jpg" },
            { tag: "hash", text: "/tmp/shot #1.jpg", url: "file:///tmp/shot %231.jpg" }
        ]
    }

    function test_stringToUrl(row) {
        compare(TUtils.urlToString(TUtils.stringToUrl(row.text)), row.url)
    }

    // A local path survives the trip into a URL and back, whatever its name holds.
    function test_pathRoundTrips_data() {
        return [
            { tag: "plain", name: "photo.jpg" },
            { tag: "space", name: "my photo.jpg" },
            { tag: "percent", name: "50% off.jpg" },
            { tag: "percent escape look-alike", name: "x%41y.jpg" },
            { tag: "hash", name: "shot #1.jpg" },
            { tag: "question mark", name: "what?.jpg" },
            { tag: "non-ASCII", name: "Zürich ü.jpg" }
        ]
    }

    function test_pathRoundTrips(row) {
        var path = data + "/" + row.name
        compare(TUtils.urlToLocalFilePath(TUtils.stringToUrl(path)), path)
        compare(TUtils.urlToLocalFilePath(TUtils.localFilePathToUrl(path)), path)
        compare(TUtils.urlToFileName(TUtils.localFilePathToUrl(path)), row.name)

        var inResources = zmrc + "/" + row.name
        var url = TUtils.stringToUrl(inResources)
        verify(TUtils.urlToString(url).indexOf("zmrc:/") === 0, TUtils.urlToString(url))
        compare(TUtils.urlToFileName(url), row.name)
        compare(zmrc + "/" + TUtils.urlToFileName(url), inResources)
    }

    // A photo copied into the resource folder under an awkward name is found
    // again through its "zmrc:/" URL.
    function test_imageSizeThroughUrls_data() {
        return [
            { tag: "plain", name: "coffee.png" },
            { tag: "space, percent and hash", name: "my 50% #1.png" }
        ]
    }

    function test_imageSizeThroughUrls(row) {
        var photo = TestEnv.photosFolder + "/coffee.png"
        var inResources = zmrc + "/" + row.name
        TUtils.fileCopy(photo, inResources)
        compare(TUtils.getImageSize(inResources), Qt.size(600, 400))
        var url = TUtils.stringToUrl(inResources)
        compare(url.toString().indexOf("zmrc:/"), 0)
        compare(TUtils.getUrlImageSize(url), Qt.size(600, 400))
        compare(TUtils.getUrlImageSize(TUtils.localFilePathToUrl(inResources)), Qt.size(600, 400))
    }

    function test_imageSizeFailures() {
        compare(TUtils.getUrlImageSize("http://127.0.0.1/coffee.png"), Qt.size(-1, -1))
        compare(TUtils.getUrlImageSize("qrc:/TBase/icons/arrow-up-down-s.png"), Qt.size(-1, -1))
        compare(TUtils.getImageSize(data + "/missing.png"), Qt.size(-1, -1))
    }

    function test_generateMipImageTIFFFile() {
        var out = data + "/texture one.tx"
        verify(TUtils.generateMipImageTIFFFile(TestEnv.photosFolder + "/chelsea.png", out))
        verify(TUtils.fileExists(out))
        TUtils.writeString(data + "/existing.tx", "keep")
        verify(!TUtils.generateMipImageTIFFFile(TestEnv.photosFolder + "/chelsea.png", data + "/existing.tx"))
        compare(TUtils.readString(data + "/existing.tx"), "keep")
    }

    function test_urlToLocalFilePathOfOtherSchemesIsEmpty() {
        compare(TUtils.urlToLocalFilePath("http://127.0.0.1/a.png"), "")
        compare(TUtils.urlToLocalFilePath("zmrc:/a.png"), "")
    }

    function test_cleanPath_data() {
        return [
            { tag: "relative with ..", path: "a/b/../c", clean: "a/c/" },
            { tag: "empty", path: "", clean: "/" },
            { tag: "root", path: "/", clean: "//" },
            { tag: "trailing slash", path: "/tmp/x/", clean: "/tmp/x/" }
        ]
    }

    function test_cleanPath(row) {
        compare(TUtils.cleanPath(row.path), row.clean)
    }

    // Text files are named by file URLs or by plain path texts; names with
    // spaces, "%" and "#" must reach the same file either way.
    function test_textFileRoundTrip_data() {
        return [
            { tag: "plain", name: "notes.txt" },
            { tag: "space", name: "my notes.txt" },
            { tag: "percent", name: "100% done.txt" },
            { tag: "hash", name: "take #2.txt" }
        ]
    }

    function test_textFileRoundTrip(row) {
        var path = data + "/" + row.name
        var text = "line one\nZürich, ünïcode ✓\n"
        TUtils.writeString(TUtils.localFilePathToUrl(path), text)
        verify(TUtils.fileExists(path))
        compare(TUtils.readString(TUtils.localFilePathToUrl(path)), text)
        compare(TUtils.readString(path), text)

        TUtils.writeString(path, "replaced")
        compare(TUtils.readString(TUtils.localFilePathToUrl(path)), "replaced")
        TUtils.fileDelete(path)
        verify(!TUtils.fileExists(path))
    }

    function test_textFileFailures() {
        compare(TUtils.readString(data + "/missing.txt"), "")
        TUtils.writeString(data + "/no/such/folder/x.txt", "x")
        verify(!TUtils.fileExists(data + "/no/such/folder"))
    }

    function test_fileCopyNeverOverwrites() {
        var from = data + "/copy from.txt"
        var to = data + "/copy to.txt"
        TUtils.writeString(from, "first")
        TUtils.fileCopy(from, to)
        compare(TUtils.readString(to), "first")
        TUtils.writeString(from, "second")
        TUtils.fileCopy(from, to)
        compare(TUtils.readString(to), "first")
        TUtils.fileCopy(data + "/missing.txt", data + "/copy of missing.txt")
        verify(!TUtils.fileExists(data + "/copy of missing.txt"))
    }

    function test_directoryList() {
        var empty = TestEnv.makeFolder("empty folder")
        compare(TUtils.directoryList(empty), [".", ".."])
        var listed = TestEnv.makeFolder("listed")
        TUtils.writeString(listed + "/b.txt", "")
        TUtils.writeString(listed + "/A.txt", "")
        TUtils.writeString(listed + "/.hidden", "")
        compare(TUtils.directoryList(listed), [".", "..", "A.txt", "b.txt"])
        compare(TUtils.directoryList(data + "/missing folder"), [])
    }

    function test_getFileLastModified() {
        compare(TUtils.getFileLastModified(data + "/missing.txt"), "")
        TUtils.writeString(data + "/dated.txt", "x")
        var text = TUtils.getFileLastModified(data + "/dated.txt")
        verify(/^(Mon|Tue|Wed|Thu|Fri|Sat|Sun) [A-Z][a-z]{2} {1,2}\d{1,2} \d\d:\d\d:\d\d \d{4}$/.test(text), text)
    }

    // Expected units computed independently from the SHA-256 digests; a lone
    // surrogate unit reads as U+FFFD, a whole pair stays.
    function test_encrypt_data() {
        return [
            { tag: "16 little-endian units, lone low surrogate", text: "abc",
              units: [0x78ba, 0xbf16, 0x018f, 0xeacf, 0x4141, 0xfffd, 0xae5d, 0x2322, 0x03b0, 0xa361, 0x1796,
                      0x9c7a, 0x10b4, 0x61ff, 0x00f2, 0xad15] },
            { tag: "UTF-8 of non-ASCII text", text: "Zürich",
              units: [0x5142, 0x5e68, 0xca06, 0x35b6, 0x8c57, 0xb172, 0xf2f5, 0xe921, 0x0a84, 0xac05, 0x8f4d,
                      0x0424, 0x41be, 0xaa77, 0xf987, 0x7d90] },
            { tag: "FE FF mark: 15 big-endian units", text: "bom16919",
              units: [0xf465, 0x84d9, 0xeebb, 0x4adc, 0xcd04, 0x6656, 0xfce8, 0xb0af, 0xb09d, 0x7f92, 0x0638,
                      0xe765, 0xfb0c, 0x3827, 0x7d2f] },
            { tag: "FF FE mark: 15 little-endian units", text: "bom12099",
              units: [0x076e, 0xc164, 0x0732, 0x83b9, 0x648a, 0xca07, 0x0b7e, 0x84de, 0x2e15, 0x7599, 0x2d6f,
                      0x1d9d, 0x6179, 0x3156, 0xaa83] },
            { tag: "surrogate pair kept", text: "pair301",
              units: [0xe04e, 0xab05, 0x02be, 0xbdb7, 0x609c, 0x330b, 0xed36, 0x1dc8, 0x6e43, 0x6173, 0x730e,
                      0x5012, 0xd857, 0xddd7, 0x1b5d, 0x31a6] },
            { tag: "lone high surrogate last", text: "high12",
              units: [0x3a53, 0x3891, 0xe539, 0x4d57, 0xd4e4, 0x70f1, 0xae24, 0xce0a, 0x1d5a, 0x8ce3, 0x350d,
                      0x0802, 0x60a3, 0xe712, 0x6a72, 0xfffd] }
        ]
    }

    function test_encrypt(row) {
        compare(unitsOf(TUtils.encrypt(row.text)), row.units)
        compare(TUtils.encrypt(row.text), TUtils.encrypt(row.text))
    }

    // The login keeps its digest in the local database and compares it with a
    // fresh one as text.
    function test_encryptDigestSurvivesTheLocalDatabase() {
        var db = LocalStorage.openDatabaseSync("TBaseEncryptTest", "1.0", "digest round trip", 10000)
        var texts = ["abc", "Zürich", "bom16919", "salt4", "pair301", "high12"]
        db.transaction(function (tx) {
            tx.executeSql("CREATE TABLE IF NOT EXISTS session(token TEXT, mac TEXT)")
            tx.executeSql("DELETE FROM session")
            for (var i = 0; i < texts.length; i++)
                tx.executeSql("INSERT INTO session VALUES(?, ?)", [texts[i], TUtils.encrypt(texts[i])])
        })
        db.readTransaction(function (tx) {
            var rows = tx.executeSql("SELECT token, mac FROM session").rows
            compare(rows.length, texts.length)
            for (var i = 0; i < rows.length; i++)
                compare(unitsOf(rows.item(i).mac), unitsOf(TUtils.encrypt(rows.item(i).token)), rows.item(i).token)
        })
    }

    function test_jsonGuid() {
        var first = TUtils.jsonGuid()
        verify(/^[0-9a-f]{8}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{12}$/.test(first), first)
        verify(first !== TUtils.jsonGuid())
    }

    function test_presetTextRoundTrip() {
        var preset = { "className": "TVelarte", "version": 20000, "stroke_brush_size": 0.25,
                       "_children_": [{ "className": "TENodeEmpty", "text": "Folder", "active": true }],
                       "nested": { "list": [1, 2.5, "three"] } }
        var back = TUtils.stringToPreset(TUtils.presetToString(preset))
        compare(JSON.stringify(back), JSON.stringify(TUtils.stringToPreset(JSON.stringify(preset))))
        compare(back.className, "TVelarte")
        compare(back.version, 20000)
        compare(back.stroke_brush_size, 0.25)
        compare(back._children_[0].text, "Folder")
        compare(back.nested.list, [1, 2.5, "three"])
    }

    function test_coreImageValues() {
        var empty = TUtils.tsmatEmpty()
        var size = TUtils.tsmatSize(empty)
        compare(size.width, 0)
        compare(size.height, 0)
        compare(TUtils.tsmatUid(empty), 0)
        compare(TUtils.tsmatScale(empty), 1)
        compare(Object.keys(TUtils.tsmatProperties(empty)).length, 0)
        // A module's input before its first image is undefined.
        compare(TUtils.tsmatSize(undefined).width, 0)
        compare(TUtils.tsmatUid(undefined), 0)
    }

    function test_tresource() {
        var resource = TUtils.tresource("8b2f1c3e-0000-4000-8000-00000000abcd", "TextureEffectV1")
        compare(resource.guid, "8b2f1c3e-0000-4000-8000-00000000abcd")
        compare(resource.type, "TextureEffectV1")
    }

    function test_classRegistry() {
        compare(TUtils.teffectClasses().indexOf("NoSuchClass"), -1)
        compare(TUtils.tnodeClasses().indexOf("NoSuchClass"), -1)
        compare(Object.keys(TUtils.teInfo("NoSuchClass")).length, 0)
    }

    function test_smallMembers() {
        compare(TUtils.isDesktop(), true)
        verify(TUtils.applicationDir().length > 0)
        TUtils.processEvents()
        compare(TUtils.urlToFileName("file:///tmp/a%20b/c%23d.png"), "c#d.png")
        compare(TUtils.urlToString("file:///tmp/a%20b.png"), "file:///tmp/a b.png")
    }

    // Verbatim, at the member's level, in the category "default", with no
    // source location.
    function test_logMembers() {
        TestEnv.clearMessages()
        TUtils.debug("debug 100% %s %d")
        TUtils.warning("warning Zürich")
        TUtils.critical("critical")
        var messages = TestEnv.messages()
        compare(messages.length, 3)
        var expected = [{ type: 0, message: "debug 100% %s %d" }, { type: 1, message: "warning Zürich" },
                        { type: 2, message: "critical" }]
        for (var i = 0; i < 3; i++) {
            compare(messages[i].type, expected[i].type)
            compare(messages[i].message, expected[i].message)
            compare(messages[i].category, "default")
            compare(messages[i].file, "")
        }
    }
}
