import QtQuick 2.5
import TBase 1.0
import "qrc:/TBase/Jsutils.js" as JS

// The preset controller of the store facade: saves presets with their
// categories, pack and favourite marks, keeps the hidden row of the last
// applied parameters, lists categories, packs and presets of the module on
// screen, and favours, shares, downloads and deletes presets. It reaches the
// module uid, the logged-in user and the synchronisation through tDatabase.
Item {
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

    // Shares textures with their images and names only: the presets and
    // packs that also use a texture are not published with it.
    TModelTexture {
        id: textureShare
        relations: ({ "image": texture.relations.image, "name": texture.relations.name })
    }

    QtObject {
        id: p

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

        // Entries {guid, text} of rows with an English name, after the pseudo ones.
        function entries(rows, pseudo) {
            return pseudo.map(function (name) { return { "text": name } }).concat(rows.map(function (row) {
                return { "guid": row.guid, "text": row.name }
            }))
        }

        // With a user, every row gets favoritedByUser.
        function withFavoriteMarks(rows, user) {
            if (!user)
                return rows
            return preset.load(rows, { "ignoreDefaults": true, "checkRelations": { "favoritedByUser": { "relation": user } } })
        }

        // The guids of a thumbnail row and of the image rows of textures.
        function imageGuids(thumbnail, textures) {
            var guids = thumbnail ? [thumbnail.guid] : []
            textures.forEach(function (row) {
                if (row.image)
                    guids.push(row.image.guid)
            })
            return guids
        }

        // Draws from every word but the last.
        function randName() {
            return generatorWords[Math.floor(Math.random() * (generatorWords.length - 1))]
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
                         "stroke_length", "stroke_lightness", "stroke_paint_volume", "stroke_rotation",
                         "stroke_rotation_jitter", "stroke_shadow", "stroke_smudgesize", "stroke_width",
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

        // A node of the generator's tree: the members every node has, and extra.
        function node(extra) {
            var members = {
                "active": true, "blendMode": 0, "inputType": 1, "opacity": 1, "rotate": 0, "scale": 1, "serialInput": true,
                "translate": { "x": 0, "y": 0 }, "version": 1,
                "selAspect": 0, "selColorAware": 0.5, "selInvert": true, "selMin": 0, "selPosition": { "x": 0.5, "y": 0.5 },
                "selRange": 0.20000000298023224, "selRangeCOLOR": 0.40000000596046448, "selRangeLUM": 0.40000000596046448,
                "selRotate": 0, "selSize": 0.33000001311302185, "selTransition": 0, "selType": 0, "selValue": 0,
                "selValueCOLOR": 0.20000000298023224, "selValueLUM": 0.20000000298023224
            }
            return JS.mergeRecursive(members, extra)
        }

        function nodeTreeParams() {
            var child = node({ "className": "NBrightnessContrast", "text": "Brightness Contrast",
                               "brightness": 0.51999998092651367, "contrast": 0, "_children_": [] })
            return node({ "className": "TNodeRoot", "text": "Root Node", "imageUrl": { "url": "file:///tmp/example.jpg" },
                          "inputRotate": 0, "inputScale": 1, "inputTranslate": { "x": 0, "y": 0 }, "_children_": [child] })
        }
    }

    // Stores a new preset and requests a synchronisation; the guid of the
    // stored preset, or "" (and no synchronisation) when it was not stored.
    function savePreset(name, description, params, nodeName, imageGuid, categories, packs, favorite, presetGuid) {
        var user = p.authedUser()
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
        p.requestSync()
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

    function generatePresets(howMany, className) {
        var params = TUtils.presetToString(className === "TVelarte" ? p.painterlyParams() : p.nodeTreeParams())
        for (var i = 0; i < howMany; ++i) {
            var name = p.randName() + " " + p.randName()
            var description = p.randName() + " " + p.randName()
            savePreset(name, description, params, "", "", [], [], false)
        }
    }

    function getCategories(includePseudo, options) {
        return p.entries(category.whereAll("module_uid", "=", tDatabase.module_uid, options),
                         includePseudo ? ["All", "My Effects", "Favorite"] : [])
    }

    function getCategoriesForPreset(presetGuid, options) {
        return category.load(preset.find(presetGuid).categories()).map(function (row) {
            return { "guid": row.guid, "name": row.name }
        })
    }

    function getPresetPacks(includePseudo) {
        return p.entries(presetPack.whereAll("module_uid", "=", tDatabase.module_uid), includePseudo ? ["All"] : [])
    }

    function getPresets($pack, $category, community, sort, search, options) {
        var user = p.authedUser()
        var order = p.sortKeys[sort] || { "sortBy": "name", "direction": "ASC" }
        if (!$pack || !$category)
            return []
        var effective = JS.mergeRecursive({ "flatten": { "name": "en_us" }, "ignoreDefaults": true,
                                            "sort": JS.dereference(order) }, options)
        return p.withFavoriteMarks(preset.searchPresets($pack, $category, user, community, search, effective), user)
    }

    function fullTextSearch(subString, options) {
        var user = p.authedUser()
        if (!subString)
            return []
        var effective = JS.mergeRecursive({ "flatten": { "name": "en_us" }, "ignoreDefaults": true,
                                            "sort": { "sortBy": "name", "direction": "ASC" } }, options)
        return p.withFavoriteMarks(preset.fullTextSearch(subString, user, effective), user)
    }

    function favorite(guid, addFavorite) {
        var user = p.authedUser()
        var record = preset.find(guid)
        if (user && record) {
            if (addFavorite)
                record.favoriteUser(user)
            else
                record.unFavoriteUser(user)
        }
        preset.update(guid, { "favorite": addFavorite ? 1 : 0 })
    }

    // Shares the preset, the textures it links live with their images, and
    // its thumbnail; adds it to the user's library.
    function sharePreset(guid) {
        var user = p.authedUser()
        var record = user ? preset.find(guid) : undefined
        if (!record)
            return
        preset.share([guid], user.guid)
        var textureGuids = preset.liveTextureGuids(guid)
        var imageGuids = p.imageGuids(record.image(), textureGuids.length ? texture.whereIn("guid", textureGuids) : [])
        if (textureGuids.length)
            textureShare.share(textureGuids, user.guid)
        if (imageGuids.length)
            image.share(imageGuids, user.guid)
        download(guid)
        p.requestSync()
    }

    // Withdraws the share of the preset, of its thumbnail, and of its textures
    // (with their images) that no other preset the user shares links live.
    function unSharePreset(guid) {
        var user = p.authedUser()
        if (!user)
            return
        preset.unShare([guid], user.guid)
        var record = preset.find(guid, { "showDeleted": true })
        if (record) {
            var stillShared = preset.texturesSharedBy(user.guid, guid)
            var textures = texture.load(record.textures()).filter(function (row) {
                return stillShared.indexOf(row.guid) < 0
            })
            var imageGuids = p.imageGuids(record.image(), textures)
            if (textures.length)
                texture.unShare(textures.map(function (row) { return row.guid }), user.guid)
            if (imageGuids.length)
                image.unShare(imageGuids, user.guid)
        }
        p.requestSync()
    }

    function download(guid) {
        preset.download(guid)
        p.requestSync()
    }

    function deletePreset(guid) {
        preset.deleteItem(guid)
    }

    function deleteCloudPreset(guid) {
        var user = p.authedUser()
        preset.update(guid, { "local": 0 })
        var record = preset.find(guid)
        if (user && record)
            record.unDownloadUser(user)
    }
}
