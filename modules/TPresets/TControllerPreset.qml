import QtQuick 2.5
import TBase 1.0
import "qrc:/TBase/Jsutils.js" as JS

// The preset controller of the store facade: saves presets with their
// categories, pack and favourite marks, keeps the hidden row of the last
// applied parameters, lists categories, packs and presets of the module on
// screen, and favours, shares, downloads and deletes presets. It reaches the
// module uid, the logged-in user and the synchronisation through tDatabase.
Item {
    id: _top

    visible: false

    TModelPreset { id: preset }
    TModelInternationalString { id: text }
    TModelResource { id: image }
    TModelTexture { id: texture }
    TModelResourceExtension { id: imageExtension }
    TModelResourceType { id: imageType }
    TModelNodeType { id: nodeType }
    TModelPresetCategory { id: category }
    TModelPack { id: presetPack }

    readonly property var sortKeys: ({
        "(Z-A)": { "sortBy": "name", "direction": "DESC" },
        "New": { "sortBy": "t.created_at", "direction": "DESC" },
        "Downloads": { "sortBy": "downloads", "direction": "DESC" }
    })

    readonly property var generatorWords: [
        "Abstract", "Architecture", "Black and White", "Commercial", "Fashion", "Earthy", "Ethereal", "Gritty Grunge",
        "Lo-Fi", "Pop Grunge", "Soft Grunge", "Vintage", "Fine Art", "Food", "Landscape", "Macro", "Nature", "Night",
        "Portrait", "Sports/Action", "Still Life", "Street", "Travel", "Underwater", "Wedding", "Wildlife"
    ]

    // The logged-in user object, or null.
    function authedUser() {
        var authed = tDatabase.user.authed
        return authed && typeof authed === "object" && authed.guid ? authed : null
    }

    function requestSync() {
        tDatabase.dbSync.syncNow()
    }

    // Stores a new preset and requests a synchronisation; the guid of the
    // stored preset, or "" (and no synchronisation) when it was not stored.
    function savePreset(name, description, params, nodeName, imageGuid, categories, packs, favorite, presetGuid) {
        var user = authedUser()
        var record = {
            "params": params,
            "module_uid": tDatabase.module_uid,
            "className": tDatabase.module_uid,
            "version": 200
        }
        record.name = text.createEnglish(name)
        record.description = text.createEnglish(description)
        record.parentNode = nodeType.whereOne("type", "=", nodeName) || nodeType.create({ "type": nodeName })
        var thumbnail = imageGuid ? image.find(imageGuid) : undefined
        if (thumbnail)
            record.image = thumbnail
        if (user)
            record.author = user
        record.categories = (categories || []).map(function (guid) { return { "guid": guid } })
        var pack = packs && packs.length && packs[0] ? presetPack.find(packs[0]) : undefined
        if (pack)
            record.pack = pack
        if (favorite) {
            record.favorite = 1
            if (user)
                record.userFavorite = [user]
        }
        if (user)
            record.userDownload = [user]
        if (presetGuid)
            record.guid = presetGuid
        var stored = preset.create(record)
        if (!stored) {
            console.log("ERROR: tpresets::TControllerPreset::savePreset(): the preset \"" + name + "\" was not stored")
            return ""
        }
        requestSync()
        return stored.guid
    }

    function updatePreset(guid, data) {
        preset.update(guid, data)
    }

    // A new thumbnail resource with one file variant per entry of imageMeta.
    function saveImage(storageUrl, imageMeta) {
        var resource = image.create({ "storageUrl": storageUrl })
        imageMeta.forEach(function (meta) {
            meta.extension = imageExtension.find(meta.extension)
            meta.type = imageType.find(meta.type)
            meta.image = resource.guid
            image.addImageMeta(meta)
        })
        return resource
    }

    function storeLastAppliedPreset(params) {
        preset.storeLastAppliedPreset(params)
    }

    // The hidden row, though it is soft-deleted; without the row, empty
    // parameters, which no effect takes.
    function getLastAppliedPreset() {
        return preset.find(preset.lastAppliedGuid, { "showDeleted": true })
            || { "guid": preset.lastAppliedGuid, "params": "" }
    }

    function getLastAppliedPresetGuid() {
        return preset.lastAppliedGuid
    }

    function randName() {
        return generatorWords[Math.floor(Math.random() * (generatorWords.length - 1))]
    }

    function generatePresets(howMany, className) {
        var params = TUtils.presetToString(className === "TVelarte" ? painterlyParams() : nodeTreeParams())
        for (var i = 0; i < howMany; ++i) {
            var name = randName() + " " + randName()
            var description = randName() + " " + randName()
            savePreset(name, description, params, "", "", [], [], false)
        }
    }

    function painterlyParams() {
        var white = { "alpha": 255, "blue": 255, "green": 255, "red": 255 }
        var params = {
            "className": "TVelarte", "version": 20000, "bg_type": 1,
            "bg_canvas_texture_color": white, "vignette_color": white,
            "bg_canvas_texture_dir": { "x": 1, "y": 1 },
            "canvas_type": { "imageGuid": "7648351e-1332-4812-883b-4d8e92f49613" },
            "stroke_type": { "imageGuid": "005b8f62-d14d-48ba-86c4-f3d7d43777ab" },
            "reveal_center": { "x": 0.5, "y": 0.5 }, "vignette_center": { "x": 0.5, "y": 0.5 },
            "reveal_size": 1, "reveal_spread": 0.5, "stroke_brush_size": 0.5, "stroke_paint_opacity": 0.5,
            "stroke_thickness": 0.5
        }
        var zeros = ["bg_canvas_texture_scale", "bg_canvas_texture_strength", "density_level",
                     "stroke_abstraction", "stroke_balance", "stroke_color_jitter", "stroke_contrast", "stroke_highlight",
                     "stroke_length", "stroke_lightness", "stroke_paint_volume", "stroke_rotation", "stroke_rotation_jitter",
                     "stroke_shadow", "stroke_smudgesize", "stroke_width",
                     "vignette_amount", "vignette_midpoint", "vignette_roundness", "vignette_transition"]
        var hslPrefixes = ["hsl_hue_", "hsl_lum_", "hsl_sat_"]
        hslPrefixes.forEach(function (prefix) {
            ["all", "aqua", "blue", "green", "magenta", "orange", "purple", "red", "yellow"].forEach(function (colour) {
                zeros.push(prefix + colour)
            })
        })
        zeros.forEach(function (key) { params[key] = 0 })
        return params
    }

    // The members every node of the generator's tree has.
    function nodeBase(extra) {
        var node = {
            "active": true, "blendMode": 0, "inputType": 1, "opacity": 1, "rotate": 0, "scale": 1, "serialInput": true,
            "translate": { "x": 0, "y": 0 }, "version": 1,
            "selAspect": 0, "selColorAware": 0.5, "selInvert": true, "selMin": 0, "selPosition": { "x": 0.5, "y": 0.5 },
            "selRange": 0.20000000298023224, "selRangeCOLOR": 0.40000000596046448, "selRangeLUM": 0.40000000596046448,
            "selRotate": 0, "selSize": 0.33000001311302185, "selTransition": 0, "selType": 0, "selValue": 0,
            "selValueCOLOR": 0.20000000298023224, "selValueLUM": 0.20000000298023224
        }
        return JS.mergeRecursive(node, extra)
    }

    function nodeTreeParams() {
        var child = nodeBase({ "className": "NBrightnessContrast", "text": "Brightness Contrast",
                               "brightness": 0.51999998092651367, "contrast": 0, "_children_": [] })
        return nodeBase({ "className": "TNodeRoot", "text": "Root Node", "imageUrl": { "url": "file:///tmp/example.jpg" },
                          "inputRotate": 0, "inputScale": 1, "inputTranslate": { "x": 0, "y": 0 },
                          "_children_": [child] })
    }

    // Entries {guid, text} of rows with an English name, after the pseudo ones.
    function entries(rows, pseudo) {
        return pseudo.map(function (name) { return { "text": name } }).concat(rows.map(function (row) {
            return { "guid": row.guid, "text": row.name }
        }))
    }

    function getCategories(includePseudo, options) {
        return entries(category.whereAll("module_uid", "=", tDatabase.module_uid, options),
                       includePseudo ? ["All", "My Effects", "Favorite"] : [])
    }

    function getCategoriesForPreset(presetGuid, options) {
        return category.load(preset.find(presetGuid).categories()).map(function (row) {
            return { "guid": row.guid, "name": row.name }
        })
    }

    function getPresetPacks(includePseudo) {
        return entries(presetPack.whereAll("module_uid", "=", tDatabase.module_uid), includePseudo ? ["All"] : [])
    }

    // With a user, every row gets favoritedByUser.
    function withFavoriteMarks(rows, user) {
        if (!user)
            return rows
        return preset.load(rows, { "ignoreDefaults": true, "checkRelations": { "favoritedByUser": { "relation": user } } })
    }

    function getPresets($pack, $category, community, sort, search, options) {
        var user = authedUser()
        var order = sortKeys[sort] || { "sortBy": "name", "direction": "ASC" }
        if (!$pack || !$category)
            return []
        var effective = JS.mergeRecursive({ "flatten": { "name": "en_us" }, "ignoreDefaults": true,
                                            "sort": JS.dereference(order) }, options)
        return withFavoriteMarks(preset.searchPresets($pack, $category, user, community, search, effective), user)
    }

    function fullTextSearch(subString, options) {
        var user = authedUser()
        if (!subString)
            return []
        var effective = JS.mergeRecursive({ "flatten": { "name": "en_us" }, "ignoreDefaults": true,
                                            "sort": { "sortBy": "name", "direction": "ASC" } }, options)
        return withFavoriteMarks(preset.fullTextSearch(subString, user, effective), user)
    }

    function favorite(guid, addFavorite) {
        var user = authedUser()
        var record = preset.find(guid)
        if (user && record) {
            if (addFavorite)
                record.favoriteUser(user)
            else
                record.unFavoriteUser(user)
        }
        preset.update(guid, { "favorite": addFavorite ? 1 : 0 })
    }

    // Shares the preset, the textures it links live and their images, and the
    // thumbnail; adds it to the user's library.
    function sharePreset(guid) {
        var user = authedUser()
        var record = user ? preset.find(guid) : undefined
        if (!record)
            return
        preset.share([guid], user.guid)
        var textureGuids = preset.liveTextureGuids(guid)
        var textures = textureGuids.length ? texture.whereIn("guid", textureGuids) : []
        var thumbnail = record.image()
        var imageGuids = thumbnail ? [thumbnail.guid] : []
        textures.forEach(function (row) {
            if (row.image)
                imageGuids.push(row.image.guid)
        })
        if (textureGuids.length)
            texture.share(textureGuids, user.guid)
        if (imageGuids.length)
            image.share(imageGuids, user.guid)
        download(guid)
        requestSync()
    }

    // Withdraws the share of the preset, of its thumbnail, and of the textures
    // (with their images) that no other preset the user shares links live.
    function unSharePreset(guid) {
        var user = authedUser()
        var record = user ? preset.find(guid) : undefined
        if (!record)
            return
        preset.unShare([guid], user.guid)
        var stillShared = preset.texturesSharedBy(user.guid, guid)
        var textures = texture.load(record.textures()).filter(function (row) {
            return stillShared.indexOf(row.guid) < 0
        })
        var thumbnail = record.image()
        var imageGuids = thumbnail ? [thumbnail.guid] : []
        textures.forEach(function (row) {
            if (row.image)
                imageGuids.push(row.image.guid)
        })
        if (textures.length)
            texture.unShare(textures.map(function (row) { return row.guid }), user.guid)
        if (imageGuids.length)
            image.unShare(imageGuids, user.guid)
        requestSync()
    }

    function download(guid) {
        preset.download(guid)
        requestSync()
    }

    function deletePreset(guid) {
        preset.deleteItem(guid)
    }

    function deleteCloudPreset(guid) {
        var user = authedUser()
        preset.update(guid, { "local": 0 })
        var record = preset.find(guid)
        if (user && record)
            record.unDownloadUser(user)
    }
}
