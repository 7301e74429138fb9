import QtQuick 2.5

// The hidden row that remembers the painterly module's last applied
// parameters; born soft-deleted so that no list shows it.
TSeed {
    readonly property string maker: "c2edfc8a-db0f-47ec-afae-e3b43cf332ad"

    queries: [].concat(
        insert("string_type", ["guid"], [["a0e9bb82-8f5f-4541-bd11-1efd5516f99f"], ["aea9a435-abca-456c-bea2-6d4d93ff970c"]]),
        insert("internationalString", ["guid", "string_type_guid", "en_US"], [
            ["e14bcd49-9a95-44bc-bed4-0d79b9da9006", "a0e9bb82-8f5f-4541-bd11-1efd5516f99f", "Velarte LastApplied"],
            ["b000d569-f71e-4193-b5e2-583abe590194", "aea9a435-abca-456c-bea2-6d4d93ff970c", "LastApplied for Velarte"]]),
        ["INSERT OR REPLACE INTO preset (guid, params, parentNode_guid, name_guid, description_guid, created_by, "
         + "module_uid, className, version, deleted_at, deleted_by) VALUES ('c564655c-8b88-4378-b35f-29c4d526ce6a', '', "
         + "'053d4087-9958-4222-9429-935d1329ca0c', 'a0e9bb82-8f5f-4541-bd11-1efd5516f99f', "
         + "'aea9a435-abca-456c-bea2-6d4d93ff970c', '" + maker + "', 'TVelarte', 'TVelarte', '200', CURRENT_TIMESTAMP, '"
         + maker + "');"]
    )
}
