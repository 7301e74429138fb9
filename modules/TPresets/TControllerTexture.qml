import QtQuick 2.5
import TBase 1.0
import "qrc:/TBase/Jsutils.js" as JS

// The texture side of the store: imports image files as textures (files in
// the shared resource folder, rows in the local store), creates the records
// of new brushes, deletes textures, and lists texture categories, groups and
// their textures. Keeps no state between calls but the import that
// startImportTexture runs.
Item {
    id: _controller

    property ListModel textureModel: ListModel { id: _textureModel }
    property ListModel categoryModel: ListModel { id: _categoryModel }

    property TModelResource image: TModelResource {}
    property TModelTexture texture: TModelTexture {}
    property TModelTextureCategory category: TModelTextureCategory {}
    property TModelTextureCategoryGroup categoryGroup: TModelTextureCategoryGroup {}
    property TModelResourceType imageType: TModelResourceType {}

    property bool debug: false

    TModelInternationalString {
        id: text
    }

    TModelResourceExtension {
        id: extension
    }

    TModelUser {
        id: user
    }

    TTexturePictures {
        id: pictures
        onFinished: {
            if (p.pictureFilesWritten)
                p.pictureFilesWritten(written, cancelled, failure)
        }
    }

    QtObject {
        id: p

        readonly property string errorPrefix: "ERROR: tpresets::TControllerTexture::"
        readonly property string importPrefix: errorPrefix + "importTexture(): "
        readonly property string seedSeparator: "',\n\n'"
        readonly property string makerGuid: "c2edfc8a-db0f-47ec-afae-e3b43cf332ad"
        readonly property string canvasCategoryGuid: "a70ee486-852b-4bca-a3f8-82ad3f3e3c5f"
        readonly property string brushCategoryGuid: "b93dd769-750d-43c8-afa5-cdaaa5b74214"
        readonly property var pseudoCategories: ["All", "My Textures", "Favorite"]

        // Runs a step of the import; a failure writes the line (the import's
        // prefix, the step's text and the error's message) and is passed on.
        function guarded(stepText, work) {
            try {
                return work()
            } catch (error) {
                console.log(importPrefix + stepText + error.message)
                throw error
            }
        }

        // The local path of the part of a file URL after "file:///"; an
        // absolute path stays as it is.
        function localPath(originalFileUrl) {
            return originalFileUrl.charAt(0) === "/" ? originalFileUrl : JS.convertFileUrlForCurrentOS(originalFileUrl)
        }

        function maker() {
            return user.whereOne("username", "=", "Zanther")
        }

        function getFileOutputUrl(textureFilePrefix, textureGuid, textureFileSuffix, fileExtension) {
            return TUtils.zmrcFolder() + "/" + textureFilePrefix + textureGuid + textureFileSuffix
                + normalizeFileExtension(fileExtension)
        }

        // The files an import writes, in the order it writes them.
        function generatedFiles(textureFilePrefix, textureGuid, textureFileSuffix, generateTXFile) {
            var files = generateTXFile ? [getFileOutputUrl(textureFilePrefix, textureGuid, textureFileSuffix, ".tx")] : []
            return files.concat([getFileOutputUrl(textureFilePrefix, textureGuid, "_thumb", ".png"),
                                 getFileOutputUrl(textureFilePrefix, textureGuid, textureFileSuffix, ".png")])
        }

        // An error that also says, in words for the person who chose the
        // file, why it was not imported.
        function withReason(error, reason) {
            error.reason = reason
            return error
        }

        function fileTypeReason(fileType) {
            return (!fileType ? "its name has no file type" : "its file type is " + fileType)
                + ", and textures are made from PNG files"
        }

        function exportGeneratedImagesToLocalAppData(originalFileUrl, textureFilePrefix, textureGuid, textureFileSuffix,
                                                     generateTXFile) {
            // Nothing is decoded, nor written, for an image beyond the pixel budget.
            var refusal = TUtils.imageSizeRefusal(originalFileUrl)
            if (refusal)
                throw withReason(new Error(refusal), refusal)
            var files = generatedFiles(textureFilePrefix, textureGuid, textureFileSuffix, generateTXFile)
            if (generateTXFile)
                exportTxFileToLocalAppData(originalFileUrl, files[0])
            exportImageToLocalAppData(originalFileUrl, files[files.length - 2], { "height": 500, "width": 500 })
            exportImageToLocalAppData(originalFileUrl, files[files.length - 1])
        }

        function exportTxFileToLocalAppData(originalFileUrl, txFileOutputUrl) {
            TUtils.generateMipImageTIFFFile(originalFileUrl, txFileOutputUrl)
            checkWritten("exportTxFileToLocalAppData", txFileOutputUrl)
        }

        function exportImageToLocalAppData(originalFileUrl, outputUrl, size) {
            var target = size ? Qt.size(size.width, size.height) : TUtils.getImageSize(originalFileUrl)
            TUtils.resizeImageFile(originalFileUrl, outputUrl, target)
            checkWritten("exportImageToLocalAppData", outputUrl)
        }

        // The writers report only by their result, which is also false for a
        // file that was there before; what counts is that the file is there.
        function checkWritten(functionName, outputUrl) {
            if (!TUtils.fileExists(outputUrl))
                throw withReason(new Error("TControllerTexture::" + functionName + "(): " + outputUrl + " was not written"),
                                 "the picture could not be read, or its texture files could not be written")
        }

        function checkDatabaseForImageExtension(imageExtensionToCheck) {
            var uid = normalizeFileExtension(imageExtensionToCheck)
            if (!extension.find(uid)) {
                throw new Error(errorPrefix + "checkDatabaseForImageExtension(): " + uid
                                + " is not currently in Zanther texture database. Details: no resourceExtension row "
                                + uid)
            }
        }

        function normalizeFileExtension(fileExtensionString) {
            var lower = String(fileExtensionString).toLowerCase()
            return lower.charAt(0) === "." ? lower : "." + lower
        }

        // The record's guid, or its uid where it has none.
        function seedKey(record) {
            return record.guid !== undefined ? record.guid : record.uid
        }

        function seedStatement(table, columns, values) {
            return "INSERT OR REPLACE INTO " + table + " (" + columns.join(", ") + ") VALUES (" + values.map(function (v) {
                return "\"" + v + "\""
            }).join(", ") + ");" + seedSeparator
        }

        // Seven statements for a seed script that would make the texture a
        // canvas; a developer aid that nothing executes.
        function seedText(textureGuid, path) {
            var a = TUtils.jsonGuid()
            var b = TUtils.jsonGuid()
            var thumbExtension = extension.find("_thumb.png")
            var pngExtension = extension.find(".png")
            var thumbType = imageType.find("thumbnail")
            var originalType = imageType.find("original")
            var c = TUtils.jsonGuid()
            var d = TUtils.jsonGuid()
            var linkColumns = ["image_guid", "imageExtension_guid", "imageType_guid"]
            return seedStatement("image_type", ["guid"], [a])
                + seedStatement("image", ["guid", "image_type_guid", "storageUrl"], [b, a, "canvas/"])
                + seedStatement("image_extension_type", linkColumns, [b, seedKey(thumbExtension), seedKey(thumbType)])
                + seedStatement("image_extension_type", linkColumns, [b, seedKey(pngExtension), seedKey(originalType)])
                + seedStatement("string_type", ["guid"], [c])
                + seedStatement("internationalString", ["guid", "string_type_guid", "en_US"], [d, c, "canvas"])
                + seedStatement("texture", ["guid", "image_guid", "author_guid", "textureCategory_guid", "name_guid",
                                            "originalFileName"],
                                [textureGuid, a, makerGuid, canvasCategoryGuid, c, path])
        }

        // The resource row (named resourceGuid when given) and its file links.
        function storeImage(resourceGuid, storageUrl, imageMeta) {
            var resource = { "storageUrl": storageUrl }
            if (resourceGuid)
                resource.guid = resourceGuid
            var stored = image.create(resource)
            imageMeta.forEach(function (entry) {
                entry.extension = extension.find(entry.extension)
                entry.type = imageType.find(entry.type)
                entry.image = stored.guid
                image.addImageMeta({ "extension": entry.extension, "type": entry.type, "image": entry.image })
            })
            return stored
        }

        // A development self-test over the "LayerTexture" group.
        function selfTest() {
            console.log("run tests")
            console.log("=======================1")
            var categories = getCategories("LayerTexture")
            console.log(JSON.stringify(categories))
            console.log("=======================2")
            var group = categoryGroup.find("LayerTexture")
            console.log("=======================3")
            console.log(JSON.stringify(getTexturesForCategories(categories)))
            console.log("=======================4")
            console.log(JSON.stringify(getTexturesForCategory(categories[0])))
            console.log("=======================5")
            console.log(JSON.stringify(getTexturesForCategoryGroup(group.uid)))
            console.log("=======================6")
        }

        // The one running startImportTexture's end.
        property var pictureFilesWritten: null

        function cancelledImport() {
            var error = withReason(new Error(importPrefix + "the import was cancelled"), "the import was cancelled")
            error.cancelled = true
            return error
        }

        // An import's file type checked and its names chosen: the local path,
        // the texture's guid, the files it writes (in order) and those of
        // them that are not there yet. The image resource takes the
        // texture's guid, so the texture's files are named after its image
        // resource as the browsers look for them.
        function plannedImport(originalFileUrl, generateTXFile, textureFilePrefix, textureFileSuffix) {
            var fileType
            try {
                fileType = JS.getFileExt(originalFileUrl)
                checkDatabaseForImageExtension(fileType)
            } catch (error) {
                error.message = importPrefix + "cannot import texture image of file type: " + fileType
                withReason(error, fileTypeReason(fileType))
                console.log(error.message)
                throw error
            }
            var planned = { "path": localPath(originalFileUrl), "guid": TUtils.jsonGuid(),
                            "generateTXFile": generateTXFile === undefined ? false : generateTXFile,
                            "prefix": textureFilePrefix === undefined ? "" : textureFilePrefix,
                            "suffix": textureFileSuffix === undefined ? "" : textureFileSuffix }
            planned.files = generatedFiles(planned.prefix, planned.guid, planned.suffix, false)
            planned.newFiles = generatedFiles(planned.prefix, planned.guid, planned.suffix,
                                              planned.generateTXFile).filter(function (file) {
                return !TUtils.fileExists(file)
            })
            planned.exportStep = "There was a problem importing texture " + planned.path
                    + " while exporting texture images to local app data. Details: "
            return planned
        }

        // The texture's rows, once its picture files are written; the seed text.
        function storedTexture(planned, categoryObject) {
            var path = planned.path
            var guid = planned.guid
            var record = guarded("Error creating texture. Details: ", function () {
                return { "textureCategory_guid": categoryObject.guid, "guid": guid, "name": text.createEnglish("texture"),
                         "author": maker() }
            })
            guarded("Invalid image file extension. Details: ", function () {
                checkDatabaseForImageExtension(".png")
            })
            record.image = guarded("There was a problem adding image object in database " + path, function () {
                return storeImage(guid, "texture/", [{ "extension": "_thumb.png", "type": "thumbnail" },
                                                     { "extension": ".png", "type": "original" }])
            })
            record.originalFileName = JS.getFileName(path)
            record.userCreated = 1
            // The row is read back: the store logs a refused insert and goes on.
            guarded("Error creating texture. Details: ", function () {
                if (!texture.create(record))
                    throw new Error("the texture row " + guid + " is not in the store")
            })
            return seedText(guid, path)
        }

        // Removes the files of a failed import that were not there before it.
        function removeFiles(files) {
            files.forEach(function (file) {
                TUtils.fileDelete(file)
            })
        }
    }

    function importTexture(originalFileUrl, categoryObject, generateTXFile, textureFilePrefix, textureFileSuffix) {
        var planned = p.plannedImport(originalFileUrl, generateTXFile, textureFilePrefix, textureFileSuffix)
        try {
            p.guarded(planned.exportStep, function () {
                p.exportGeneratedImagesToLocalAppData(planned.path, planned.prefix, planned.guid, planned.suffix,
                                                      planned.generateTXFile)
            })
            return p.storedTexture(planned, categoryObject)
        } catch (error) {
            p.removeFiles(planned.newFiles)
            throw error
        }
    }

    // importTexture with the texture's picture files written off the GUI
    // thread (TTexturePictures), so that the windows draw on: done(seed
    // text) once imported, done(undefined, error) when not, the error's
    // reason in words for the person (error.cancelled after cancelImport).
    // One import at a time; false, starting nothing, while one runs.
    function startImportTexture(originalFileUrl, categoryObject, done) {
        if (pictures.running)
            return false
        var planned
        try {
            planned = p.plannedImport(originalFileUrl)
        } catch (error) {
            Qt.callLater(done, undefined, error)
            return true
        }
        p.pictureFilesWritten = function (written, cancelled, failure) {
            p.pictureFilesWritten = null
            try {
                if (cancelled)
                    throw p.cancelledImport()
                if (!written) {
                    var error = p.withReason(new Error(p.importPrefix + planned.exportStep + failure), failure)
                    console.log(error.message)
                    throw error
                }
                done(p.storedTexture(planned, categoryObject))
            } catch (error) {
                p.removeFiles(planned.newFiles)
                done(undefined, error)
            }
        }
        pictures.start(planned.path, [{ "path": planned.files[0], "size": Qt.size(500, 500) }, { "path": planned.files[1] }])
        return true
    }

    // Ends the import startImportTexture started: its files are removed
    // and its done is told the import was cancelled.
    function cancelImport() {
        pictures.cancel()
    }

    function generateBrush(name) {
        var record = { "textureCategory_guid": p.brushCategoryGuid, "guid": TUtils.jsonGuid(), "name": text.createEnglish(name),
                       "author": p.maker() }
        record.image = saveImage("brush/", [{ "extension": ".json", "type": "json" },
                                            { "extension": "normal.png", "type": "normal" },
                                            { "extension": "_thumb.png", "type": "thumbnail" }])
        texture.create(record)
        return record.image.guid
    }

    function deleteTexture(guid) {
        return texture.deleteItem(guid)
    }

    function saveImage(storageUrl, imageMeta) {
        return p.storeImage(undefined, storageUrl, imageMeta)
    }

    function checkFilesExist(guidOrObj, extensions) {
    }

    function getCategoryNamesAsArray(_uid, includePseudo) {
        var names = includePseudo ? p.pseudoCategories.map(function (name) { return { "text": name } }) : []
        return names.concat(getCategories(_uid).map(function (c) {
            return { "guid": c.guid, "text": c.name }
        }))
    }

    function createCategory(uid, name) {
        return category.create({ "author": p.maker(), "name": text.createEnglish(name), "textureCategoryGroup_uid": uid,
                                 "userCreated": 1 })
    }

    function getCategories(uid) {
        return category.whereAll("textureCategoryGroup_uid", "=", uid)
    }

    function getTexturesForCategories(_categories) {
        var textures = []
        category.castToObject(_categories).forEach(function (c) {
            textures = textures.concat(texture.load(c.textures()))
        })
        return texture.castToObject(textures)
    }

    function getAllUserCreatedTextures() {
        return texture.whereAll("userCreated", "=", "1")
    }

    function getTexturesForCategory(_category) {
        return texture.load(category.castToObject(_category).textures())
    }

    function getTexturesForCategoryGroup(uid) {
        if (!categoryGroupIsDefined(uid))
            throw new Error("TControllerTexture::getTexturesForCategoryGroup(uid): " + uid + " not defined in db")
        return texture.getTexturesForCategoryGroup(uid)
    }

    function getTexturesSortedByCategoryForCategoryGroup(_uid) {
        var sorted = { "categories": getCategories(_uid), "textures": [] }
        sorted.categories.forEach(function (c) {
            sorted.textures.push({ "categoryName": c.name, "textures": getTexturesForCategory(c) })
        })
        return sorted
    }

    function isPseudoCategory(categoryName) {
        return p.pseudoCategories.indexOf(categoryName) >= 0
    }

    function getCateogoryObjectByName(categoryGroupUid, categoryName) {
        var found = getCategories(categoryGroupUid).filter(function (c) { return c.name === categoryName })
        if (found.length === 0) {
            throw new Error("TControllerTexture::getCategoryObjectByName(categoryGroupUid, categoryName): no category "
                            + categoryName + " in group " + categoryGroupUid + " found.")
        }
        return found[0]
    }

    function deleteCategory(guid) {
        category.deleteItem(guid)
    }

    function getTextureCategoryGroups() {
        return categoryGroup.all()
    }

    function categoryGroupIsDefined(uid) {
        return !!categoryGroup.whereOne("uid", "=", uid)
    }

    Component.onCompleted: {
        if (debug)
            p.selfTest()
    }
}
