import QtQuick 2.5

// The painterly texture groups with their two categories, and the 17 brushes
// of "Brush Strokes".
TSeed {
    readonly property string maker: "c2edfc8a-db0f-47ec-afae-e3b43cf332ad"
    readonly property string category: "b93dd769-750d-43c8-afa5-cdaaa5b74214"
    // Name, texture, image group, resource, name string_type, name internationalString.
    readonly property var brushes: [
        ["type01", "d7ad9eba-3e01-4016-acbb-e2cd4c0610b6", "3647d70c-2a2a-43eb-be4c-1e7f9a0afa75", "e626558c-77dc-4b33-b795-ca2642b2ed21", "10876741-d346-46c4-ab77-80521dfe4df0", "1157b45c-abb5-4ba5-8d2a-9fd182290f92"],
        ["type02", "4814774e-7360-49e3-ad45-ec379b2456bd", "b4149d63-ed2a-46f1-8869-8178d0324c38", "83fc382d-ef61-47a5-9ebc-da13fe1d00fe", "d20b708f-1ff0-48c6-938b-9e5b92a4203a", "00d7067b-9e2d-4cb0-8112-d75bdf2c42f9"],
        ["type03", "47bf8cd9-9a1e-4a1f-80df-34812d2bdcff", "089a897e-57b8-43c4-9c9b-0e902427bb60", "b7826764-6a69-494c-9105-dc71092333cd", "72f5db47-1808-40c1-976d-fd0c589e7d26", "10a529c8-0c8b-4025-99a5-135199970f2f"],
        ["type04", "8cba10d3-c5c1-4c11-b4eb-6a95051ecb57", "13b268c3-1b52-47ed-8dc0-1eec7167bf35", "6785e840-3f1e-4419-878f-fbd02cca1a7d", "eb25fcbf-aa13-4d36-9100-0b5889817b96", "95f0b785-a316-46e1-96df-3885baf64b65"],
        ["type05", "606f7c7b-a27d-4e96-a946-1988d5151e2b", "a4a1812a-6789-4321-9149-363cf61861f1", "12fbba38-feef-42f0-94a3-398a15ea92cc", "944865bf-a5a5-4a8a-9c52-3ec417707cc7", "6d2aa1d4-77b8-4165-88ad-3ba6b297749a"],
        ["type06", "411833de-ee8e-45a5-beb3-4e49eb0caf61", "f78d66a9-52d3-41b0-b7c8-14f1ca089c7b", "491c8ea5-3b17-4498-99e7-706b8e64309f", "c096a3bf-b0b3-4941-beb5-c63ab22a41fc", "0f261e5b-c4b9-4c56-a660-4515e9fb4255"],
        ["type07", "2fe0ebc4-8bbf-4244-a1c1-f4c6e2e28470", "40cb0bab-cd45-45b9-952b-332b450c2936", "f1a127d4-aa72-495c-8558-fe4308fa18f6", "7b58a190-1950-4c31-a5e8-2fc3e403d4bb", "5fe92f11-79dd-416c-9dce-cbede51661fa"],
        ["type08", "85bb911b-8115-4b7b-8b20-a9b8502191e6", "7280fa51-2b42-479d-8ad3-d925d52706f4", "005b8f62-d14d-48ba-86c4-f3d7d43777ab", "253dcb8d-1a20-49a0-92d3-fca6d8cd3e8e", "7c831cef-b769-4643-8660-002a0aecc69b"],
        ["type09", "16436f72-b559-405b-8ece-ac1593d77b41", "bf9c2815-771a-4c02-ba9b-4f18e53fcb9e", "a7ad98b6-6b5a-4cb7-952a-b6a909c22eaf", "e902dc6c-1418-479c-8a4f-af5b329ca03a", "8274d287-531f-4fb0-a3d9-0464a82d711d"],
        ["type10", "b8f22c92-0c76-4edd-a9b3-37269a7d496b", "b1034712-b7c9-4df7-b1a7-a020bf76419a", "4490c981-c555-4f5b-ae54-670ccc921b0a", "ecb6fe33-1079-4f84-b1db-954ce5171493", "180201ea-a246-4b56-9578-71059a72e5a5"],
        ["type11", "5b00bab4-4726-4a4f-a90b-d90b4676a0fd", "f3e1cc31-6c40-4930-883b-65fccc0f9ccd", "f29f4992-8f55-4c67-b78c-ee6eb673ac41", "66543a2d-8dd6-46c5-8832-d1b088edeb51", "1cc97039-bb51-4e6f-a2a7-32087ed0423d"],
        ["type12", "86e62c37-3c92-4671-a86e-2f8ba93da60f", "42cd5af6-7ce2-4e88-94c9-e67a619b69ee", "aa0d34fc-a525-4e8d-86ed-f4378cd1a1e8", "b387c10a-e5eb-41f1-953f-a1338ded5ce1", "b17830e5-6f1e-44cd-93d1-714f14c61be0"],
        ["type13", "539955a6-48db-46f8-9337-772a8dc4c9bb", "f2219826-6fb3-458b-bee3-b1c97b5ce8a3", "8809d866-a5ec-4b6d-829a-60800ddadf4e", "de09d77a-5c06-4c54-abdb-b7b8e6d5f37a", "79e557cf-76e0-4732-8d51-bc420b3c37e5"],
        ["type14", "0b6917a2-8064-42c2-84a8-070f6e203fcd", "b628a563-6965-4f5d-a367-8209fdd9d055", "9dcf57b7-7bca-47d7-9abc-99545629b6ee", "16ca13de-9de9-4b3c-a88e-01c8a007a5d0", "9415bc9f-e912-43c2-b292-b7547656b0f9"],
        ["type15", "e7f7dc47-a228-448c-8e4c-3787fcd83545", "b03c73e0-cdc4-4a96-803f-c5375969e6cb", "e18f4906-83ad-4cf1-a15e-f983a39812fb", "3d0beb4a-33c9-4d55-aff6-ca7189b53332", "f4e82522-5028-4791-ac9f-9f228091a156"],
        ["type16", "7d5f70a7-8c97-4510-9b16-01c8827fde64", "b183148c-5b73-415d-ab75-01b2fd0658a2", "a0f61045-e4f3-4276-a131-296b8b0a67ee", "7dac6e76-3c23-44c6-b435-540fb4ee3e2a", "347a298c-4472-48b6-9175-fac9bbd70a84"],
        ["type17", "d0461fae-3f8e-4098-a927-df494a173f9e", "e61e90c6-8f9f-470b-b0cf-4a7d62d7b5f5", "0bd6f8d1-a48a-4415-ae9a-9356fc18a235", "de0f2ae9-708a-4996-8102-3717e5f9cf64", "25dca156-5035-42a8-98b2-3a0f81c82e3f"]
    ]
    // Category names: string_type, internationalString, en_US.
    readonly property var categoryTexts: [
        ["2019183d-2e18-4ecf-92af-2847e2948027", "8ed02e71-2d4b-431f-a017-7967e38e4fb9", "Brush Strokes"],
        ["54a27bf2-48fe-438f-8323-2fd7b13e4e92", "e419bcc5-8beb-4ddd-9514-f5e7ecd607fd", "Canvases"]
    ]

    function column(index) {
        return brushes.map(function (b) { return [b[index]] })
    }

    function variants(extension, kind) {
        return brushes.map(function (b) { return [b[3], extension, kind] })
    }

    queries: [].concat(
        insert("resource_type", ["guid"], column(2)),
        insert("resource", ["guid", "resource_type_guid", "storageUrl"], brushes.map(function (b) { return [b[3], b[2], "brush/"] })),
        insert("resourceExtension", ["uid"], [[".json"], ["normal.png"], ["normal_thumb.png"], [".png"], ["_thumb.png"]]),
        insert("resourceType", ["uid"], [["json"], ["normal"]]),
        insert("resource_extension_type", ["resource_guid", "resourceExtension_uid", "resourceType_uid"],
               variants(".json", "json").concat(variants("normal.png", "normal"), variants("_thumb.png", "thumbnail"))),
        insert("string_type", ["guid"], column(4).concat(categoryTexts.map(function (t) { return [t[0]] }))),
        insert("internationalString", ["guid", "string_type_guid", "en_US"],
               brushes.map(function (b) { return [b[5], b[4], b[0]] }).concat(categoryTexts.map(function (t) {
                   return [t[1], t[0], t[2]]
               }))),
        insert("textureCategoryGroup", ["uid", "module_uid"], [["VelarteBrushes", "TVelarte"], ["VelarteCanvases", "TVelarte"]]),
        insert("textureCategory", ["guid", "created_by", "name_guid", "textureCategoryGroup_uid"], [
            [category, maker, categoryTexts[0][0], "VelarteBrushes"],
            ["a70ee486-852b-4bca-a3f8-82ad3f3e3c5f", maker, categoryTexts[1][0], "VelarteCanvases"]]),
        insert("texture", ["guid", "image_guid", "created_by", "textureCategory_guid", "name_guid"],
               brushes.map(function (b) { return [b[1], b[2], maker, category, b[4]] }))
    )
}
