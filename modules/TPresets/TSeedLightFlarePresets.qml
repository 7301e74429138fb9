import QtQuick 2.5
import "LightFlarePresetParams.js" as FlareParams

// The six factory light-flare presets with their thumbnails, names and empty
// descriptions; no category, pack or texture link.
TSeed {
    readonly property string maker: "c2edfc8a-db0f-47ec-afae-e3b43cf332ad"
    readonly property string flareNodeType: "be890437-24d3-4a4d-aa34-885a40a2140a"
    // Name, parameters, preset, name string_type, name internationalString,
    // description string_type, description internationalString, image group, thumbnail resource.
    readonly property var presets: [
        ["Rainbow", FlareParams.rainbow, "52105529-fac8-41c4-87bc-d78f9eb89367",
         "df74e67d-4328-4ff6-9061-c3accd019357", "52750bd1-e4d2-45ae-bb51-b2a0862208f1",
         "d828e72d-a3c9-4764-835e-a4210f54ed33", "91295ee6-2a70-4d51-9414-ebcd53f5b3a2",
         "5d0fa637-cfc5-4c78-a537-684a50a1d192", "4748c8a7-8f56-4f73-9161-7dd6397de7fe"],
        ["Particles", FlareParams.particles, "e5325575-1972-4a22-9dfe-1646f4b699ce",
         "c8b337df-13f1-400d-b110-8ce2db24cd1d", "591c8b0f-4492-451b-8271-911b370cc0f7",
         "e56e3656-7277-4d7a-a943-c097e289215e", "e8807f5d-1e75-4ffe-aab4-47833d5edee7",
         "b38a196d-f8fa-4595-a4c8-a8ff6667885a", "23d9f599-1daf-450e-b6aa-ef7a87d68a3f"],
        ["Rings", FlareParams.rings, "8eef472d-0c23-4cec-a0b7-7cd12875d2d1",
         "7a4635d5-1cd6-4082-907a-c9020da00f17", "98bca9ae-e784-4790-acfe-0f520c3ae0b4",
         "b674579e-7fbd-4403-af61-e79450732caa", "ae4c6e2e-c087-4eec-bfae-3a713769f505",
         "e619d0d6-41c8-45bb-b10b-7c0ca32494f1", "bfcbbeca-a8a8-4cf5-be23-c2e18fbbe021"],
        ["Watch", FlareParams.watch, "95fe47c1-60a0-4ceb-8e78-f3e1a7fe6a55",
         "f06ba287-3cec-4edd-be3f-f6e1138b9f82", "57e4635f-fd05-4dff-bda6-224bf3cfe372",
         "dc335583-2b67-4d23-b766-93d469b3d780", "3fa1d2a2-ca56-4dec-b31c-191bd80ceb0f",
         "300d36c4-b57e-4ebd-b2d7-7b6fb1d510b9", "14e91ec1-fac7-4ddd-92c8-00c1011292bf"],
        ["Sun", FlareParams.sun, "fcb7de99-9b3e-456c-8467-c3e11dbac1b3",
         "1c0ad1c4-08fb-4b3c-8fd1-081452ea84c9", "9c996c04-b0ff-47eb-b965-dbf38a49bf15",
         "b25271d1-664a-40bd-bd21-4a57f094758b", "fe78f6d0-f1f5-4f2b-aa1f-2a2cabd173da",
         "17b4c2c4-c52a-4716-9231-07fb9737b51f", "bbb0504c-50d7-4b10-b9ce-03ddbfb98dae"],
        ["Depths", FlareParams.depths, "fd719da5-a2aa-4251-96c1-79b6d83636ef",
         "9b71c14f-c58b-43ea-ba01-23dbca83555a", "2dd49e2f-66a5-4488-868d-aa9ebc03a19c",
         "75591cc5-3f46-4ef4-918e-076a5916ae93", "9c280223-c7dc-462f-9f70-8e7b40334a75",
         "c7f0b36e-d82d-41b0-b5bd-4c5ca3fcaae5", "793c5b7d-9608-4ede-acfe-b15864695ce2"]
    ]

    function rows(make) {
        return presets.map(make)
    }

    queries: [].concat(
        insert("resource_type", ["guid"], rows(function (p) { return [p[7]] })),
        insert("resource", ["guid", "resource_type_guid", "storageUrl"], rows(function (p) { return [p[8], p[7], "presetThumbnail/"] })),
        insert("resource_extension_type", ["resource_guid", "resourceExtension_uid", "resourceType_uid"],
               rows(function (p) { return [p[8], "_thumb.jpg", "thumbnail"] })),
        insert("string_type", ["guid"], [].concat.apply([], rows(function (p) { return [[p[3]], [p[5]]] }))),
        insert("internationalString", ["guid", "string_type_guid", "en_US"],
               [].concat.apply([], rows(function (p) { return [[p[4], p[3], p[0]], [p[6], p[5], ""]] }))),
        insert("preset", ["guid", "params", "parentNode_guid", "name_guid", "description_guid", "image_guid", "created_by", "module_uid"],
               rows(function (p) { return [p[2], p[1], flareNodeType, p[3], p[5], p[7], maker, "TLightFlare"] }))
    )
}
