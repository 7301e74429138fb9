import QtQuick 2.5

// The "admin" permission of the maker account.
TSeed {
    queries: [].concat(
        insert("userPermission", ["uid"], [["admin"]]),
        insert("user_permission", ["user_guid", "userPermission_uid"], [["c2edfc8a-db0f-47ec-afae-e3b43cf332ad", "admin"]])
    )
}
