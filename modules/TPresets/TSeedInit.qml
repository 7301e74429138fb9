import QtQuick 2.5
import TBase 1.0

// The installation's machine row, the modules, the resource kinds, the maker
// and guest accounts, the light-flare categories and packs, and the
// "LayerTexture" group with its one texture.
TSeed {
    readonly property string maker: "c2edfc8a-db0f-47ec-afae-e3b43cf332ad"
    // string_type, internationalString, en_US.
    readonly property var texts: [
        ["a24faba7-b5e1-40b8-9a37-fff32af1c29d", "35913c03-c380-47d4-9e01-55fcf4ef04d1", "Little Blue Bursts"],
        ["da921793-ab36-4221-ae9f-6e339c59bced", "9d43f452-d558-4ca2-8f54-9dfcacca0266", "For portrait work."],
        ["51088198-cc2c-482a-834b-7bde9a2a7f4e", "ff817e51-40b0-4217-acea-d34a72fa025d", "Neon"],
        ["88465bee-5fc3-4b41-a011-35a9f3ace137", "da1af709-5d86-4c4d-b639-3e3e1e038360", "Graphic"],
        ["7ac843df-2ed0-4097-aec0-41fd6c0028e4", "6d290a04-d8ae-4503-866d-ea036e448d08", "Liquid Designs"],
        ["e60ad90f-a1a4-49f5-8549-3ebb1aaf2078", "a395003c-5f91-479a-9193-f3af86afb682", "Fur and Feathers"],
        ["c4b27c7e-cc9f-49ad-aedc-ead1c0ebe5aa", "587bf734-ef58-49d4-a82b-0af69f921b17", "Fantasy"],
        ["47a1c37a-9cac-4080-a64a-c4c765b212f0", "290ac1ef-a8ca-49d4-882c-f67fafa1f089", "Afterglow"],
        ["4366f91a-2d18-4a4a-967f-a106c0067cd5", "e2e9bfde-7cfb-4246-a136-f42e31a39ebf", "Basic Adjustment"],
        ["df4a82c9-4509-4f19-b280-73fad2ce26a9", "549e710f-81a1-4d3a-804d-d289035b8319", "Good for basic adjustments"],
        ["55f5ef04-ac43-4a10-b039-82e782973f0e", "8efaba84-682f-4c39-853c-469957c56ceb", "Lumora"],
        ["e5136b96-1dc7-4363-8c49-dd416928325a", "2d69252b-9a52-4ba9-bf8e-f538b3062d76", "Effects Pack 1 for Lumora."],
        ["46a1556e-3ff7-4bbf-a401-0c3f50eb8d6c", "96b3f453-8c4c-4aa1-b062-fdb00ba53812", "Lens Flare"],
        ["4ea2c8cb-3050-40b8-ae26-3e6f4092e66d", "51420eb6-c85e-4b26-bc1d-ebdad48ee348", "Good for Lens Flare Pack 1"],
        ["79b328a2-f785-4211-8491-e83bb036ce6f", "2985aacd-949d-4b58-9f89-487c6f25f0b1", "Weather"],
        ["77fa4d99-9f5b-4390-bca0-162ae51fc8ee", "174749fb-e113-4cb6-9983-56e41f6b7646", "Water Drops 01"]
    ]

    function text(number) {
        return texts[number - 1][0]
    }

    queries: [].concat(
        insert("machine", ["guid"], [[TUtils.jsonGuid()]]),
        insert("module", ["uid"], [["TLumora"], ["TVelarte"], ["TOmbriel"], ["TLightFlare"]]),
        insert("resource_type", ["guid"], [["e4bc0877-3a61-4cb8-9204-f9d991cc508b"], ["4ea66eed-51b6-4961-81c5-c46da14fa649"]]),
        insert("resource", ["guid", "resource_type_guid", "storageUrl"], [
            ["eeb4d7b9-e6f0-4cbb-8c49-19958c285dfd", "e4bc0877-3a61-4cb8-9204-f9d991cc508b", "texture/"],
            ["bec7d365-6222-40f3-8dfd-fdb929af4373", "4ea66eed-51b6-4961-81c5-c46da14fa649", "texture/"]]),
        insert("resourceExtension", ["uid"], [[".tx"], ["_thumb.jpg"]]),
        insert("resourceType", ["uid"], [["encrypted"], ["thumbnail"], ["original"]]),
        insert("resource_extension_type", ["resource_guid", "resourceExtension_uid", "resourceType_uid"], [
            ["eeb4d7b9-e6f0-4cbb-8c49-19958c285dfd", ".tx", "encrypted"],
            ["eeb4d7b9-e6f0-4cbb-8c49-19958c285dfd", "_thumb.jpg", "thumbnail"],
            ["bec7d365-6222-40f3-8dfd-fdb929af4373", ".tx", "encrypted"],
            ["bec7d365-6222-40f3-8dfd-fdb929af4373", "_thumb.jpg", "thumbnail"]]),
        insert("string_type", ["guid"], texts.map(function (t) { return [t[0]] })),
        insert("internationalString", ["guid", "string_type_guid", "en_US"], texts.map(function (t) { return [t[1], t[0], t[2]] })),
        insert("nodeType", ["guid", "type"], [
            ["053d4087-9958-4222-9429-935d1329ca0c", "Sprite"],
            ["e4528f88-7b06-4870-a6ae-3a49468ca3e3", "Root"],
            ["be890437-24d3-4a4d-aa34-885a40a2140a", ""]]),
        insert("presetCategory", ["guid", "name_guid", "module_uid"], [
            ["0fa3b6cf-fe41-4eaf-abf2-ffea6584d93f", text(3), "TLightFlare"],
            ["7a825d42-c0ee-4cc2-9fe8-d730ccb89bf8", text(4), "TLightFlare"],
            ["05caa0e2-7ed1-4505-a9cb-10d1f2f341d7", text(5), "TLightFlare"],
            ["cde37f9d-d2f7-414d-973b-598a2cbefcb6", text(6), "TLightFlare"],
            ["459f6e1c-5b7c-4c58-9fba-0b8c51661193", text(7), "TLightFlare"],
            ["62e5e4e7-fed3-47fb-aa93-12bb7bba8b4d", text(8), "TLightFlare"]]),
        insert("pack", ["guid", "name_guid", "description_guid", "module_uid"], [
            ["d5febfb2-669e-4019-859a-564513bd329b", text(9), text(10), "TLightFlare"],
            ["deb05eda-118c-4a6c-9290-95a48e7586b7", text(11), text(12), "TLumora"],
            ["6435b213-35a7-4ff8-8c49-125df7f69ad6", text(13), text(14), "TLightFlare"]]),
        insert("user", ["guid", "username"], [[maker, "Zanther"], ["0e2b0bd6-4054-403a-901f-02a93427e164", "guest"]]),
        insert("textureCategoryGroup", ["uid", "module_uid"], [["LayerTexture", "TLightFlare"]]),
        insert("textureCategory", ["guid", "created_by", "name_guid", "textureCategoryGroup_uid"], [
            ["64045b2f-35a6-4702-a3c4-98d1d34a5f24", maker, text(15), "LayerTexture"]]),
        insert("texture", ["guid", "image_guid", "created_by", "textureCategory_guid", "name_guid"], [
            ["2cefd28d-e3b4-4686-a0f9-fdf145a7a8f6", "4ea66eed-51b6-4961-81c5-c46da14fa649", maker,
             "64045b2f-35a6-4702-a3c4-98d1d34a5f24", text(16)]])
    )
}
