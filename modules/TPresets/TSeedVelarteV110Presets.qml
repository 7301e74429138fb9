import QtQuick 2.5
import TBase 1.0

// Import of the 1.x factory presets: the eight painterly categories, then
// every row of the factory table as a preset of the maker account, linked to
// its categories, canvas and brush. Every guid comes from the fixed book, so
// each installation gives a factory preset the same identifiers.
TSeedLegacyImport {
    readonly property string maker: "c2edfc8a-db0f-47ec-afae-e3b43cf332ad"
    readonly property var categoryNames: ["Featured", "Ancient", "Velarteistic", "Modern", "Painting", "Pencil",
                                          "Pictorial", "Charcoal and Pastel"]
    // 1.x canvas names that became other canvases.
    readonly property var renamedCanvases: ({ "basket-weave-1": "Canvas II", "loose-weave-3": "Canvas IV",
                                              "Painting II": "Paper VIII" })

    guidBook: [
        "6f9703b9-4667-493e-87cb-1cbf5eb54e08", "3282c90d-122b-49c3-8a9b-799bf2690aa1", "05beec84-c9d2-4c50-a73e-a6afc8916436",
        "032aa6d8-cc47-4e6f-b5f2-e601dc4be730", "0e71d772-88ab-41f3-8f45-e034ace0a695", "112b7ca8-4775-488e-aabc-43efc4e66563",
        "29173274-d588-4124-9efa-d5da2f8c95dc", "fe78d4a4-50bc-4450-8ef8-c468fe7026ba", "7776083f-93a3-48d4-a502-6c1c4739e1d4",
        "ce0a6d39-60f9-4a3d-8953-a043fd861d65", "ce0b00dd-dfc4-45b6-88fc-d9d118cd4c83", "46a45fe0-8bac-4a70-95b5-ce788456e17c",
        "149acf86-c836-4dc5-9f6d-1dc8ddf330e4", "a5fde041-2ee6-4838-80b9-f602deadddb5", "44548aa9-836b-491e-9c57-58915cb98a0d",
        "6ed44bd2-7d8b-4531-bfd2-77acd5fce66c", "a17a35da-0b18-4df3-b980-08950461f49c", "bdad8ae4-b152-4723-9fad-9248803716f9",
        "c0d27051-4178-4412-a9f1-358d089b6741", "aab5271b-f821-491f-83fe-8ee33d5cd628", "80bb14e4-6974-466b-a315-61f2c6f2697a",
        "e4cb8f9e-7f2f-410a-b502-574891b69c97", "5257d927-2f38-43d1-8ea2-836995cd9e23", "b82e8f4b-ee3d-42bb-91bf-a0a6dae83e8a",
        "f556a120-5bdd-4e54-b2ea-26a2688c194d", "83f088cb-a9aa-41a0-962a-dcb3607423d6", "eb6fe886-16c6-402e-a214-031fcd67e6c2",
        "f8e5aede-f80c-4689-b50e-d540e597d9f3", "8af1d220-a527-4a97-8bd1-c555187f7916", "fc109532-9016-4806-b4f9-5dfa933906e3",
        "3df397af-bab6-4c63-b858-eb3807a70f79", "7ee2a23c-a572-43dd-b974-0a6640d8683f", "0ea2bae4-ccc8-47a0-a72c-21877507e41a",
        "55f69ef1-a4f7-40ac-8454-9f77753a6ce0", "8239fdac-1edd-49d7-a785-86d4e07c28de", "165ce807-8e16-4c0d-bc7b-de2e856606b5",
        "46162cd5-2534-47d6-89b4-62e699812066", "6c740f1d-c61d-4c39-bbfd-606a632ddcc4", "d9920767-bc97-4f97-949a-bd172f41c41c",
        "8dbef958-7072-467b-bce2-2cbf5e8a04f3", "5dfaff8a-f872-41e6-807a-beb66d947e32", "c0f88b07-f035-4499-b397-ec7966ea37d0",
        "56c0725f-3c59-4a2f-b552-53a269a0b054", "56514135-cae9-407f-9306-cc07deadeb57", "5b88ef1c-a217-46a7-bb12-c899619cc653",
        "30ffc32a-65af-4a09-864e-6acdcb9d250b", "4091f93b-b156-4c2b-a4fb-558073d7fd03", "97f82541-f1ed-4035-965c-574c1007d7df",
        "385a8356-0ca4-464a-b991-fa710c7e335f", "8d7c382b-d22c-462a-b5f3-653c34a2e5da", "23faa1fd-966d-4e51-9806-5f79f5f933f1",
        "6e8a4b48-a060-4c0f-981e-30cf639124de", "2f082f9d-e061-46af-aa05-029e25dcd688", "330442e9-b855-4f1d-808c-a8f1dbb51072",
        "9bb988a7-c7b4-4df6-a9c1-552054cbb3fa", "52688aca-0869-46fd-bcf4-df30b2f7c6c9", "baf5f1c0-1f79-4e77-b1ff-e9a9d010fb78",
        "d1c933b4-0424-432f-af04-7fb1d17fb934", "611a96e6-5161-46f8-8388-9cf39890c1f5", "c7c8b452-c58d-4c4d-a787-43238e6f2aa8",
        "4c62b672-fcb4-4758-943b-9cc06531397c", "6bf596a7-ef8f-432c-b550-cd176022e349", "3462e13e-0695-46e9-b96a-e94aa53ea0f8",
        "65251995-bbad-44f1-a6c0-75da1507185d", "7b44c8d1-014f-4948-9094-15bc660396a9", "b24e1591-40a7-49e8-89dd-0d4161ad7b46",
        "a8680ae4-48aa-4be1-84f1-8d8416101e16", "ec3c42d5-3133-4cc3-aed4-af73b926446c", "07214235-2376-41b5-9f9a-fb5ef466efdb",
        "bceaa74e-e003-42bf-a1e5-9498bbc2bf44", "841b1d3b-01a1-4268-afd3-ffc1ab4f5840", "a07a8ebd-1101-48f0-8766-5c523e30fdc6",
        "fc1747c5-945e-4540-901a-d94a2989df64", "ee45ccab-9a5e-491c-9ced-d79e8a5008cb", "f9b4e58d-4bbc-4452-967f-adfcc302babc",
        "6648b9f5-1fb3-4589-93ef-4a3675f20acb", "21566629-6e51-4eca-ab80-ec5011547b8b", "afe3e8d3-013e-4b0b-bfe5-33130c326599",
        "3ceb9ad7-3c5b-474f-b3c8-67a22a48e588", "b0a467ae-c20d-4b13-9344-8a9ca373b928", "5b381a42-19b7-4ed7-970d-4aed44e61686",
        "2c7eec08-c562-4e17-b409-fb0fdc095892", "f3ad616c-bbed-42e9-a2fc-87e1c0fc836a", "4dd21882-dead-4b55-894d-199911e74f8c",
        "4dd9d470-9ba5-4ccb-bdf8-869c72dc6922", "64ee09b1-c43d-4f75-869d-0ad2cd0eaf49", "c68ed249-9cab-43b0-9548-9f0aee873ccf",
        "a26cdcc4-8052-42a4-99eb-d1df78267c6c", "b90c60d8-b59f-4658-af72-963c7765ac46", "700ce764-e63a-4301-b77c-680fa4b47aa6",
        "e7d7d119-8ff6-4287-8d1a-9a02676e1a92", "a37fe883-2d9a-4c83-bb3a-b65d696751c1", "0232a850-e290-4d34-af1a-d59041fa8c6a",
        "c6d43ee4-975e-4fff-a24e-4c0339b175a9", "c04609e2-222d-45ff-93b2-13cf71d4b91f", "16de1c75-08ab-449e-8597-fbb1f376affc",
        "1dbeba04-f9ef-40a6-aca1-37fd699b2a4d", "08d9d6ae-6723-45e8-8ff9-714ed02bb346", "2baaa90b-d62d-43fc-a64f-236386246fbd",
        "d55e3907-4ba1-47e1-aeaa-5bc90140a502", "31b0f264-c401-422c-b73d-c3349b98fd8e", "d52bb5a5-5e1e-45e6-b1c1-8f076b07d8c1",
        "15304a9e-830c-4fef-a6ca-b2405b02b194", "12bc2941-0536-4e33-aa9a-3178f84884d2", "d7adc380-ad9d-426c-b740-413656d34998",
        "1152e14a-19bd-49ab-bbfa-d11dc4fc8b7b", "9e049e3b-07a7-4563-a013-0608a3df9bb3", "d7094bd0-6ac4-4d48-bba5-7f11ff73f792",
        "7e0c3813-5da1-4b75-a492-4a59943f66b1", "a44e935a-60fe-47e7-bff5-a7620648c89f", "fa3c5524-edec-4248-a052-8fce0c266309",
        "41f277b8-6f5b-4f0e-9ebb-416b974ff161", "7f3efece-806c-44ab-86ec-f311f48e5f19", "1c90894a-6487-43b4-9c2c-02d72352ac47",
        "acb7bc2f-0d43-4460-8d09-c29022404213", "b44b7420-49d4-44a8-bcb3-0d0492398681", "0696634f-ef47-4f83-b845-21dedb121165",
        "edc67c60-112a-4a83-ad49-21174a11417b", "0e2691dd-ce8c-4296-8242-d895c3af0d7f", "0ad47f23-0903-46ca-b84b-8e5811f21542",
        "ddc59790-a988-4df5-9ed6-eaa1b6cff321", "d4918067-31c0-4230-b052-8d126649019e", "2695ef72-8a60-42d7-9426-b1f3b8df07aa",
        "b41f06f1-d9fc-4109-a367-2673c089aa77", "1b5a9b2f-ce6c-4f3f-8134-0527db4f9c7e", "96f9dff4-bbad-4122-a721-0f68ce563a62",
        "9df7becf-e989-43df-bf6e-7d96b3100e6e", "f9b795bb-e861-4c43-8e7b-351480273df3", "1bf3f541-123a-40f9-b2ba-927fb2933b3e",
        "fe87b641-fcc3-41cc-aca1-33358816e09d", "29f11261-e208-4c47-a61f-c700b64cedff", "4e11823a-cc4a-4982-a9e8-853c9c9ce430",
        "fc24ac56-feec-448c-bdd2-50c4e1c88807", "0a0c921f-ba9f-4c8c-bc37-f03919a60685", "5d6e61f2-452c-4b7c-94ae-4e6cbd9ebdda",
        "3956eb1c-899e-4d8e-b4e3-a337026cd75c", "3424ba0d-4b34-4458-8187-9f7a66db1ddc", "d3cf6136-a4b2-4e06-8835-bc9b3da5274a",
        "8c2ea427-452a-4b5e-853e-9a732b208020", "688a2129-d006-497b-90da-0c3374597f99", "b6b5a697-c2ff-4f9c-acd8-f463547e4191",
        "9e5fa10b-7aee-41c4-afb5-1bda920cbc64", "6bd12f44-8047-465e-acdf-8631e67b0c5b", "fb8bd753-4a8b-47d1-9e60-bef962eba097",
        "df1b8ad2-9592-43a6-8fd5-edda87f1dce0", "d5d92f25-c02f-40d0-8051-3909eb04296b", "e1c0e827-a62b-4a89-897f-a68540660e38",
        "2622cabb-2d5b-4e03-a6e2-ded42bad1fc6", "9aef7d31-bc8c-4f2b-bad7-531fdb0044f4", "0c336b69-f216-407e-950c-a672ca641cb9",
        "e61e0331-dbfa-46ec-b17e-6d1c87867b2b", "81fa9345-9e1b-41bf-937b-14a5f8f4ef30", "f75169e3-982b-47fb-a76d-a4f5cfe03294",
        "f2726f2b-e0ae-4c6a-8d1b-12ce37b1b0c3", "34fd1985-6d5d-4c84-9ecc-29fae802fb3b", "d57c15aa-bb21-4765-a504-3b9b0e806866",
        "9f2808ef-7ff1-4647-8b82-8b3867155418", "cd58b2af-b0d7-4a85-a7a8-1153814d962e", "3dc1f422-781b-41a0-bf77-ff7036edd85a",
        "93f3e4b8-74ca-4b9e-a9ab-9a8cbaf057f8", "94c24e82-6832-4cd6-b2a0-7822ffafd085", "6f7383a3-4b8d-4291-9ec8-d650efe30209",
        "05687755-4ef7-44b1-b87c-2275eb2a4276", "337896d6-a94c-4ac3-aa3f-1ef2eeb2bbc1", "2b496540-7833-447e-9ae0-2613c0f0c45b",
        "4f4c3a74-4411-4948-a40d-bd72a58546e1", "15ec07cc-c922-49f6-92c9-42614c53eb29", "e97615ca-2fd8-4edc-9be9-1f5398a72c97",
        "ee4d1fe7-69bf-44fd-88ed-b11d5c9359ec", "ef04e73d-d2c3-4c2a-890f-6a7ea55eecbe", "dc31dc50-5030-4f60-9851-84731389ac3d",
        "4a523849-7ae2-4ff0-bd07-8d9e509c4443", "2532dce4-5820-4973-841b-a31696e0bb57", "fcae3fd2-83fc-4e9e-bfdb-befa6b2ac775",
        "4b242fde-0911-419e-8266-9ebe8f8e0c2c", "fb4d4cd6-e81e-4399-ab07-aa4f0752471b", "0500efdc-fa39-4d74-a7ea-781c7ebc5b52",
        "21a50344-1ddf-47fc-badb-e22a907dc750", "aed57ff5-8008-407d-a055-aa4679fa0185", "570a1de4-7e0e-4497-9287-50d12b8a6500",
        "3228d8c8-87a9-4078-9956-fa9ef6190b84", "41fd433d-2c69-47c4-a8ab-3e08dda4e9f0", "d5711080-865f-4f1c-90f2-f4508aeab9f4",
        "4529fdea-79d2-424c-a5a3-ac6b0f7593f8", "b54f98d8-5e37-4a4f-862c-45dbb18a4db6", "3f39d388-9083-4b42-92f0-5ccda1462654",
        "bfa2a02b-bd8f-4c82-be98-0ae02cf51793", "3a2d834b-d4c7-4853-b6f4-a6517f69a7f9", "42df1d3c-368e-4ce3-a86c-077076066bbb",
        "6f18c458-0487-4b59-9f92-816aaaad7839", "fa90a98c-68a1-457b-b215-e4e44aa97e6a", "771e9634-bc6f-4fdf-86d3-65cc62972b6f",
        "e88238e3-c7dc-47d0-bfd7-b95c00282911", "13f680d3-8fca-46a4-a989-cf8fe09af11b", "6bc7273b-6f19-458a-9137-6bdbdef743f2",
        "ab1e1bb1-6dab-4188-8f15-4afcc026f2f0", "94fc3fec-fa02-473c-8dc0-e5b0647e1096", "66fcc193-8e9d-4c5b-9323-927385b7527c",
        "cda3a0f5-06b7-4d6d-8b24-3c332e3b3573", "8b8f1551-d6b0-4bd7-bb28-4483610cd1a6", "e2182ab1-25a3-48b4-99ef-ec9d1557ea51",
        "7c324959-9235-4720-8643-c39e4d0d278f", "8d517ede-c105-4df3-978e-661157024491", "71fff0f7-6167-428e-901e-cc6fe3eb52da",
        "64773346-7d8b-44a1-8104-28bac9920675", "48964a86-5b52-4dbb-8b5d-73d0bbf80593", "fbf72c2d-92fd-4e63-a955-6d373537d1a2",
        "6a7699dd-fa3c-46d1-871e-1b2ccf96f306", "8d8b3800-4f0a-41d0-8c64-2e6ad5fcbb76", "8891a598-07d1-444f-8f6b-ed09e2f8890f",
        "6c8d42ba-3426-4082-867f-6c3c86fa8733", "f5fbf702-6785-4cb6-a38c-fb52bb14cc79", "01798793-638c-4cf3-820e-248ebd2e7807",
        "ec4ac27e-3ceb-4bef-ad26-9911419343a3", "8fcf4cdb-7577-4874-beb9-255a5d383b1a", "5913397a-70b5-4073-ae25-272ddc3ad3aa",
        "0c67747d-cf75-4d8d-9c32-35ce032219d9", "110eff5e-cff3-4f22-98e7-2b81de70ab10", "0c849f3f-e4f2-4015-88b0-2555560cc5b6",
        "6ffa8480-aee4-452f-8388-3047c7ed8388", "bc005216-eea0-49d9-aba6-ca56a7c3c6ce", "aac84e34-b775-4f73-a39a-4c5cbc13e057",
        "392309f3-0219-4833-a141-81167e13f5e5", "39a6581a-418f-4208-8696-3c8ff65bf74b", "df59abd5-3e41-4074-ad39-9485e5207ad8",
        "505439db-4572-4c18-938d-d2d8fec8f3dd", "44f371bd-a569-40f3-acc1-8d20c0cf9322", "4a025def-2c9b-49ab-a796-0294248f31fb",
        "e08e91f8-d418-42b7-b1fe-65e868a1854d", "8f7dad3f-237c-41fc-a240-c59d1e887114", "85a81f24-6d44-4604-b39c-e3537ebf4878",
        "5b9aaffd-ce31-4ed7-bf25-f99251426967", "3b680897-53aa-401e-9484-49be1eae7a64", "7881b30a-06d7-4755-8920-a7e5dd17a086",
        "c75fac07-312d-44ed-b170-b1eefdc8b0a7", "fe0abec1-5f5c-42b1-a3f8-877ee8f6f195", "c09f7874-3553-4a80-974b-fcfb3436375e",
        "66316d5d-c03a-43bc-a1c6-5831a4816b70", "1ab29453-cadc-4cb6-9ac9-7415c88b68d1", "9e382275-a004-458c-afdf-97f91a0cb4ce",
        "edc8911e-9f27-49e7-a29c-abfa1f290d24", "bbb972b8-9710-4be6-bccb-fc415820a4ac", "38b661a5-0502-4e22-be48-2019b397f449",
        "3b2fa99f-7a58-4ebe-9289-d510758b01ca", "1dc1b1e7-a869-4ae4-b6ca-84bb69400f47", "f1775c26-c9ac-451d-859f-8473ddd57f99",
        "df2d8ce6-ab6f-4ce5-a677-3cc94b29f8ca", "baf86b16-6f75-4928-87d3-9ee7e21ec737", "060e4ff6-ca25-45dc-a74d-08e60ecbe4c6",
        "a3cca4f5-41a4-4bdd-8ad7-2cdc980be21c", "2a2bcaaf-29a4-491d-9ac8-8d04ba7cb897", "45a15f47-6584-44ae-ba53-037f0163e4de",
        "da59448e-64b4-4e58-a441-3eca8b521a7d", "49be582e-ef55-471e-909d-27bb86fdce30", "a190763b-1e59-4a94-86d0-044bb92cb477",
        "bc5a5115-c4ef-47d6-b289-8904944654a4", "9ad5c915-4eb2-49e0-a5d0-990b765f4275", "13423f3f-b6eb-4b39-9b92-f14a1b25fa9d",
        "aabade20-848b-47a4-b638-38101c754983", "0b670812-a8fb-4bce-830c-3d5c6359146d", "ac61dcc9-8d17-47d5-949d-bc28d722cc05",
        "22d83d86-64fe-4bdf-8e20-b11c5373f738", "e64f964f-b061-4a4a-b942-9bb38565e0df", "017f83ba-3ae5-45dc-812c-22f784ccfcd9",
        "737013a0-30f4-4c89-8c9f-dc716b505441", "5f586e51-93b7-4c38-bcfc-d88af1843f5f", "f5c370cb-228c-4d96-82de-b119d5622fed",
        "e682d8db-dad4-4533-9d2e-824fac781524", "ac95747e-27c5-47c9-9471-7643dd2bdc15", "9d71539d-b2d6-4f44-ac0e-92196ad68476",
        "2132333d-affa-429e-a500-7be1953eefc8", "7f0e94b6-5218-44c1-99bb-0957e7fbea9d", "17ea0794-81f1-4ead-9c9b-06085762fabf",
        "d6d55fa4-019b-45d6-9e91-dbbb372f1ef1", "4261a007-745e-4f7c-9430-22ee046f1b82", "63446548-6803-4143-a128-35163582844e",
        "11ddac6d-2712-4e41-9507-b20762d72d38", "44716459-ffe4-47e4-800c-fcee1fe89394", "94efd7b5-5deb-4f84-a480-7b2892970d16",
        "bf794841-e62f-43be-8d52-1679b309863c", "d47db294-1338-46c1-8d05-d15050020320", "78a4cc86-abf6-4aa6-b0ad-26fb60174a55",
        "18a075ad-7803-4d8c-8da5-4c18d21c82b9", "1e1d4c4d-6a53-4448-8e41-bba75a5d1c5f", "588d678d-a29c-41e9-b0e4-2891cec2235c",
        "bc46e0ba-113f-46e7-9c61-6f476b487e73", "ae1c9a11-f6bb-4c52-b5ae-eba6e8df008c", "0dc0f140-eb10-4b01-b31f-7a9a1f7f9596",
        "59bd8782-60cb-40d0-9b90-43417f76d5f5", "b8e1a629-d665-4968-9014-06d6d2ba4444", "c1002c53-b4db-493e-b22c-03a558eee506",
        "37f347dd-7c81-46ee-b0df-7656ca355c44", "4ff7e1ab-065e-4b79-9036-6e12b0c0b168", "792b7a0f-9293-4e37-9021-5fa78a0a2bc8",
        "37b91f5e-2865-4b9f-9ad4-e7a9ec62a8c8", "9940647f-5638-4f06-b8bf-9bc872c44e41", "a5248663-b4b3-4de3-a0e6-7ef0744ec303",
        "0e31fbf0-7430-4b71-87dc-fdbfd24659f4", "b1695a02-4b6d-431c-bebf-78a768909ee3", "c85379ff-dcbe-46a4-8b5c-7e4ef0d44b99",
        "1100fc8c-1900-40a4-9b7e-15d5c4997828", "b4de05e1-e1cf-401a-8a24-f1c686e2177c", "99453db7-d7d7-4bac-8a4e-fa59a419b864",
        "edb2e7a2-2586-41a8-bd22-16a04282329a", "8e612efc-4077-41c5-a6fb-11c57dbc5a45", "82c47bc1-48db-49ef-b420-b9fc027b12b2",
        "342978d2-85cc-46c9-97e6-b3fe36aea854", "60ec2d69-f721-46a5-bbc5-eff0d865d47c", "47155b87-341e-45b1-b510-3ef9c7da2808",
        "ea287b35-f0db-4532-abc9-3548d94b28f2", "2d585c70-0c69-4a97-b7c9-449a536622bc", "8bd8a8e9-1e3b-4bf6-8ef1-045b4485f459",
        "bf65cbcf-3dd8-4233-8b1f-04e9e18895c4", "bd8655f9-98b0-4b6b-9d85-2dfbb18a9449", "539125aa-fce9-4e7c-a492-a8e03fabe765",
        "2b51c389-4211-4c0a-9ca3-1d69994a809d", "2fe97463-c8a5-424a-9bd4-b7b9f45014d9", "0f9132a6-a2c9-4920-8669-1663ad169a68",
        "298fab4e-2ac1-4232-9604-0ebf20e6a6a0", "9bba4f70-7a7f-4e78-822f-f34bd92fe2dd", "f7b14bc2-1750-4def-8dfd-3a9a0cfcdfb4",
        "7f56ebd2-59ad-47f1-ab48-91a97cb1980f", "20ca60da-62d5-4f53-be7d-136bb81c8ea1", "911b9570-f71e-4dee-b1ca-123c2d22f16b",
        "14f459da-cd9c-4399-89a8-56ddae628eb2", "8537bc7e-598c-4b4b-b96b-91dfcebf951c", "208fea07-17ca-4be3-b5dd-4f6c3a55a3cd",
        "eef2aa06-77d0-4000-9175-2c0858c95957", "8b525b80-efd3-4459-9d2e-becbce02e177", "b2cdbe5c-ed53-467d-be9c-3b5f479d5c41",
        "2d3413b4-8761-4c44-9b2e-e2d3860e5aa9", "61f49d78-3747-4d88-ae51-1576c634e6f1", "059a966f-f581-459e-a8fa-26f41c512863",
        "db32e2f3-11d2-4647-96da-32ba6bc41035", "ccd61f8c-3a74-4642-b71d-ab62ff0ccd16", "242b4fda-dffe-44e0-a86e-e28a1669b037",
        "38e46fc2-c4f6-4707-9a86-742986668621", "66ac021c-70de-40ed-9d9c-b7bb766deea2", "7d3d00b8-9d03-4b3f-927c-307f08c538f6",
        "58cbff74-6313-4edf-963c-97c5566773bd", "bd6b56ae-721d-48fd-abd4-e1139753a3fe", "08bd5cd8-9baa-4dde-b1c2-ef13b18f4283",
        "b4f6953a-c7be-47ba-94c0-b6bfc247da42", "87408599-b22e-4b4d-8b2a-711e771c5c9d", "5920319f-3014-4cad-b1b1-58e4701ee567",
        "6b61e6ca-4ed2-4efe-bad5-d490b2d0d745", "749ff694-d53e-46ea-be90-0cc631d701a7", "34e0c6b6-2a4c-4dd3-824a-9951ab4bfa48",
        "e3096ac5-e89f-4a98-b558-9d760039890b", "60ff7fe5-4c46-44fd-b329-36609831684a", "9909a20b-a0dd-4713-af17-149a61ecd0ab",
        "90d5d166-29ac-4789-8a8a-0008fce0da5e", "ad898592-619e-4c1d-ab5e-0fcb95a19335", "dc90cc1d-7206-4316-a327-ada028d9116b",
        "e654bfe5-5df4-440e-aae5-1cb8489b0c97", "e2392400-2e27-4fb9-bc43-aaf5682d75fe", "effd206f-cc9f-46bc-b945-ae57a36558b5",
        "a62d5855-b713-416d-940f-0f0b380c6bcc", "7170ccb8-52cf-47aa-b0f5-11cfe5fdf14f", "99552f3f-099b-42f1-b90e-8f0395f15ef6",
        "693f2c7c-11cb-4e36-a52a-5fbc5c07ce8a", "68cab4e5-65a9-4c0f-821b-f4346efb9ce3", "27e5cc28-1fc9-4320-af78-744452eb0fe3",
        "dbd3c7ab-eb40-4b79-8bf8-ba2bd81395c4", "5950a516-9ade-46c3-a2f0-a0053e1d3389", "25b76c63-2486-4c70-9e60-a7ed85446933",
        "cdf42943-dd17-47b3-916c-d1bdaf5322fe", "b2921710-f0ff-4b59-879c-0ceffac13d4a", "3be3b725-7489-4c05-aa67-ac3fb5350a9c",
        "72985b30-c244-445d-aac2-d551250ed4db", "401f65d2-d6c9-4db8-b516-1fb8ef81ec8d", "ffeca96a-4cb2-4bd2-9376-0bf41101a470",
        "a937ea45-6384-4788-a2f0-3c6b0b48c14a", "032c2625-decf-4e8f-8725-7ce4bae1af83", "a3bd9095-0018-4f13-819c-8a011f71532b",
        "b06a78a3-8e38-401a-aeae-788b9fbb7637", "6d4a3054-8757-4d33-8da8-86fce4dadd0b", "b02072da-9c78-447a-a99d-2f76d9e2b03a",
        "ef663bd8-cb2e-4b13-8610-cb379418ef6b", "e88aa1b4-f478-4b98-ae67-6d66af4e4ef7", "043fc703-b9ff-49a2-8eec-0d846376d2a6",
        "0f4f69d8-7c48-4e5b-8975-525a10531a36", "c0702704-0b59-4189-b262-21a5f54180c6", "9571b2e9-73a1-4451-990b-e4811186951b",
        "ead74b7f-c923-49a1-8b04-a5a13227d51b", "fde706c6-60bb-43a7-ba16-9b64455e7e94", "bf2b58dc-fbfa-4333-8353-72d44843116d",
        "6e91d52e-33c3-48d6-82ba-a6b02257ec49", "a77d60e5-5e69-4f35-ae36-bce513c4b4c9", "e7760a98-d0bc-412d-85e9-09ab861eb2c7",
        "3017b8ce-d9c9-4590-b6d3-a22af9c1965b", "c1e94435-ddea-4c05-9df6-1a8ce68d6562", "3076eb68-1d82-44e3-9090-10c9057c6bee",
        "aa5db5f2-84d5-4d2d-9166-efa5d83761ab", "3711e452-d927-4cbe-a2f9-c0bb8ab8e5ce", "403d26b2-1b01-4066-9292-d52c4ae31143",
        "60fc337b-170e-4a4f-b669-bd638856dbe4", "0c146ac6-0433-4045-9ee5-85e62c8e91df", "d38e7a51-8823-4aed-b487-1b998b4296ec",
        "f1970329-01ca-4c53-a2c5-61a4eb5f1c52", "f68425dd-ebc4-4650-955f-bf0cf4fd8e31", "e7da3c27-2a48-4828-a499-cf59045edf8c",
        "0fa8383b-469e-4494-aa7a-06a6ea83fa8e", "e31b5bee-c637-4f17-825d-10f39d3e87ee", "e75ffd03-2cdb-48d3-948b-f512acb0be13",
        "f13a02e7-1108-411f-880f-7758e0c0bf87", "4b23453a-13cd-47d9-95eb-f018ba6f43de", "0ee9bc8b-db04-4d53-ab19-db915c9e4e9c",
        "0d2069fb-d84b-4c43-98c2-6226004fbe68", "634efa1f-d7f5-477d-bb1a-6d3723026e1c", "a9219155-05ab-4f5c-95de-e6aa4d56f5f8",
        "be2e75ad-10a0-48ec-88a3-7289fb16a6f1", "dcc28d89-f011-4b64-ac60-8baf28ac56d8", "bac28d15-fa3b-46b7-99c5-9795e4b70aec",
        "6df1a3ac-34e8-406f-ac3c-50d7576f13a6", "1c2d810f-8f20-4575-92b6-f490386a01d1", "3c205e8c-6ad7-4518-b631-4b848c06c3df",
        "51baf685-0192-4b94-88de-760775c26eaa", "26a3312d-b782-4187-a70e-fef167fd7bc3", "ddb8e0ae-037e-45e6-888c-827b9e7b6c87",
        "500a2aa9-19ee-4b90-b14c-70c1aafc6c07", "2bacc719-749a-498e-ab60-c8b826cbd910", "0784b961-0fb4-4522-84e1-8526a118184a",
        "cbdd05e9-550f-4790-b34e-2520dc1bff74", "63409dfc-c445-48e4-85fc-69b1a8c5834b", "735d9d36-81d8-45ad-b96f-ef8502066668",
        "50f8265d-154e-4670-b716-8a07a9e637c4", "b69c2b32-6dd9-400c-8ff7-154102294f82", "70e4afa7-4d65-4a22-adb2-d57598bdb1fc",
        "a1226692-2926-44c2-ad4d-71160a6225ad", "2ac61da1-e057-47af-a584-13ee86f42cd7", "2f75958f-d388-4e4c-b323-3a58153b275e",
        "a5c094fd-9f40-4610-85ff-1e5cdbe9736c", "a5db7659-6bb4-4778-8294-3732e529656d", "bf5a45c7-1a5f-4477-985a-0bb6aac93f67",
        "39b94245-cc21-4877-8d20-fe9ff0d3cf28", "e13f2261-a1f7-4bc4-8b3e-5799bd600ddc", "f4b7307e-2bde-49c4-b406-cdffb754f2e6",
        "7c045b72-8dfd-442f-a491-3f4d87b700ee", "adbdb285-2d45-46a1-b6f3-31289f46f599", "8ad5f53a-048f-4453-8730-b93a4133dea8",
        "2c889d45-1f19-474a-b384-51328ddfb600", "ca9ed05b-cd2d-4776-ba01-effddc096318", "bd060c5d-6367-42c0-98e1-b70dbd1efe7b",
        "542f130d-fe97-4987-a201-3d086fce90ae", "00cc381a-3245-4948-9f2f-8743335fec24", "99f34454-76d1-4325-bd93-2ff30d3a5438",
        "78052329-f7f4-4691-9c20-ef2a5053c44a", "8f861b4c-5339-4a4f-bb9d-144e57fb8c73", "d69dfe21-1b2b-4500-8780-8ebf33a698af",
        "bb8ec2b1-f812-464c-9a51-58e2bc524e33", "513a9bb0-d325-4cb0-9926-d432dd6ca6dd", "c0e60226-c0d1-4a4c-9c5c-4f9d83aef047",
        "ed3318d4-318a-46a5-b2e0-4e959c4be5ea", "9a8b27dd-dbb3-4f91-84d5-82d45eb853ae", "1ea9847c-74a1-4679-8c7b-037263410270",
        "5ea75d69-0b02-465b-9c56-2c9f2584e550", "4b92ab64-0c76-41c7-88b5-65a6d4eace96", "99c9ed1a-c17d-4d9e-a158-dacff6bb0033",
        "e888ad17-d3f4-4fc1-8bab-231e944d59e9", "5b3be944-344e-4525-b01e-4c2003b19e09", "4ce24765-90cd-4567-8307-739de01edf84",
        "5d99dce2-388e-46bb-8108-b9c1ed7e862f", "7fdb3349-7fd3-4a4a-a66e-2443725bcbd8", "ff662030-3985-46ed-b515-005956d077ac",
        "be0aea37-0e6e-4a83-9361-abe7b62e83e4", "0c3df361-58b6-4d17-b66c-7e2a14d87c4a", "bae3df8f-c5b0-47cd-9a65-98c9b47d050e",
        "ebac363f-035d-405c-a148-1d570d909c6a", "baf8859a-69d4-4e2e-9d1d-040ee0533ff6", "ccd641ac-8ece-4682-babc-513e6142b127",
        "fd64ef96-2a0a-4da5-9561-24991ca6c570", "6f6e14e4-387f-49ff-ab04-8536e924f93e", "59323d25-76ef-4d92-93b2-b0cbf52013fa",
        "ad9f97e9-5c70-46c1-a0f2-ce8dbb03cb37", "152b4828-34c5-4199-9014-9e769298d9c9", "f7b651f0-0e8d-4ee3-98da-de47fd5e9eba",
        "95776448-3f6c-405c-b8a9-505541cf51a3", "fea79598-ebad-4a69-bc59-387fb697f924", "e7b1ae61-5c5d-481d-b717-0bd55b4a3841",
        "d6a4f717-b112-4061-8a5c-c1c4046b3f96", "bcd75d79-2878-4832-9c78-cbe742f630e2", "37b23f26-f3bb-40d7-9ba8-471908303108",
        "a00a9c69-8c74-4cd9-ace2-041e0f3c6fb7", "445422ed-0192-4446-b15c-e2c3acb88ad9", "685b0589-4fad-45c8-86c8-13c0d8868372",
        "e7adccae-2596-44a0-8a2d-f87b742b8b4a", "9633509a-9cff-4583-9c9e-f08074701cb3", "fba26783-dcce-481d-80de-1f40659ad3a5",
        "137cc3a2-99c9-4ef2-91d8-c9f12110339a", "970e2f21-0b77-4aa0-8cf2-9f3f80c22c05", "ca2b8357-27a5-41a2-8286-5e0f5db6d215",
        "30c265d0-f620-425b-843f-dd0d52571804", "d110131c-fb4f-43a9-81a7-ecb624eac738", "ccf415be-eac9-47f5-a60f-d16ca614dbf1",
        "7199042f-84fa-45b4-985d-1aa4cf362883", "69e78f9e-bfba-41a6-aead-8eac9cee131f", "cc4f1174-446d-47da-8571-d08f0b5d37d3",
        "785c0b86-15c7-4f76-b84a-1c2a63435a7e", "5bcac8bb-cbe9-4eef-83e8-37d27b6d17ad", "707926b3-4dd0-4305-ab53-059fac3fe2d0",
        "f858d27c-89f8-498d-9717-ed03a838dcd6", "b1413114-5b69-4a24-9872-cf362bf01f67", "c608ba94-99e1-46f4-addb-bf996fe83037",
        "73f67e11-cfaa-4b8d-8702-d58916ec40e7", "57afa2a9-c67e-4f20-ba41-88a51037d804", "dda3ab07-a528-462f-b911-156497af7578",
        "dc5f81b4-0912-464b-9ee0-f548cd33903e", "3eef2152-71c6-4031-8c92-8d410e9520aa", "c2d6979c-55ba-4228-b643-16e83bdaff6f",
        "1954bd6b-40f9-4fe6-8feb-4598a062b4a3", "e58caa40-37e3-4224-8fdb-95e19519d04a", "18ed3e8a-60fe-4d2d-921c-93d3579f30cb",
        "d254733b-07ec-492b-bdbc-faf72c0a4169", "a79b1fa9-b145-46f6-9ef0-6c375ba3eaa5", "313461ac-a028-4f02-8314-b4edb2d6146d",
        "2b96d962-9807-4988-8148-81fcb6e47e92", "914eae01-9f04-4801-98f2-1f52e6206e5b", "af165316-5a17-44eb-a5a3-5723b7a8f1c9",
        "5c35aca3-c8d1-481e-a475-a775f07c3b6f", "5f668b4c-cdb2-41cf-92aa-7f535c50fdb3", "20c1bc71-cafa-4efa-9c1b-c89832a86bc7",
        "fac4cbd2-575e-4246-bef3-eacec613d463", "3aab6882-50b3-40a4-ba77-611243171fec", "d8fc20a2-cbea-4639-8e9b-0d7686f84877",
        "25c924fd-264e-4cb9-95e0-a8b597f75328", "ea73d924-a0ac-4c3c-9d35-1cf0f236fafe", "75f619cd-a3e9-4d98-8c00-62040684b9ed",
        "2a2b0f1c-18a8-4811-b44f-86564757c665", "5655c16c-229b-4010-8e0a-3491a1e47dc1", "857cdf0f-5b92-4d39-b502-96531326ca71",
        "c7ea1bff-252e-47de-99d8-87a5e64cc48c", "e3be0ca1-6bc5-4aa9-bcb9-996bf7a7b6c0", "66f6792d-766b-4757-84c6-ebcd73c6558d",
        "7300d708-723f-4340-a334-4559ed081bdf", "4a1ae8eb-0621-48d8-b3c0-bf8555ab48f7", "0313ea86-f705-43a0-8b26-8176e625078d",
        "022c815c-72bb-4834-b7b0-6232ab23c03a", "be1ebdfb-022e-49d5-9a6c-5b8c433b1445", "9fdc4465-77e7-45ac-94f3-c5e22c38741c",
        "43f46d8a-9249-4593-918b-c7560659b30e", "20bdce48-9292-491d-baf6-450442fbe426", "144eaef7-9be2-4f6b-bf47-41337c128cdc",
        "ebc7bb6c-e3af-427a-b177-ed5a62a5e096", "dc1cacb4-3e9a-4ab2-bfbf-df5d818bc1ed", "80d1cba7-c8ec-4617-9139-bfb467625aae",
        "7930fd1e-aeeb-4608-a7b6-83239bf3524b", "38eb6029-9b50-4637-aaf5-7c16563977ab", "a21303fd-6cb4-49df-a85e-b3c0f69fa656",
        "40056705-b622-40a9-a00d-46d75e0c1396", "ff86fab0-dd9a-41a8-9226-0911ef243610", "0b5230b0-983b-4104-a63a-a26c7996e5c3",
        "b8baa7c5-c951-4322-88eb-7cee5d8601f7", "0c28cdfc-91ac-4864-8186-11b3fe682e9e", "068167b8-eec3-4766-9db7-4089774a541c",
        "db165add-d583-4ed7-89e3-7a1452e8998d", "291873fe-d8af-4e9c-93ae-bae8f233de25", "0b86026b-2567-48fa-a42c-ad87477ecb4e",
        "e7be69e5-00be-44b7-8c33-6aa11c61e40a", "d65caca6-1e1f-4b50-a454-8ceb12ad08dd", "a97e322b-51f6-4fe1-af3f-326d328c9921",
        "58c5ba7c-fc3c-4843-b5b3-b8acaa455ee5", "7c0a1113-548c-4dd6-9308-e488a28489fa", "c3210b3f-6dd1-46f2-8651-40a8e1757b19",
        "124d15e6-d75c-4fc9-83f9-7fad0cf2346b", "6839b130-9701-43fb-ac67-7dd404b1354c", "cbd45211-8212-439d-bca5-85eb894bfb06",
        "93eca5dc-dff5-4858-89f8-e6b5a2ea27ac", "4ef9be6b-45a9-46ce-8bec-a91aef27e3d3", "a6db80ef-c3ba-496d-96a0-85f5ca9d5f6a",
        "7a596282-cd63-4be9-9f3f-5c54beab0fd1", "1390eca3-d2cb-43b8-9208-895afacec009", "50d7d8af-d1ea-41f0-b21f-80111ef09c82",
        "ccda849d-e241-49b0-9b55-0b285e7f07bb", "4e300406-a2f7-497c-a506-b75fbafb6295", "f1d30039-933f-4c93-89cc-6c625845513f",
        "a580d93f-d18a-4be9-9bb0-a16464e3a177", "457b8af6-21e1-4a56-a962-e68271cfcfd5", "9c36749b-26ec-403b-a8d5-daff20a95ca1"
    ]

    function textureMap() {
        var map = {}
        local.query("SELECT t.guid, i.en_us as name from texture as t JOIN internationalString as i ON t.name_guid = i.string_type_guid;")
            .forEach(function (row) { map[row.name] = row.guid })
        return map
    }

    function collectCategories() {
        var categories = {}
        var names = [], texts = []
        categoryNames.forEach(function (name) {
            var stringType = getGuid(), text = getGuid(), category = getGuid()
            names.push([stringType])
            texts.push([text, stringType, name])
            collected.presetCategory.push([category, stringType, "TVelarte"])
            categories[name] = category
        })
        collected.categoryNames = names
        collected.categoryTexts = texts
        return categories
    }

    function legacyName(params, key) {
        if (typeof params[key] !== "string")
            throw "a 1.x factory preset without " + key
        return params[key].split(".")[0]
    }

    function collectTextures(preset, params, textures) {
        var canvas = legacyName(params, "bg.canvas.texture")
        if (renamedCanvases.hasOwnProperty(canvas))
            canvas = renamedCanvases[canvas]
        ;[canvas, legacyName(params, "stroke.sets")].forEach(function (name) {
            if (textures.hasOwnProperty(name))
                collected.preset_texture.push([preset, textures[name]])
        })
    }

    function run() {
        if (local.alreadyRanMigration(key) || !legacyAvailable("Velarte"))
            return
        guidBookCurrentIndex = 0
        startCollecting()
        try {
            var textures = textureMap()
            var categories = collectCategories()
            local.queryLegacy("SELECT name, params, tags FROM zantherpresets;", "Velarte").forEach(function (row) {
                var preset = collectPreset(row, getGuid, maker)
                collectTextures(preset, TUtils.stringToPreset(row.params), textures)
                tagNames(row.tags, 1).forEach(function (name) {
                    if (categories.hasOwnProperty(name))
                        collected.preset_category.push([preset, categories[name]])
                })
            })
        } catch (error) {
            console.log("ERROR: tpreset::TSeedVelarteV110Presets::run() ", error.message || error)
            return
        }
        local.queryBatch([].concat(
            insert("string_type", ["guid"], collected.categoryNames),
            insert("internationalString", ["guid", "string_type_guid", "en_US"], collected.categoryTexts),
            insert("presetCategory", ["guid", "name_guid", "module_uid"], collected.presetCategory),
            presetStatements(true),
            insert("preset_texture", ["preset_guid", "texture_guid"], collected.preset_texture),
            [migrationInsert()]))
    }
}
