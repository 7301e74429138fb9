import QtQuick 2.5

// Reports named usage events to the analytics service's HTTP tracking
// interface. The screen that creates one sets the project token; without it
// (and a user, unless sendIp is set) nothing is sent.
QtObject {
    property string mixpanelToken: ""
    property string userId: ""
    property variant commonProperties: null
    property bool test: false
    property bool sendIp: false
    // Scheme and host of the tracking interface, without a trailing slash.
    property string _apiEndpoint: "https://api.mixpanel.com"

    function track(eventName, properties) {
        if (mixpanelToken === "" || (userId === "" && !sendIp)) {
            console.error("ERROR: Mixpanel token or user id is missing")
            return
        }
        var event = _objForTrack(eventName, properties)
        // Base64 holds "+", "/" and "=": a raw "+" would reach the service as a space.
        var data = encodeURIComponent(Qt.btoa(JSON.stringify(event)))
        var request = new XMLHttpRequest()
        request.onreadystatechange = function () {
            if (request.readyState !== XMLHttpRequest.DONE)
                return
            if (parseInt(request.responseText.charAt(0), 10) !== 1)
                console.error("ERROR: Failed to send to mixpanel object " + JSON.stringify(event))
        }
        request.open("GET", _apiEndpoint + "/track?data=" + data)
        request.send()
    }

    // The caller's properties object is extended in place.
    function _objForTrack(eventName, properties) {
        var result = properties ? properties : {}
        _extend(result, { "distinct_id": Qt.md5(userId), "token": mixpanelToken })
        _extend(result, commonProperties ? commonProperties : {})
        if (test)
            _extend(result, { "test": "1" })
        if (sendIp)
            _extend(result, { "ip": "1" })
        return { "event": eventName, "properties": result }
    }

    function _extend(a, b) {
        Object.keys(b).forEach(function (key) { a[key] = b[key] })
        return a
    }
}
