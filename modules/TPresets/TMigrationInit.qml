import QtQuick 2.5

// The initial schema: 31 tables and the two delete triggers; its down drops
// every table of the store, "migration" last.
TMigration {
    upQueries: [
        creationText("user", [
            "guid character(36) NOT NULL",
            "username varchar(64) NOT NULL",
            "public tinyint DEFAULT 0",
            "created_at datetime NOT NULL DEFAULT CURRENT_TIMESTAMP",
            "updated_at datetime NOT NULL DEFAULT CURRENT_TIMESTAMP",
            "deleted_at datetime DEFAULT NULL"
        ], ["guid PRIMARY KEY (guid)"], false),
        creationText("session", [
            "created_by character(36)",
            "mac TEXT NOT NULL",
            "token character(36) NOT NULL",
            "email varchar (255)",
            "created_at datetime NOT NULL DEFAULT CURRENT_TIMESTAMP",
            "updated_at datetime NOT NULL DEFAULT CURRENT_TIMESTAMP",
            "deleted_at datetime DEFAULT NULL"
        ], [
            "session_user_created FOREIGN KEY (created_by) REFERENCES user (guid)",
            "session_pk PRIMARY KEY (created_by)"
        ], false),
        creationText("userPermission", ["uid varchar(32) NOT NULL"], ["userPermission_pk PRIMARY KEY (uid)"], true),
        creationText("user_permission", [
            "userPermission_uid varchar(32) NOT NULL",
            "user_guid character(36) NOT NULL"
        ], [
            "user_permission_pk PRIMARY KEY (userPermission_uid, user_guid)",
            "user_user_permission FOREIGN KEY (userPermission_uid) REFERENCES userPermission (uid)",
            "user_permission_user FOREIGN KEY (user_guid) REFERENCES user (guid)"
        ], true),
        creationText("machine", [
            "guid character(36) NOT NULL",
            "lastSync datetime NOT NULL DEFAULT CURRENT_TIMESTAMP"
        ], ["sync_pk PRIMARY KEY (guid)"], true, "sync"),
        creationText("audit", [
            "ID INTEGER PRIMARY KEY AUTOINCREMENT",
            "tableName varchar(64) NOT NULL",
            "operation varchar(10) NOT NULL",
            "created_at datetime NOT NULL DEFAULT CURRENT_TIMESTAMP",
            "updated_at datetime NOT NULL DEFAULT CURRENT_TIMESTAMP"
        ], [], false),
        creationText("resource_type", ["guid character(36) NOT NULL"], ["resource_type_pk PRIMARY KEY (guid)"], true),
        creationText("string_type", ["guid character(36) NOT NULL"], ["string_type_pk PRIMARY KEY (guid)"], true),
        creationText("resource", [
            "guid character(36) NOT NULL",
            "resource_type_guid character(36) NOT NULL",
            "storageUrl varchar(2083)",
            "originalFileName varchar(2083)"
        ], [
            "resource_pk PRIMARY KEY (guid)",
            "resource_resource_type FOREIGN KEY (resource_type_guid) REFERENCES resource_type (guid)"
        ], true),
        creationText("module", ["uid varchar(64) NOT NULL"], ["module_pk PRIMARY KEY (uid)"], true),
        creationText("internationalString", [
            "guid character(36) NOT NULL",
            "string_type_guid character(36) NOT NULL",
            "en_US text"
        ], [
            "internationalString_pk PRIMARY KEY (guid)",
            "internationalString_stringType FOREIGN KEY (string_type_guid) REFERENCES string_type (guid)"
        ], true),
        creationText("nodeType", [
            "guid character(36) NOT NULL",
            "type varchar(64) NOT NULL"
        ], ["nodeType_pk PRIMARY KEY (guid)"], true),
        creationText("presetCategory", [
            "guid character(36) NOT NULL",
            "name_guid character(36) NOT NULL",
            "module_uid varchar(64) NOT NULL"
        ], [
            "guid PRIMARY KEY (guid)",
            "presetCategory_string_type FOREIGN KEY (name_guid) REFERENCES string_type (guid)",
            "presetCategory_module FOREIGN KEY (module_uid) REFERENCES module (uid)"
        ], true),
        creationText("ownStatus", ["uid varchar(32) NOT NULL"], ["ownStatus_pk PRIMARY KEY (uid)"], true),
        creationText("pack", [
            "guid character(36) NOT NULL",
            "name_guid character(36) NOT NULL",
            "description_guid character(36) NOT NULL",
            "module_uid varchar(64) NOT NULL"
        ], [
            "guid PRIMARY KEY (guid)",
            "pack_name FOREIGN KEY (name_guid) REFERENCES string_type (guid)",
            "pack_description FOREIGN KEY (description_guid) REFERENCES string_type (guid)",
            "pack_module FOREIGN KEY (module_uid) REFERENCES module (uid)"
        ], true),
        creationText("resourceExtension", ["uid varchar(64) NOT NULL"], ["resourceExtension_pk PRIMARY KEY (uid)"], true),
        creationText("resourceType", ["uid varchar(64) NOT NULL"], [
            "resourceType_pk PRIMARY KEY (uid)",
            "imageType_type_unique UNIQUE (uid)"
        ], true),
        creationText("resource_extension_type", [
            "resource_guid character(36) NOT NULL",
            "resourceExtension_uid varchar(64) NOT NULL",
            "resourceType_uid varchar(64) NOT NULL"
        ], [
            "resource_extension_type_pk PRIMARY KEY (resource_guid, resourceExtension_uid, resourceType_uid)",
            "resource_resourceExtension FOREIGN KEY (resourceExtension_uid) REFERENCES resourceExtension (uid)",
            "resource_extension_type_imageType FOREIGN KEY (resourceType_uid) REFERENCES resourceType (uid)",
            "resourceType_image FOREIGN KEY (resource_guid) REFERENCES resource (guid)"
        ], true),
        creationText("textureCategoryGroup", [
            "uid varchar(128) NOT NULL",
            "module_uid varchar(64) NOT NULL"
        ], [
            "textureCategoryGroup_pk PRIMARY KEY (uid)",
            "textureCategoryGroup_module FOREIGN KEY (module_uid) REFERENCES module (uid)"
        ], true),
        creationText("textureCategory", [
            "guid character(36) NOT NULL",
            "name_guid character(36) NOT NULL",
            "textureCategoryGroup_uid varchar(128) NOT NULL"
        ], [
            "textureCategory_pk PRIMARY KEY (guid)",
            "textureCategory_string_type FOREIGN KEY (name_guid) REFERENCES string_type (guid)",
            "textureCategory_textureCategoryGroup FOREIGN KEY (textureCategoryGroup_uid) REFERENCES textureCategoryGroup (uid)"
        ], true),
        creationText("texture", [
            "guid character(36) NOT NULL",
            "image_guid character(36) NOT NULL",
            "textureCategory_guid character(36) NOT NULL",
            "name_guid character(36) NOT NULL"
        ], [
            "texture_pk PRIMARY KEY (guid)",
            "texture_resource_type FOREIGN KEY (image_guid) REFERENCES resource_type (guid)",
            "texture_textureCategory FOREIGN KEY (textureCategory_guid) REFERENCES textureCategory (guid)",
            "texture_string_type FOREIGN KEY (name_guid) REFERENCES string_type (guid)"
        ], true),
        creationText("preset", [
            "guid character(36) NOT NULL",
            "params text NOT NULL",
            "parentNode_guid character(36) NOT NULL",
            "name_guid character(36) NOT NULL",
            "description_guid character(36) NOT NULL",
            "image_guid character(36)",
            "pack_guid character(36)",
            "module_uid varchar(64) NOT NULL",
            "className varchar(64)",
            "version varchar(16)",
            "favorite tinyint DEFAULT 0",
            "local tinyint DEFAULT 1"
        ], [
            "preset_pk PRIMARY KEY (guid)",
            "preset_NodeType FOREIGN KEY (parentNode_guid) REFERENCES nodeType (guid)",
            "preset_internationalString FOREIGN KEY (name_guid) REFERENCES string_type (guid)",
            "preset_resource FOREIGN KEY (image_guid) REFERENCES resource_type (guid)",
            "internationalString_preset FOREIGN KEY (description_guid) REFERENCES string_type (guid)",
            "preset_pack FOREIGN KEY (pack_guid) REFERENCES pack (guid)",
            "preset_module FOREIGN KEY (module_uid) REFERENCES module (uid)"
        ], true),
        creationText("favorite_preset", [
            "user_guid character(36) NOT NULL",
            "preset_guid character(36) NOT NULL"
        ], [
            "guid PRIMARY KEY (user_guid, preset_guid)",
            "favorited_preset_user FOREIGN KEY (user_guid) REFERENCES user (guid)",
            "favorited_preset_preset FOREIGN KEY (preset_guid) REFERENCES preset (guid)"
        ], true),
        creationText("module_nodeType", [
            "module_uid varchar(64) NOT NULL",
            "nodeType_guid character(36) NOT NULL"
        ], [
            "module_nodeType_pk PRIMARY KEY (module_uid, nodeType_guid)",
            "module_nodeType_module FOREIGN KEY (module_uid) REFERENCES module (uid)",
            "module_nodeType_nodeType FOREIGN KEY (nodeType_guid) REFERENCES nodeType (guid)"
        ], true),
        creationText("own_pack", [
            "user_guid character(36) NOT NULL",
            "pack_guid character(36) NOT NULL",
            "ownStatus_uid varchar(32) NOT NULL"
        ], [
            "guid PRIMARY KEY (user_guid, pack_guid)",
            "owns_pack_user FOREIGN KEY (user_guid) REFERENCES user (guid)",
            "owns_pack_pack FOREIGN KEY (pack_guid) REFERENCES pack (guid)",
            "own_pack_status FOREIGN KEY (ownStatus_uid) REFERENCES ownStatus (uid)"
        ], true),
        creationText("pack_nodeType", [
            "nodeType_guid character(36) NOT NULL",
            "pack_guid character(36) NOT NULL"
        ], [
            "pack_nodeType_pk PRIMARY KEY (nodeType_guid, pack_guid)",
            "pack_nodeType_nodeType FOREIGN KEY (nodeType_guid) REFERENCES nodeType (guid)",
            "pack_nodeType_presetPack FOREIGN KEY (pack_guid) REFERENCES pack (guid)"
        ], true),
        creationText("pack_texture", [
            "texture_guid character(36) NOT NULL",
            "pack_guid character(36) NOT NULL"
        ], [
            "pack_texture_pk PRIMARY KEY (texture_guid, pack_guid)",
            "pack_texture_texture FOREIGN KEY (texture_guid) REFERENCES texture (guid)",
            "pack_texture_pack FOREIGN KEY (pack_guid) REFERENCES pack (guid)"
        ], true),
        creationText("presetMeta_te", [
            "preset_guid character(36) NOT NULL",
            "tags TEXT NOT NULL",
            "downloads integer NOT NULL"
        ], [
            "presetMeta_te_pk PRIMARY KEY (preset_guid)",
            "presetMeta_te_preset FOREIGN KEY (preset_guid) REFERENCES preset (guid)"
        ], true),
        creationText("preset_category", [
            "preset_guid character(36) NOT NULL",
            "presetCategory_guid character(36) NOT NULL"
        ], [
            "guid PRIMARY KEY (preset_guid, presetCategory_guid)",
            "category_preset_preset FOREIGN KEY (preset_guid) REFERENCES preset (guid)",
            "category_preset_presetCategory FOREIGN KEY (presetCategory_guid) REFERENCES presetCategory (guid)"
        ], true),
        creationText("preset_texture", [
            "preset_guid character(36) NOT NULL",
            "texture_guid character(36) NOT NULL"
        ], [
            "preset_texture_pk PRIMARY KEY (preset_guid, texture_guid)",
            "texture_preset FOREIGN KEY (preset_guid) REFERENCES preset (guid)",
            "texture_preset_texture FOREIGN KEY (texture_guid) REFERENCES texture (guid)"
        ], true),
        creationText("depend_nodeType", [
            "preset_guid character(36) NOT NULL",
            "nodeType_guid character(36) NOT NULL"
        ], [
            "guid PRIMARY KEY (preset_guid, nodeType_guid)",
            "depended_nodeType_preset FOREIGN KEY (preset_guid) REFERENCES preset (guid)",
            "depended_nodeType_nodeType FOREIGN KEY (nodeType_guid) REFERENCES nodeType (guid)"
        ], true),
        "CREATE TRIGGER IF NOT EXISTS fkd_internationString_string_type\n"
            + "BEFORE DELETE ON string_type\n"
            + "FOR EACH ROW BEGIN\n"
            + "    DELETE FROM internationalString WHERE string_type_guid = OLD.guid;\n"
            + "END;",
        "CREATE TRIGGER IF NOT EXISTS fkd_resource_resource_type\n"
            + "BEFORE DELETE ON resource_type\n"
            + "FOR EACH ROW BEGIN\n"
            + "    DELETE FROM resource WHERE resource_type_guid = OLD.guid;\n"
            + "END;"
    ]

    downQueries: [
        "depend_nodeType", "preset_texture", "preset_category", "presetMeta_te", "pack_texture", "pack_nodeType",
        "own_pack", "module_nodeType", "favorite_preset",
        "download_preset", "user_machine",
        "preset", "texture", "textureCategory", "textureCategoryGroup", "resource_extension_type", "resourceType",
        "resourceExtension", "pack", "ownStatus", "presetCategory", "nodeType", "internationalString", "module",
        "resource", "string_type", "resource_type",
        "audit", "machine", "user_permission", "userPermission", "session", "user", "migration"
    ].map(function (table) {
        return "-- Table: " + table + "\nDROP TABLE IF EXISTS " + table + ";"
    })
}
