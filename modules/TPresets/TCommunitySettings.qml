import Qt.labs.settings 1.0

// The community service's addresses and limits, in the program's settings
// file; the synchronisation owns the one instance, which the user controller
// and the login view read.
Settings {
    category: "Community"

    property string scheme: "https"
    // Host and base path of the cloud preset backend.
    property string backendBase: "cloud.zanther.com/v3/"
    // A development server of the backend on this machine.
    property string developmentBase: "localhost:8080/public/v3/"
    property string backendId: "a19d7730b4e2fc0619ad8e57"
    // The maker's site: the password check, the login view's caption and links.
    property string siteUrl: "https://www.zanther.com"
    property string authKey: "Qw7rTmZp3LcXeN"
    property string textureStorageUrl: "https://cloud.zanther.com/textures/"
    // Seconds before a request is given up.
    property int requestTimeout: 30
    // Bytes of a reply beyond which it is given up.
    property int maxReplySize: 33554432
}
