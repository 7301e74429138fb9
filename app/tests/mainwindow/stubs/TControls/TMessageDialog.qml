import QtQuick 2.5
import ZvTestStubs 1.0

Item {
    property string title
    property string _which
    signal no()
    function storeReplaced(keptAs, salvaged) { Recorder.add("storeReplaced " + keptAs + " " + salvaged) }
}
