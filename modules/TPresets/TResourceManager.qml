import QtQuick 2.5

// The interface of an asynchronous resource store; nothing implements it yet.
QtObject {
    signal getReply(string guid, string status, url localUrl)
    signal storeReply(var guid)
    signal storeBulkReply(var guids)
    signal updateReply(bool success)
    signal destroyReply(bool success)
    signal progress(string guid, bool isUpload, real progress)

    function getSynchronous(guid) {
    }

    function get(guid, options) {
    }

    function store(fileUrl, data) {
    }

    function storeBulk(files) {
    }

    function update(guid, data) {
    }

    function destroy(guid) {
    }
}
