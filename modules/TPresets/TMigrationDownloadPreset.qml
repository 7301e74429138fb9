import QtQuick 2.5

// Adds the downloads of community presets and the users known on a machine.
TMigration {
    upQueries: [
        creationText("download_preset", [
            "preset_guid character(36) NOT NULL",
            "user_guid character(36) NOT NULL"
        ], [
            "download_preset_pk PRIMARY KEY (preset_guid, user_guid)",
            "download_preset_preset FOREIGN KEY (preset_guid) REFERENCES preset (guid)",
            "download_preset_user FOREIGN KEY (user_guid) REFERENCES user (guid)"
        ], true),
        creationText("user_machine", [
            "machine_guid character(36) NOT NULL",
            "user_guid character(36) NOT NULL"
        ], [
            "user_machine_pk PRIMARY KEY (machine_guid, user_guid)",
            "user_machine_machine FOREIGN KEY (machine_guid) REFERENCES machine (guid)",
            "user_machine_user FOREIGN KEY (user_guid) REFERENCES user (guid)"
        ], true)
    ]
}
